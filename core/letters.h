// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Name analysis. The name is lowercased and cut into single characters (Letters); the vowel-class and
// consonant-class letters are copied out in name order (Vowels, Consonants). Each array's letter values
// are added up (SumOfNumbers) and the sum is reduced to one digit (Boildown): all letters give the
// Expression Number, the vowels the Heart's Desire Number, the consonants the Individuality Number.
// ConvToNum keeps each letter's digit for the result window's explanation.

// The 33 lowercase Russian letters in alphabet order, "ё" seventh; a letter's value is its place mod 9.
inline constexpr char16_t kAlphabet[] = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
inline constexpr char16_t kVowelClass[] = u"аеёийоуъыьэюя";

// 1..9 for a lowercase Russian letter, 0 for anything else.
quint8 LetterValue(QChar c);
bool isVowelClass(QChar c);
bool isConsonantClass(QChar c);

// The name as the calculation sees it: composed, lowercased.
QString preparedName(const QString &name);

// The counts are 8-bit: a prepared name of more characters is refused.
inline constexpr qsizetype kLongestName = 254;

// False, with the fields of an empty name, for a name longer than kLongestName.
bool FateNumberCounter(const QString &name);
// Wide enough for an array of any length.
qint64 SumOfNumbers(const QStringList &arr);
QStringList ConvToNum(const QStringList &arr);
quint8 Boildown(qint16 &n);

inline const QString kMissingDataTitle = QStringLiteral("Не хватает данных!");
inline const QString kErrorTitle = QStringLiteral("Ошибка!");

// A message box that refuses the input: its text and title.
struct Refusal
{
    QString message;
    QString title;
};

// The Calculate command's checks of a name for a name number, in their order: an empty name; a name too
// long to count; then, after the name analysis (whose fields stay), no letter of the kind's class. Nothing
// when the name is taken.
std::optional<Refusal> calculateNameNumber(NumberKind kind, const QString &name);
