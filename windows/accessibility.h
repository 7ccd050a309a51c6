// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;

// What a screen reader is told about our windows beyond what Qt tells it. Qt's own accessible interface of
// each text field, list, label and window is kept and wrapped; the wrapper changes only what it says below.
//
// Once per process, before the first window is made (setUpApplication); later calls do nothing.
void installAccessibility();

// A label whose text is read aloud in other words than it is drawn: the accessible name says `spoken`,
// the accessible text still gives the label's own text.
void setSpokenText(QLabel *label, const QString &spoken);
