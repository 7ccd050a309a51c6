#include "core/letters.h"

#include "core/Module1.h"
#include "core/platform.h"

#include <string_view>

namespace {

constexpr std::u16string_view alphabet{kAlphabet};
constexpr std::u16string_view vowelClass{kVowelClass};

void reduce(qint16 &n)
{
    if (n > 9)
        Boildown(n);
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

void FateNumberCounter(const QString &name)
{
    SharedState &m = Module1;
    const QString lowered = preparedName(name);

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
    // Names of 255 characters and more are refused before they get here.
    m.LetterCount = static_cast<quint8>(letters.size() - 1);
    m.VowelCount = static_cast<quint8>(vowels.size() - 1);
    m.ConsonantCount = static_cast<quint8>(consonants.size() - 1);

    m.ExpressionNumber = SumOfNumbers(m.Letters);
    reduce(m.ExpressionNumber);
    m.HeartNumber = SumOfNumbers(m.Vowels);
    reduce(m.HeartNumber);
    m.IndividualityNumber = SumOfNumbers(m.Consonants);
    reduce(m.IndividualityNumber);

    m.LetterDigits = ConvToNum(m.Letters);
    m.VowelDigits = ConvToNum(m.Vowels);
    m.ConsonantDigits = ConvToNum(m.Consonants);
}

// Anything that is not a Russian letter (a space, a pasted Latin letter, a digit) counts 0.
qint16 SumOfNumbers(const QStringList &arr)
{
    int sum = 0;
    for (qsizetype i = 1; i < arr.size(); ++i)
        if (arr[i].size() == 1)
            sum += LetterValue(arr[i][0]);
    return static_cast<qint16>(sum);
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
    int v = n;
    while (v > 9) {
        int digits = 0;
        for (; v > 0; v /= 10)
            digits += v % 10;
        v = digits;
    }
    n = static_cast<qint16>(v);
    return static_cast<quint8>(v);
}
