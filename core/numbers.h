// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Module1.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// The four kinds of number and the reading-code scheme, the one place both are written, with the captions of
// the kinds and of the help items that the windows share.
//
// A reading code is a string-table id: 1..6 are the help texts, 10 × (kind + 1) + number the readings
// (11..19 Fate, 21..29 Heart's Desire, 31..39 Individuality, 41..49 Expression); a Fate reading offers the
// compatibility text of that Fate Number, 100 + number.

enum class NumberKind : quint8 { Fate = 0, HeartsDesire = 1, Individuality = 2, Expression = 3 };

inline constexpr std::array<NumberKind, 4> kNumberKinds = {NumberKind::Fate, NumberKind::HeartsDesire,
                                                           NumberKind::Individuality, NumberKind::Expression};

struct KindRow
{
    QString caption;      // the option button, and the result window's title before " = n"
    QString readingTitle; // the reading window's title before " n"
    QString letterWord;   // which letters the result window says are added up; empty for Fate
};

const KindRow &kindRow(NumberKind kind);
// The kind of a main-window option index 0..3, nothing for any other index.
std::optional<NumberKind> kindOfOption(int option);

// The number of that kind from the last calculation.
qint16 numberOf(NumberKind kind, const SharedState &state);

// The letters a name number adds up and their digits, as the result window lists them; empty for Fate.
struct LetterSum
{
    QStringList letters;
    QStringList digits;
};
LetterSum letterSumOf(NumberKind kind, const SharedState &state);

quint8 readingCode(NumberKind kind, int number);

// How far from the saved main-window position a reading window opens, in twips.
inline constexpr int kHelpOffset = 150;    // a help text, opened from the main window
inline constexpr int kReadingOffset = 300; // a reading, opened from the result window

struct CodeMeaning
{
    QString title;
    int offset;
    bool offersCompatibility;
};

// What a reading code means; nothing for a code outside the scheme (40, an Expression Number of 0).
std::optional<CodeMeaning> meaningOf(int code);

// The compatibility code of a Fate reading's code.
quint8 compatibilityCode(int readCode);
// The compatibility window's title for a compatibility code 101..109, nothing for any other.
std::optional<QString> compatibilityTitle(int compatCode);

struct HelpItem
{
    quint8 code;
    QString caption;
};

// The help menu's text items, in menu order.
const std::array<HelpItem, 6> &helpItems();
// The caption of help text 1..6, which is also its reading window's title; empty for any other code.
QString helpCaption(int code);
