// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation, the shared state and the non-graphical system layer.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "core/birthdate.h"
#include "core/letters.h"
#include "core/numbers.h"
#include "core/platform.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class CoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { Module1 = SharedState(); }

    void letterTable_data();
    void letterTable();
    void letterClasses();
    void nameAnalysis_data();
    void nameAnalysis();
    void emptyClassesKeepOneElement();
    void secondNameReplacesFirst();
    void nameLengths_data();
    void nameLengths();
    void sumsOfAnyLength();
    void nameChecks_data();
    void nameChecks();
    void boildown_data();
    void boildown();
    void boildownMatchesDigitRule();
    void dayDigits();
    void monthDigits_data();
    void monthDigits();
    void yearDigits();
    void fateNumber_data();
    void fateNumber();
    void lowercasing();
    void twips();
    void timerIntervals();
    void timerNeverTicksFasterThanMinimum();
    void timerKeepsItsMinimumAfterSlowTicks();
    void timerPause_data();
    void timerPause();
    void timerPausedInsideItsTick();
    void kindRows_data();
    void kindRows();
    void kindsOfOptions();
    void readingCodes_data();
    void readingCodes();
    void codeMeanings_data();
    void codeMeanings();
    void codesWithoutMeaning_data();
    void codesWithoutMeaning();
    void compatibilityCodes_data();
    void compatibilityCodes();
    void compatibilityTitles_data();
    void compatibilityTitles();
    void helpItemsInMenuOrder();
    void numbersAndLettersByKind();
};

// The letters of each value, as the table gives them.
// clang-format off
void CoreTest::letterTable_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("value");
    QTest::newRow("1") << "аисъ" << 1;
    QTest::newRow("2") << "бйты" << 2;
    QTest::newRow("3") << "вкуь" << 3;
    QTest::newRow("4") << "глфэ" << 4;
    QTest::newRow("5") << "дмхю" << 5;
    QTest::newRow("6") << "енця" << 6;
    QTest::newRow("7") << "ёоч" << 7;
    QTest::newRow("8") << "жпш" << 8;
    QTest::newRow("9") << "зрщ" << 9;
}
// clang-format on

void CoreTest::letterTable()
{
    QFETCH(QString, letters);
    QFETCH(int, value);
    for (const QChar c : letters) {
        QCOMPARE(LetterValue(c), value);
        // Uppercase reaches the same value through the name analysis.
        FateNumberCounter(QString(c).toUpper());
        QCOMPARE(Module1.ExpressionNumber, value);
        QCOMPARE(Module1.LetterDigits.join(QString()), QString::number(value));
    }
}

void CoreTest::letterClasses()
{
    const QString vowels = QStringLiteral("аеёийоуъыьэюя");
    const QString consonants = QStringLiteral("бвгджзклмнпрстфхцчшщ");
    QCOMPARE(vowels.size() + consonants.size(), 33);
    for (const QChar c : vowels)
        QVERIFY2(isVowelClass(c) && !isConsonantClass(c), qPrintable(QString(c)));
    for (const QChar c : consonants)
        QVERIFY2(isConsonantClass(c) && !isVowelClass(c), qPrintable(QString(c)));
    for (const QChar c : QStringLiteral(" aZ1-\tЁ"))
        QVERIFY(!isVowelClass(c) && !isConsonantClass(c) && LetterValue(c) == 0);
}

