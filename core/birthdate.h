// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Birth-date reduction. Each date list reduces its own part to one digit when an item is picked;
// the Fate Number is the reduced sum of the three digits.

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2010;

// A character's digit value, 0 for anything else; a position past the end counts 0 too.
quint8 digitValueAt(const QString &text, qsizetype index);
// Replaces a value 0..99 of two digits by the sum of its digits.
quint8 reduceOnce(int v);

quint8 dayDigit(const QString &dayText);
// The digit sum of the month's number for indices 0..11; -1 for any other index.
int monthDigit(int index);
quint8 yearDigit(const QString &yearText);

// Sets Module1.FateNumber from the three stored digits.
void FateNumberCompute();
