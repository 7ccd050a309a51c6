// The calculation, the shared state and the non-graphical system layer.

#include "IntervalTimer.h"
#include "Module1.h"
#include "birthdate.h"
#include "letters.h"
#include "platform.h"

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
};

// The letters of each value, as the table gives them.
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
    QTest::newRow("Иван Петров") << "Иван Петров"
                                 << "иван петров"
                                 << "иаео"
                                 << "внптрв"
                                 << "1316862973"
                                 << "1167"
                                 << "368293" << 1 << 6 << 4;
    QTest::newRow("uppercase") << "ИВАН ПЕТРОВ"
                               << "иван петров"
                               << "иаео"
                               << "внптрв"
                               << "1316862973"
                               << "1167"
                               << "368293" << 1 << 6 << 4;
    // п8 ё7 т2 р9: 26 -> 8; ё 7; 19 -> 1
    QTest::newRow("Пётр") << "Пётр"
                          << "пётр"
                          << "ё"
                          << "птр"
                          << "8729"
                          << "7"
                          << "829" << 8 << 7 << 1;
    // й2 о7 р9 ь3: the signs and й are vowels here
    QTest::newRow("й and ь") << "Йорь"
                             << "йорь"
                             << "йоь"
                             << "р"
                             << "2793"
                             << "273"
                             << "9" << 3 << 3 << 9;
    // с1 ъ1 ё7 м5 к3 а1
    QTest::newRow("ъ") << "Съёмка"
                       << "съёмка"
                       << "ъёа"
                       << "смк"
                       << "117531"
                       << "171"
                       << "153" << 9 << 9 << 9;
    QTest::newRow("Latin after а adds nothing") << "аb"
                                                << "аb"
                                                << "а"
                                                << ""
                                                << "1"
                                                << "1"
                                                << "" << 1 << 1 << 0;
    QTest::newRow("Latin first") << "bа"
                                 << "bа"
                                 << "а"
                                 << ""
                                 << "1"
                                 << "1"
                                 << "" << 1 << 1 << 0;
    QTest::newRow("digit and tab") << "а1\tб"
                                   << "а1\tб"
                                   << "а"
                                   << "б"
                                   << "12"
                                   << "1"
                                   << "2" << 3 << 1 << 2;
    QTest::newRow("spaces only") << "   "
                                 << "   "
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "" << 0 << 0 << 0;
    QTest::newRow("decomposed ё") << "Е\u0308ж"
                                  << "ёж"
                                  << "ё"
                                  << "ж"
                                  << "78"
                                  << "7"
                                  << "8" << 6 << 7 << 8;
    QTest::newRow("decomposed й") << "и\u0306а"
                                  << "йа"
                                  << "йа"
                                  << ""
                                  << "21"
                                  << "21"
                                  << "" << 3 << 3 << 0;
}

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

void CoreTest::monthDigits()
{
    QFETCH(int, index);
    QTEST(monthDigit(index), "digit");
}

void CoreTest::yearDigits()
{
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const int sum = year / 1000 + year / 100 % 10 + year / 10 % 10 + year % 10;
        QCOMPARE(int(yearDigit(QString::number(year))), (sum - 1) % 9 + 1);
    }
    QCOMPARE(yearDigit(QStringLiteral("1999")), 1);
    QCOMPARE(yearDigit(QStringLiteral("2009")), 2);
    QCOMPARE(yearDigit(QStringLiteral("1900")), 1);
}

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
    QCOMPARE(timer.effectiveInterval(), IntervalTimer::kMinimumTick);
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
    QVERIFY2(clock.elapsed() >= 10 * IntervalTimer::kMinimumTick - 15, qPrintable(QString::number(clock.elapsed())));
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

QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