// clang-format off
void CoreTest::nameAnalysis_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("vowels");
    QTest::addColumn<QString>("consonants");
    QTest::addColumn<QString>("letterDigits");
    QTest::addColumn<QString>("vowelDigits");
    QTest::addColumn<QString>("consonantDigits");
    QTest::addColumn<int>("expression");
    QTest::addColumn<int>("heart");
    QTest::addColumn<int>("individuality");

    // 1+3+1+6 + 8+6+2+9+7+3 = 46 -> 1; vowels 15 -> 6; consonants 31 -> 4
    QTest::newRow("Иван Петров") << "Иван Петров" << "иван петров" << "иаео" << "внптрв" << "1316862973" << "1167" << "368293" << 1 << 6 << 4;
    QTest::newRow("uppercase") << "ИВАН ПЕТРОВ" << "иван петров" << "иаео" << "внптрв" << "1316862973" << "1167" << "368293" << 1 << 6 << 4;
    // п8 ё7 т2 р9: 26 -> 8; ё 7; 19 -> 1
    QTest::newRow("Пётр") << "Пётр" << "пётр" << "ё" << "птр" << "8729" << "7" << "829" << 8 << 7 << 1;
    // й2 о7 р9 ь3: the signs and й are vowels here
    QTest::newRow("й and ь") << "Йорь" << "йорь" << "йоь" << "р" << "2793" << "273" << "9" << 3 << 3 << 9;
    // с1 ъ1 ё7 м5 к3 а1
    QTest::newRow("ъ") << "Съёмка" << "съёмка" << "ъёа" << "смк" << "117531" << "171" << "153" << 9 << 9 << 9;
    QTest::newRow("Latin after а adds nothing") << "аb" << "аb" << "а" << "" << "1" << "1" << "" << 1 << 1 << 0;
    QTest::newRow("Latin first") << "bа" << "bа" << "а" << "" << "1" << "1" << "" << 1 << 1 << 0;
    QTest::newRow("digit and tab") << "а1\tб" << "а1\tб" << "а" << "б" << "12" << "1" << "2" << 3 << 1 << 2;
    QTest::newRow("spaces only") << "   " << "   " << "" << "" << "" << "" << "" << 0 << 0 << 0;
    QTest::newRow("decomposed ё") << "Е\u0308ж" << "ёж" << "ё" << "ж" << "78" << "7" << "8" << 6 << 7 << 8;
    QTest::newRow("decomposed й") << "и\u0306а" << "йа" << "йа" << "" << "21" << "21" << "" << 3 << 3 << 0;
}
// clang-format on

void CoreTest::nameAnalysis()
{
    QFETCH(QString, name);
    FateNumberCounter(name);
    const SharedState &m = Module1;
    QTEST(m.Letters.join(QString()), "letters");
    QTEST(m.Vowels.join(QString()), "vowels");
    QTEST(m.Consonants.join(QString()), "consonants");
    QTEST(m.LetterDigits.join(QString()), "letterDigits");
    QTEST(m.VowelDigits.join(QString()), "vowelDigits");
    QTEST(m.ConsonantDigits.join(QString()), "consonantDigits");
    QTEST(int(m.ExpressionNumber), "expression");
    QTEST(int(m.HeartNumber), "heart");
    QTEST(int(m.IndividualityNumber), "individuality");

    QFETCH(QString, letters);
    QCOMPARE(int(m.LetterCount), letters.size());
    QCOMPARE(m.Letters.size(), letters.size() + 1);
    QCOMPARE(m.LetterDigits.size(), m.Letters.size());
    QCOMPARE(m.Vowels.size(), m.VowelCount + 1);
    QCOMPARE(m.VowelDigits.size(), m.Vowels.size());
    QCOMPARE(m.Consonants.size(), m.ConsonantCount + 1);
    QCOMPARE(m.ConsonantDigits.size(), m.Consonants.size());
    QVERIFY(m.Letters[0].isEmpty() && m.Vowels[0].isEmpty() && m.Consonants[0].isEmpty());
}

void CoreTest::emptyClassesKeepOneElement()
{
    FateNumberCounter(QStringLiteral("Бр"));
    QCOMPARE(Module1.VowelCount, 0);
    QCOMPARE(Module1.Vowels, QStringList{QString()});
    QCOMPARE(Module1.VowelDigits, QStringList{QString()});
    QCOMPARE(Module1.HeartNumber, 0);
    QCOMPARE(Module1.IndividualityNumber, 2); // б2 р9 = 11 -> 2
}

void CoreTest::secondNameReplacesFirst()
{
    FateNumberCounter(QStringLiteral("Иван Петров"));
    FateNumberCounter(QStringLiteral("Ян"));
    const SharedState &m = Module1;
    QCOMPARE(m.Letters, (QStringList{"", "я", "н"}));
    QCOMPARE(m.LetterDigits, (QStringList{"", "6", "6"}));
    QCOMPARE(m.Vowels, (QStringList{"", "я"}));
    QCOMPARE(m.Consonants, (QStringList{"", "н"}));
    QCOMPARE(m.ConsonantDigits, (QStringList{"", "6"}));
    QCOMPARE(m.LetterCount, 2);
    QCOMPARE(m.ExpressionNumber, 3); // 12 -> 3
}

