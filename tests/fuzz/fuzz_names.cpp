// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes, read as UTF-8 and as UTF-16, as the name for each name number. For every input: no crash
// and no sanitizer report; every number is 0..9 and is the reduced sum of the digits its digit line shows; the
// vowel and consonant lines together hold the name's letters in order; and a name the Calculate command
// refuses is refused with its message. What is expected comes from a table of its own, not from the code.

#include "core/Module1.h"
#include "core/letters.h"
#include "core/numbers.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString kModelAlphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
const QString kModelVowels = QStringLiteral("аеёийоуъыьэюя");
constexpr qsizetype kRefusedLength = 255;

void require(bool holds, const char *what, const QString &name)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz_names: %s; the name, %lld UTF-16 units, begins", what, qlonglong(name.size()));
    for (const QChar c : name.first(std::min<qsizetype>(name.size(), 32)))
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    std::fprintf(stderr, "\n");
    std::abort();
}

qint64 reduced(qint64 sum)
{
    return sum == 0 ? 0 : (sum - 1) % 9 + 1;
}

// The number a digit line stands for: the reduced sum of the digits it shows.
qint64 digitLineNumber(const QStringList &digits, const QString &name)
{
    qint64 sum = 0;
    for (const QString &digit : digits) {
        require(digit.size() <= 1, "a digit line element of more than one character", name);
        for (const QChar c : digit) {
            require(c >= u'1' && c <= u'9', "a digit line element that is no digit 1..9", name);
            sum += c.unicode() - u'0';
        }
    }
    return reduced(sum);
}

QString expectedRefusal(NumberKind kind, const QString &name, const QString &letters, qsizetype vowels)
{
    if (name.isEmpty())
        return QStringLiteral("А где имя то?");
    if (preparedName(name).size() >= kRefusedLength)
        return QStringLiteral("Слишком длинное имя!");
    switch (kind) {
    case NumberKind::Fate:
        break;
    case NumberKind::HeartsDesire:
        if (vowels == 0)
            return QStringLiteral("Ни одной гласной!?");
        break;
    case NumberKind::Individuality:
        if (letters.size() == vowels)
            return QStringLiteral("Ни одной согласной!?");
        break;
    case NumberKind::Expression:
        if (letters.isEmpty())
            return QStringLiteral("Ни одной русской буквы!?");
        break;
    }
    return QString();
}

void check(NumberKind kind, const QString &name)
{
    const QString prepared = preparedName(name);
    QString letters;
    qsizetype vowels = 0;
    qint64 sum = 0;
    for (const QChar c : prepared) {
        const qsizetype position = kModelAlphabet.indexOf(c);
        if (position < 0)
            continue;
        letters += c;
        vowels += kModelVowels.contains(c) ? 1 : 0;
        sum += position % 9 + 1;
    }

    const std::optional<Refusal> refusal = calculateNameNumber(kind, name);
    const QString expected = expectedRefusal(kind, name, letters, vowels);
    require(refusal.has_value() == !expected.isEmpty(), "a name taken or refused against the rules", name);
    if (refusal) {
        require(refusal->message == expected, "a refusal with the wrong message", name);
        const bool missing = name.isEmpty();
        require(refusal->title == (missing ? kMissingDataTitle : kErrorTitle), "a refusal with the wrong title", name);
    }
    if (name.isEmpty())
        return; // nothing is analysed

    const SharedState &m = Module1;
    require(m.LetterCount == m.Letters.size() - 1 && m.VowelCount == m.Vowels.size() - 1 &&
                m.ConsonantCount == m.Consonants.size() - 1,
            "a count that disagrees with its array", name);
    require(m.LetterDigits.size() == m.Letters.size() && m.VowelDigits.size() == m.Vowels.size() &&
                m.ConsonantDigits.size() == m.Consonants.size(),
            "a digit line of another length than its letters", name);
    for (const qint16 number : {m.ExpressionNumber, m.HeartNumber, m.IndividualityNumber})
        require(number >= 0 && number <= 9, "a number outside 0..9", name);
    require(m.ExpressionNumber == digitLineNumber(m.LetterDigits, name), "Expression disagrees with its digits", name);
    require(m.HeartNumber == digitLineNumber(m.VowelDigits, name), "Heart's Desire disagrees with its digits", name);
    require(m.IndividualityNumber == digitLineNumber(m.ConsonantDigits, name),
            "Individuality disagrees with its digits", name);

    if (prepared.size() >= kRefusedLength) {
        require(m.Letters == QStringList{QString()} && m.ExpressionNumber == 0, "a refused name was counted", name);
        return;
    }
    require(m.Letters.join(QString()) == prepared, "the letter line is not the name", name);
    require(m.ExpressionNumber == reduced(sum), "Expression disagrees with the letter table", name);

    // Merging the vowel and consonant lines in the order of the name gives the name's letters.
    qsizetype v = 1;
    qsizetype k = 1;
    QString merged;
    for (const QChar c : letters) {
        const bool vowel = kModelVowels.contains(c);
        const QStringList &line = vowel ? m.Vowels : m.Consonants;
        qsizetype &next = vowel ? v : k;
        require(next < line.size() && line[next] == QString(c), "a letter missing from its class line", name);
        merged += line[next++];
    }
    require(v == m.Vowels.size() && k == m.Consonants.size(), "a class line holds more than the name's letters", name);
    require(merged == letters, "the class lines are not the name's letters", name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * sizeof(char16_t));
    for (const QString &name : {utf8, utf16})
        for (const NumberKind kind : {NumberKind::HeartsDesire, NumberKind::Individuality, NumberKind::Expression})
            check(kind, name);
    return 0;
}
