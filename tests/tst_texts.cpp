// SPDX-License-Identifier: GPL-3.0-or-later
// The string table: every id the program can ask for, read through the program's own lookup.

#include "core/texts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct Entry
{
    QString heading;
    int minLength;
    int maxLength;
};

// What each id must hold. The help and about texts have one length each, allowed 10 % either way; the readings
// and compatibility texts a range, counting a line break as two characters.
std::optional<Entry> expected(int id)
{
    const auto around = [](const char *heading, int length) {
        return Entry{QString::fromUtf8(heading), length * 9 / 10, length * 11 / 10};
    };
    switch (id) {
    case 1:
        return around("ВАША СУДЬБА", 3070);
    case 2:
        return around("ЧИСЛОВАЯ ВИБРАЦИЯ ИМЕНИ", 1823);
    case 3:
        return around("ПЛАН ГЛАСНЫХ - ЧИСЛО ЖЕЛАНИЙ СЕРДЦА", 839);
    case 4:
        return around("ПЛАН СОГЛАСНЫХ - ВАША ИСТИННАЯ ИНДИВИДУАЛЬНОСТЬ", 1139);
    case 5:
        return around("ЧИСЛО ВЫРАЖЕНИЯ", 387);
    case 6:
        return around("КАРТА ЛИЧНОЙ СОВМЕСТИМОСТИ НА ОСНОВЕ ЧИСЕЛ СУДЬБЫ", 1781);
    case 7:
        return around("*****************************", 122);
    }
    const int n = id % 10;
    if (n == 0)
        return std::nullopt;
    const QString digit = QString::number(n);
    switch (id / 10) {
    case 1:
        return Entry{"ЧИСЛО СУДЬБЫ = " + digit, 2648, 3407};
    case 2:
        return Entry{"ЧИСЛО ЖЕЛАНИЙ СЕРДЦА = " + digit, 2342, 2972};
    case 3:
        return Entry{"ЧИСЛО ИНДИВИДУАЛЬНОСТИ = " + digit, 2005, 2704};
    case 4:
        return Entry{"ЧИСЛО ВЫРАЖЕНИЯ = " + digit, 2097, 3107};
    case 10:
        return Entry{"ЧИСЛО СУДЬБЫ " + digit, 3226, 3975};
    }
    return std::nullopt;
}

bool isCompatibility(int id)
{
    return id > 100;
}
// The ids the program's codes can produce: help 1..6, about 7, readings 11..49, compatibility 101..109.
QList<int> codeIds()
{
    QList<int> ids{1, 2, 3, 4, 5, 6, 7};
    for (int tens : {10, 20, 30, 40, 100})
        for (int n = 1; n <= 9; ++n)
            ids << tens + n;
    return ids;
}

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void idsWithoutEntry_data();
    void idsWithoutEntry();
    void lineBreaksAreNormalised();
    void aboutText();
    void workedExampleArithmetic();
    void noSentenceRepeated();
};

void TextsTest::entries_data()
{
    QTest::addColumn<int>("id");
    for (int id : codeIds())
        QTest::addRow("%d", id) << id;
}

void TextsTest::entries()
{
    QFETCH(int, id);
    const std::optional<QString> text = loadText(id);
    QVERIFY2(text, "missing entry");
    const Entry entry = *expected(id);
    QFile file(QStringLiteral(":/texts/%1.txt").arg(id));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.endsWith('\n') && !bytes.endsWith("\n\n") && !bytes.contains('\r'),
             "a file ends with one line feed and holds no carriage return");
    QVERIFY(!text->contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));
    QVERIFY(!text->endsWith("\r\n"));
    const int length = int(text->size());
    QVERIFY2(length >= entry.minLength && length <= entry.maxLength, qPrintable(QString::number(length)));

    const QStringList lines = text->split("\r\n");
    QCOMPARE(lines.first(), entry.heading);
    for (const QString &line : lines)
        QVERIFY2(line == line.trimmed() || line.startsWith('\t'), qPrintable(line));
    if (id == 7)
        return;

    if (isCompatibility(id)) {
        QCOMPARE(lines[1], QStringLiteral("СОВМЕСТИМОСТЬ С ЧИСЛАМИ СУДЬБЫ"));
        QCOMPARE(lines[2], QString());
        const QStringList entries = lines.mid(3).join("\n").split("\n\n");
        QCOMPARE(entries.size(), 9);
        for (int partner = 1; partner <= 9; ++partner) {
            const QString &e = entries[partner - 1];
            QVERIFY2(e.startsWith(QString::number(partner) + '\t'), qPrintable(e.left(20)));
            QVERIFY(!e.contains("\n\n") && e.count('\n') <= 2);
            QVERIFY(e.size() > 200);
        }
        return;
    }

    QCOMPARE(lines[1], QString());
    QStringList paragraphs = lines.mid(2);
    if (id == 6) {
        // Paragraphs, an empty line, two worked examples, an empty line, a closing paragraph.
        const int n = int(paragraphs.size());
        QVERIFY(n >= 6);
        QCOMPARE(paragraphs[n - 5], QString());
        QCOMPARE(paragraphs[n - 2], QString());
        paragraphs = paragraphs.mid(0, n - 5) << paragraphs.last();
    }
    int tabbed = 0;
    for (const QString &p : paragraphs) {
        QVERIFY2(!p.isEmpty(), "empty line between paragraphs");
        tabbed += p.startsWith('\t');
    }
    QVERIFY2(tabbed * 2 > paragraphs.size(), "most paragraphs begin with a tab");
}