// The counts are 8-bit: a prepared name of 255 characters or more is refused, never counted with a wrap.
// clang-format off
void CoreTest::nameLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("letterCount");
    QTest::addColumn<int>("expression");
    QTest::newRow("254 letters") << QString(254, u'а') << true << 254 << 2;                  // 254 -> 11 -> 2
    QTest::newRow("254 letters of 9") << QString(254, u'Щ') << true << 254 << 9;            // 2286 -> 18 -> 9
    QTest::newRow("254 decomposed ё, 508 typed") << QString("е\u0308").repeated(254) << true << 254 << 5; // 1778 -> 23 -> 5
    QTest::newRow("255 letters") << QString(255, u'а') << false << 0 << 0;
    QTest::newRow("256 letters, once a count of 0") << QString(256, u'а') << false << 0 << 0;
    QTest::newRow("3641 щ, once a sum of -32767") << QString(3641, u'щ') << false << 0 << 0;
    QTest::newRow("128 İ, 256 once lowercased") << QString(128, QChar(0x0130)) << false << 0 << 0;
    QTest::newRow("10000 characters") << QString(10000, u'я') << false << 0 << 0;
}
// clang-format on

void CoreTest::nameLengths()
{
    QFETCH(QString, name);
    FateNumberCounter(QStringLiteral("Иван Петров")); // nothing of it may stay
    QTEST(FateNumberCounter(name), "counted");
    const SharedState &m = Module1;
    QTEST(int(m.LetterCount), "letterCount");
    QTEST(int(m.ExpressionNumber), "expression");
    QCOMPARE(m.Letters.size(), m.LetterCount + 1);
    QCOMPARE(m.LetterDigits.size(), m.Letters.size());
    QCOMPARE(m.Vowels.size(), m.VowelCount + 1);
    QCOMPARE(m.Consonants.size(), m.ConsonantCount + 1);
    for (const qint16 number : {m.ExpressionNumber, m.HeartNumber, m.IndividualityNumber})
        QVERIFY(number >= 0 && number <= 9);
    QFETCH(bool, counted);
    if (!counted) {
        QCOMPARE(m.Letters, QStringList{QString()});
        QCOMPARE(m.Vowels, QStringList{QString()});
        QCOMPARE(m.ConsonantDigits, QStringList{QString()});
        QCOMPARE(m.HeartNumber + m.IndividualityNumber, 0);
    }
}

// Whoever calls it, the sum of a long array is never wrapped.
void CoreTest::sumsOfAnyLength()
{
    QStringList letters{QString()};
    for (int i = 0; i < 3641; ++i)
        letters << QStringLiteral("щ");
    QCOMPARE(SumOfNumbers(letters), 32769);
    for (int i = 0; i < 100000 - 3641; ++i)
        letters << QStringLiteral("щ");
    QCOMPARE(SumOfNumbers(letters), 900000);
}

// clang-format off
void CoreTest::nameChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: the name is taken
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("number");
    const QString missing = QStringLiteral("Не хватает данных!");
    const QString error = QStringLiteral("Ошибка!");
    for (int kind = 1; kind <= 3; ++kind) {
        QTest::addRow("empty, kind %d", kind) << kind << "" << "А где имя то?" << missing << 0;
        QTest::addRow("255 characters, kind %d", kind) << kind << QString(255, u'я') << "Слишком длинное имя!" << error << 0;
    }
    QTest::newRow("Heart's Desire, no vowel") << 1 << "Бр" << "Ни одной гласной!?" << error << 0;
    QTest::newRow("Heart's Desire, Latin only") << 1 << "Ivan" << "Ни одной гласной!?" << error << 0;
    QTest::newRow("Heart's Desire, Пётр") << 1 << "Пётр" << "" << "" << 7;
    QTest::newRow("Individuality, no consonant") << 2 << "Ая" << "Ни одной согласной!?" << error << 0;
    QTest::newRow("Individuality, Иван Петров") << 2 << "Иван Петров" << "" << "" << 4;
    QTest::newRow("Expression, spaces only") << 3 << "   " << "Ни одной русской буквы!?" << error << 0;
    QTest::newRow("Expression, Ukrainian only") << 3 << "їжі" << "" << "" << 8; // ж alone
    QTest::newRow("Expression, Ukrainian і ї є ґ") << 3 << "ії єґ" << "Ни одной русской буквы!?" << error << 0;
    QTest::newRow("Expression, 254 characters") << 3 << QString(254, u'я') << "" << "" << 3; // 1524 -> 12 -> 3
}
// clang-format on

