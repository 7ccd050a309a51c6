// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/letters.h"

#include "core/Module1.h"
#include "core/platform.h"

#include <string_view>

namespace {

constexpr std::u16string_view alphabet{kAlphabet};
constexpr std::u16string_view vowelClass{kVowelClass};

qint64 digitRoot(qint64 n)
{
    while (n > 9) {
        qint64 digits = 0;
        for (; n > 0; n /= 10)
            digits += n % 10;
        n = digits;
    }
    return n;
}

qint16 reducedSum(const QStringList &arr)
{
    return static_cast<qint16>(digitRoot(SumOfNumbers(arr)));
}

} // namespace

quint8 LetterValue(QChar c)
{
    const auto pos = alphabet.find(c.unicode());
    return pos == std::u16string_view::npos ? 0 : static_cast<quint8>(pos % 9 + 1);
}

bool isVowelClass(QChar c)
{
    return vowelClass.find(c.unicode()) != std::u16string_view::npos;
}

bool isConsonantClass(QChar c)
{
    return LetterValue(c) != 0 && !isVowelClass(c);
}

QString preparedName(const QString &name)
{
    return toLowerCase(name);
}

bool FateNumberCounter(const QString &name)
{
    SharedState &m = Module1;
    QString lowered = preparedName(name);
    const bool counted = lowered.size() <= kLongestName;
    if (!counted)
        lowered.clear();

    QStringList letters{QString()};
    QStringList vowels{QString()};
    QStringList consonants{QString()};
    for (const QChar c : lowered) {
        letters << QString(c);
        if (isVowelClass(c))
            vowels << QString(c);
        else if (isConsonantClass(c))
            consonants << QString(c);
    }

    m.Letters = letters;
    m.Vowels = vowels;
    m.Consonants = consonants;
    m.LetterCount = static_cast<quint8>(letters.size() - 1);
    m.VowelCount = static_cast<quint8>(vowels.size() - 1);
    m.ConsonantCount = static_cast<quint8>(consonants.size() - 1);

    m.ExpressionNumber = reducedSum(m.Letters);
    m.HeartNumber = reducedSum(m.Vowels);
    m.IndividualityNumber = reducedSum(m.Consonants);

    m.LetterDigits = ConvToNum(m.Letters);
    m.VowelDigits = ConvToNum(m.Vowels);
    m.ConsonantDigits = ConvToNum(m.Consonants);
    return counted;
}

// Anything that is not a Russian letter (a space, a pasted Latin letter, a digit) counts 0.
qint64 SumOfNumbers(const QStringList &arr)
{
    qint64 sum = 0;
    for (qsizetype i = 1; i < arr.size(); ++i)
        if (arr[i].size() == 1)
            sum += LetterValue(arr[i][0]);
    return sum;
}

QStringList ConvToNum(const QStringList &arr)
{
    QStringList digits;
    digits.reserve(arr.size());
    digits << QString();
    for (qsizetype i = 1; i < arr.size(); ++i) {
        const quint8 v = arr[i].size() == 1 ? LetterValue(arr[i][0]) : 0;
        digits << (v ? QString::number(v) : QString());
    }
    return digits;
}

// Repeated digit sums until one digit is left, for any non-negative sum.
quint8 Boildown(qint16 &n)
{
    n = static_cast<qint16>(digitRoot(n));
    return static_cast<quint8>(n);
}

std::optional<Refusal> calculateNameNumber(NumberKind kind, const QString &name)
{
    if (name.isEmpty())
        return Refusal{QStringLiteral("А где имя то?"), kMissingDataTitle};
    if (!FateNumberCounter(name))
        return Refusal{QStringLiteral("Слишком длинное имя!"), kErrorTitle};
    const SharedState &m = Module1;
    switch (kind) {
    case NumberKind::Fate:
        break;
    case NumberKind::HeartsDesire:
        if (m.HeartNumber == 0)
            return Refusal{QStringLiteral("Ни одной гласной!?"), kErrorTitle};
        break;
    case NumberKind::Individuality:
        if (m.IndividualityNumber == 0)
            return Refusal{QStringLiteral("Ни одной согласной!?"), kErrorTitle};
        break;
    case NumberKind::Expression:
        if (m.ExpressionNumber == 0)
            return Refusal{QStringLiteral("Ни одной русской буквы!?"), kErrorTitle};
        break;
    }
    return std::nullopt;
}
