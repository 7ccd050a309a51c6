#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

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

void FateNumberCounter(const QString &name);
qint16 SumOfNumbers(const QStringList &arr);
QStringList ConvToNum(const QStringList &arr);
quint8 Boildown(qint16 &n);