void CoreTest::nameChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const std::optional<Refusal> refusal = calculateNameNumber(*kindOfOption(kind), name);
    QCOMPARE(refusal.has_value(), !message.isEmpty());
    if (refusal) {
        QCOMPARE(refusal->message, message);
        QTEST(refusal->title, "title");
    }
    QTEST(int(numberOf(*kindOfOption(kind), Module1)), "number");
}

// clang-format off
void CoreTest::boildown_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("digit");
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("46") << 46 << 1;
    QTest::newRow("100") << 100 << 1;
    QTest::newRow("199") << 199 << 1;
    QTest::newRow("999") << 999 << 9;
    QTest::newRow("1000") << 1000 << 1;
    QTest::newRow("1999") << 1999 << 1;
    QTest::newRow("2286, the longest name of 9s") << 2286 << 9;
    QTest::newRow("32767") << 32767 << 7;
}
// clang-format on

void CoreTest::boildown()
{
    QFETCH(int, sum);
    qint16 n = static_cast<qint16>(sum);
    const quint8 result = Boildown(n);
    QTEST(int(result), "digit");
    QTEST(int(n), "digit");
}

void CoreTest::boildownMatchesDigitRule()
{
    for (int sum = 1; sum < 3000; ++sum) {
        qint16 n = static_cast<qint16>(sum);
        QCOMPARE(int(Boildown(n)), (sum - 1) % 9 + 1);
    }
}

void CoreTest::dayDigits()
{
    // One reduction suffices for a day: 29 -> 11 -> 2.
    for (int day = 1; day <= 31; ++day)
        QCOMPARE(int(dayDigit(QString::number(day))), (day - 1) % 9 + 1);
    QCOMPARE(dayDigit(QString()), 0);
}

// clang-format off
void CoreTest::monthDigits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("digit");
    const int digits[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("index %d", i) << i << digits[i];
    QTest::newRow("no item") << -1 << -1;
    QTest::newRow("past December") << 12 << -1;
}
// clang-format on

void CoreTest::monthDigits()
{
    QFETCH(int, index);
    QTEST(monthDigit(index), "digit");
}

void CoreTest::yearDigits()
{
    for (int year = 1900; year <= 2010; ++year) {
        const int sum = year / 1000 + year / 100 % 10 + year / 10 % 10 + year % 10;
        QCOMPARE(int(yearDigit(QString::number(year))), (sum - 1) % 9 + 1);
    }
    QCOMPARE(yearDigit(QStringLiteral("1999")), 1);
    QCOMPARE(yearDigit(QStringLiteral("2009")), 2);
    QCOMPARE(yearDigit(QStringLiteral("1900")), 1);
}

// clang-format off
void CoreTest::fateNumber_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("fate");
    QTest::newRow("6 June 1965") << "6" << 5 << "1965" << 6;        // 6 + 6 + 3 = 15
    QTest::newRow("9 September 1989") << "9" << 8 << "1989" << 9;   // 9 + 9 + 9 = 27
    QTest::newRow("1 September 1999") << "1" << 8 << "1999" << 2;   // 1 + 9 + 1 = 11
    QTest::newRow("10 January 1900") << "10" << 0 << "1900" << 3;   // 1 + 1 + 1
    QTest::newRow("19 October 2009") << "19" << 9 << "2009" << 4;   // 1 + 1 + 2
    QTest::newRow("28 December 1998") << "28" << 11 << "1998" << 4; // 1 + 3 + 9 = 13 -> 4
}
// clang-format on

void CoreTest::fateNumber()
{
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    Module1.DayDigit = dayDigit(day);
    Module1.MonthDigit = static_cast<quint8>(monthDigit(month));
    Module1.YearDigit = yearDigit(year);
    FateNumberCompute();
    QTEST(int(Module1.FateNumber), "fate");
}