void TextsTest::idsWithoutEntry_data()
{
    QTest::addColumn<int>("id");
    for (int id : {-1, 0, 8, 9, 10, 20, 30, 40, 50, 51, 99, 100, 110, 255})
        QTest::addRow("%d", id) << id;
}

void TextsTest::idsWithoutEntry()
{
    QFETCH(int, id);
    QVERIFY(!loadText(id).has_value());
}

void TextsTest::lineBreaksAreNormalised()
{
    // The fixture mixes CR LF and LF and ends with breaks.
    QCOMPARE(loadText(998), QStringLiteral("ЗАГОЛОВОК\r\n\r\n\tПервая строка.\r\n\tВторая строка."));
}

void TextsTest::aboutText()
{
    const QStringList lines = loadText(7)->split("\r\n");
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QString(29, '*'));
    QCOMPARE(lines[1], QStringLiteral("Vestar"));
    QCOMPARE(lines[2], QStringLiteral("Version " VESTAR_VERSION)); // the version the build sets
    QVERIFY(lines[3].contains("2026"));
    QVERIFY(lines[4].contains(QStringLiteral("Вестар")));
    QCOMPARE(lines[5], QString(29, '*'));
}

// Every "a + b + … = s" in the compatibility help adds up, and each example starts from its date's digits.
void TextsTest::workedExampleArithmetic()
{
    const QStringList lines = loadText(6)->split("\r\n");
    const QStringList examples = lines.mid(lines.size() - 4, 2);
    static const QRegularExpression sum(R"((\d+(?: \+ \d+)+) = (\d+))");
    static const QRegularExpression date(R"((\d\d)\.(\d\d)\.(\d{4}))");
    for (const QString &example : examples) {
        const auto d = date.match(example);
        QVERIFY2(d.hasMatch(), qPrintable(example));
        QString dateDigits = d.captured(1) + d.captured(2) + d.captured(3);
        dateDigits.remove('0');
        auto sums = sum.globalMatch(example);
        QVERIFY(sums.hasNext());
        bool first = true;
        int last = 0;
        while (sums.hasNext()) {
            const auto m = sums.next();
            const QStringList terms = m.captured(1).split(" + ");
            int total = 0;
            for (const QString &t : terms)
                total += t.toInt();
            QCOMPARE(total, m.captured(2).toInt());
            if (first)
                QCOMPARE(terms.join(QString()), dateDigits);
            first = false;
            last = total;
        }
        QVERIFY2(last >= 1 && last <= 9, qPrintable(example));
    }
}

void TextsTest::noSentenceRepeated()
{
    static const QRegularExpression sentenceEnd(R"((?<=[.!?…])\s+)");
    QHash<QString, int> seen;
    QList<int> ids = codeIds();
    for (int id : ids) {
        const std::optional<QString> text = loadText(id);
        if (!text)
            continue;
        for (const QString &line : text->split("\r\n"))
            for (QString sentence : line.split(sentenceEnd)) {
                sentence = sentence.trimmed();
                if (sentence.size() < 40)
                    continue;
                QVERIFY2(!seen.contains(sentence),
                         qPrintable(QString("%1 and %2: %3").arg(seen.value(sentence)).arg(id).arg(sentence)));
                seen.insert(sentence, id);
            }
    }
}

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