void CoreTest::lowercasing()
{
    QCOMPARE(toLowerCase(QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")),
             QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
    QCOMPARE(toLowerCase(QStringLiteral("И\u0306")), QStringLiteral("й"));
}

void CoreTest::twips()
{
    QCOMPARE(twipsToPixels(5760), 384);
    QCOMPARE(pixelsToTwips(384), 5760);
    QCOMPARE(twipsRect(240, 1140, 5295, 1680), QRect(16, 76, 353, 112));
}

void CoreTest::timerIntervals()
{
    IntervalTimer timer;
    QCOMPARE(timer.interval(), 0);
    QCOMPARE(timer.effectiveInterval(), 0);
    timer.setInterval(1);
    QCOMPARE(timer.interval(), 1);
    QCOMPARE(timer.effectiveInterval(), 15); // no faster than every 15 ms
    timer.setInterval(20);
    QCOMPARE(timer.interval(), 20);
    QCOMPARE(timer.effectiveInterval(), 20);
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 0);
    QCOMPARE(timer.effectiveInterval(), 0);
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
}

void CoreTest::timerNeverTicksFasterThanMinimum()
{
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 10, 2000);
    QVERIFY2(clock.elapsed() >= 10 * 15 - 15, qPrintable(QString::number(clock.elapsed())));
}

// A tick that takes long must not make the next one come sooner.
void CoreTest::timerKeepsItsMinimumAfterSlowTicks()
{
    IntervalTimer timer;
    QList<qint64> starts;
    QElapsedTimer clock;
    clock.start();
    connect(&timer, &IntervalTimer::timeout, [&] {
        starts << clock.nsecsElapsed();
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 10) {
        }
        if (starts.size() == 8)
            timer.setInterval(0);
    });
    timer.setInterval(1);
    QTRY_COMPARE_WITH_TIMEOUT(starts.size(), 8, 3000);
    for (int i = 1; i < starts.size(); ++i)
        QVERIFY2(starts[i] - starts[i - 1] >= 14'500'000, qPrintable(QString::number(starts[i] - starts[i - 1])));
    QTest::qWait(40);
    QCOMPARE(starts.size(), 8); // stopped from inside a tick
}

// clang-format off
void CoreTest::timerPause_data()
{
    QTest::addColumn<int>("before"); // the interval when it is paused
    QTest::addColumn<int>("during"); // an interval asked for while paused, or -1
    QTest::addColumn<int>("after");  // the interval it reports, paused and resumed
    QTest::addColumn<int>("effective"); // the interval it ticks at once resumed

    QTest::newRow("running")              << 10 << -1 << 10 << 15;
    QTest::newRow("slow")                 << 20 << -1 << 20 << 20;
    QTest::newRow("stopped")              << 0  << -1 << 0 << 0;
    QTest::newRow("started while paused") << 0  << 10 << 10 << 15;
    QTest::newRow("stopped while paused") << 10 << 0  << 0 << 0;
    QTest::newRow("slowed while paused")  << 10 << 20 << 20 << 20;
}
// clang-format on

void CoreTest::timerPause()
{
    QFETCH(int, before);
    QFETCH(int, during);
    QFETCH(int, after);
    QFETCH(int, effective);
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    timer.setInterval(before);
    timer.setPaused(true);
    if (during >= 0)
        timer.setInterval(during);
    QCOMPARE(timer.interval(), after);
    QVERIFY(!timer.isTicking());
    QTest::qWait(80);
    QCOMPARE(ticks.count(), 0);

    timer.setPaused(false);
    QCOMPARE(timer.interval(), after);
    QCOMPARE(timer.effectiveInterval(), effective);
    QCOMPARE(timer.isTicking(), after != 0);
    if (after != 0) {
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 2000);
    } else {
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }
}

// A pause that comes while a tick is handled (the pulse yields to pending events inside its tick) holds:
// the tick must not schedule the next one.
void CoreTest::timerPausedInsideItsTick()
{
    IntervalTimer timer;
    int count = 0;
    connect(&timer, &IntervalTimer::timeout, [&] {
        if (++count == 3)
            timer.setPaused(true);
    });
    timer.setInterval(10);
    QTRY_COMPARE_WITH_TIMEOUT(count, 3, 2000);
    QVERIFY(!timer.isTicking());
    QTest::qWait(80);
    QCOMPARE(count, 3);
    QCOMPARE(timer.interval(), 10);
    timer.setPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(count >= 5, 2000);
}

// clang-format off
void CoreTest::kindRows_data()
{
    QTest::addColumn<NumberKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("readingTitle");
    QTest::addColumn<QString>("letterWord");
    QTest::newRow("Fate")           << NumberKind::Fate          << "Число Судьбы"           << "О Числе Судьбы"           << "";
    QTest::newRow("Heart's Desire") << NumberKind::HeartsDesire  << "Число Желаний Сердца"   << "О Числе Желаний Сердца"   << "гласным";
    QTest::newRow("Individuality")  << NumberKind::Individuality << "Число Индивидуальности" << "О Числе Индивидуальности" << "согласным";
    QTest::newRow("Expression")     << NumberKind::Expression    << "Число Выражения"        << "О Числе Выражения"        << "всем";
}
// clang-format on

void CoreTest::kindRows()
{
    QFETCH(NumberKind, kind);
    const KindRow &row = kindRow(kind);
    QTEST(row.caption, "caption");
    QTEST(row.readingTitle, "readingTitle");
    QTEST(row.letterWord, "letterWord");
}

void CoreTest::kindsOfOptions()
{
    QCOMPARE(kindOfOption(0), NumberKind::Fate);
    QCOMPARE(kindOfOption(1), NumberKind::HeartsDesire);
    QCOMPARE(kindOfOption(2), NumberKind::Individuality);
    QCOMPARE(kindOfOption(3), NumberKind::Expression);
    QVERIFY(!kindOfOption(-1)); // no option selected
    QVERIFY(!kindOfOption(4));
}

// clang-format off
void CoreTest::readingCodes_data()
{
    QTest::addColumn<NumberKind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("Fate 1")            << NumberKind::Fate          << 1 << 11;
    QTest::newRow("Fate 6")            << NumberKind::Fate          << 6 << 16;
    QTest::newRow("Fate 9")            << NumberKind::Fate          << 9 << 19;
    QTest::newRow("Heart's Desire 7")  << NumberKind::HeartsDesire  << 7 << 27;
    QTest::newRow("Individuality 4")   << NumberKind::Individuality << 4 << 34;
    QTest::newRow("Expression 1")      << NumberKind::Expression    << 1 << 41;
    QTest::newRow("Expression 9")      << NumberKind::Expression    << 9 << 49;
    QTest::newRow("Expression 0")      << NumberKind::Expression    << 0 << 40;
}
// clang-format on

void CoreTest::readingCodes()
{
    QFETCH(NumberKind, kind);
    QFETCH(int, number);
    QTEST(int(readingCode(kind, number)), "code");
}

// clang-format off
void CoreTest::codeMeanings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("compatibility");
    QTest::newRow("help 1")            << 1  << "О Числе Судьбы"             << 150 << false;
    QTest::newRow("help 2")            << 2  << "О Вибрации Имени"           << 150 << false;
    QTest::newRow("help 3")            << 3  << "О Числе Желаний Сердца"     << 150 << false;
    QTest::newRow("help 4")            << 4  << "О Числе Индивидуальности"   << 150 << false;
    QTest::newRow("help 5")            << 5  << "О Числе Выражения"          << 150 << false;
    QTest::newRow("help 6")            << 6  << "О Совместимости Чисел"      << 150 << false;
    QTest::newRow("Fate 1")            << 11 << "О Числе Судьбы 1"           << 300 << true;
    QTest::newRow("Fate 6")            << 16 << "О Числе Судьбы 6"           << 300 << true;
    QTest::newRow("Fate 9")            << 19 << "О Числе Судьбы 9"           << 300 << true;
    QTest::newRow("Heart's Desire 1")  << 21 << "О Числе Желаний Сердца 1"   << 300 << false;
    QTest::newRow("Heart's Desire 7")  << 27 << "О Числе Желаний Сердца 7"   << 300 << false;
    QTest::newRow("Individuality 4")   << 34 << "О Числе Индивидуальности 4" << 300 << false;
    QTest::newRow("Individuality 9")   << 39 << "О Числе Индивидуальности 9" << 300 << false;
    QTest::newRow("Expression 1")      << 41 << "О Числе Выражения 1"        << 300 << false;
    QTest::newRow("Expression 9")      << 49 << "О Числе Выражения 9"        << 300 << false;
}
// clang-format on

void CoreTest::codeMeanings()
{
    QFETCH(int, code);
    const std::optional<CodeMeaning> meaning = meaningOf(code);
    QVERIFY(meaning);
    QTEST(meaning->title, "title");
    QTEST(meaning->offset, "offset");
    QTEST(meaning->offersCompatibility, "compatibility");
}

// clang-format off
void CoreTest::codesWithoutMeaning_data()
{
    QTest::addColumn<int>("code");
    for (int code : {-1, 0, 7, 8, 10, 20, 30, 40, 50, 99, 101, 255})
        QTest::addRow("%d", code) << code;
}
// clang-format on

void CoreTest::codesWithoutMeaning()
{
    QFETCH(int, code);
    QVERIFY(!meaningOf(code));
}

// clang-format off
void CoreTest::compatibilityCodes_data()
{
    QTest::addColumn<int>("readCode");
    QTest::addColumn<int>("compatCode");
    QTest::newRow("Fate 1") << 11 << 101;
    QTest::newRow("Fate 6") << 16 << 106;
    QTest::newRow("Fate 9") << 19 << 109;
}
// clang-format on

void CoreTest::compatibilityCodes()
{
    QFETCH(int, readCode);
    QTEST(int(compatibilityCode(readCode)), "compatCode");
}

// clang-format off
void CoreTest::compatibilityTitles_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("101")         << 101 << "Число Судьбы 1 - Совместимость";
    QTest::newRow("106")         << 106 << "Число Судьбы 6 - Совместимость";
    QTest::newRow("109")         << 109 << "Число Судьбы 9 - Совместимость";
    QTest::newRow("100, none")   << 100 << "";
    QTest::newRow("110, none")   << 110 << "";
    QTest::newRow("16, none")    << 16  << "";
    QTest::newRow("0, none")     << 0   << "";
}
// clang-format on

void CoreTest::compatibilityTitles()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QCOMPARE(compatibilityTitle(code).value_or(QString()), title);
    QCOMPARE(compatibilityTitle(code).has_value(), !title.isEmpty());
}

void CoreTest::helpItemsInMenuOrder()
{
    const std::vector<std::pair<int, QString>> expected = {
        {2, "О Вибрации Имени"},         {1, "О Числе Судьбы"},    {3, "О Числе Желаний Сердца"},
        {4, "О Числе Индивидуальности"}, {5, "О Числе Выражения"}, {6, "О Совместимости Чисел"},
    };
    QCOMPARE(helpItems().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(int(helpItems()[i].code), expected[i].first);
        QCOMPARE(helpItems()[i].caption, expected[i].second);
        QCOMPARE(helpCaption(expected[i].first), expected[i].second);
    }
    QCOMPARE(helpCaption(0), QString());
    QCOMPARE(helpCaption(7), QString()); // the about item opens no text
}

// Each kind takes its own number and, for the name numbers, its own letters from the shared state.
void CoreTest::numbersAndLettersByKind()
{
    SharedState state;
    state.FateNumber = 6;
    FateNumberCounter(QStringLiteral("Иван Петров"));
    state.HeartNumber = 2;
    state.IndividualityNumber = 3;
    state.ExpressionNumber = 4;
    state.Letters = Module1.Letters;
    state.LetterDigits = Module1.LetterDigits;
    state.Vowels = Module1.Vowels;
    state.VowelDigits = Module1.VowelDigits;
    state.Consonants = Module1.Consonants;
    state.ConsonantDigits = Module1.ConsonantDigits;

    QCOMPARE(numberOf(NumberKind::Fate, state), 6);
    QCOMPARE(numberOf(NumberKind::HeartsDesire, state), 2);
    QCOMPARE(numberOf(NumberKind::Individuality, state), 3);
    QCOMPARE(numberOf(NumberKind::Expression, state), 4);

    const auto joined = [&state](NumberKind kind) {
        const LetterSum sum = letterSumOf(kind, state);
        return sum.letters.join(QString()) + u'/' + sum.digits.join(QString());
    };
    QCOMPARE(joined(NumberKind::Fate), QStringLiteral("/"));
    QCOMPARE(joined(NumberKind::HeartsDesire), QStringLiteral("иаео/1167"));
    QCOMPARE(joined(NumberKind::Individuality), QStringLiteral("внптрв/368293"));
    QCOMPARE(joined(NumberKind::Expression), QStringLiteral("иван петров/1316862973"));
}

QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
