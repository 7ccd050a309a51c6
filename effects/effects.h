// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class IntervalTimer;
class QLabel;
class QPlainTextEdit;
class QWidget;

// The title scroll, the text fade and the prompt pulse, driven by the windows' timers on Module1's fields.
// There is one scroll state and one fade state: the window that claimed them last owns them.

inline constexpr int kScrollWidth = 100; // caption width in characters while the title slides in
inline constexpr int kScrollStep = 5;
inline constexpr QColor kFadeStart{255, 255, 255};
inline constexpr QColor kFadeEnd{55, 55, 155};
inline constexpr int kEffectInterval = 1;     // ms asked of the scroll and fade timers
inline constexpr int kPulseInterval = 10;     // ms
inline constexpr int kSlowPulseInterval = 20; // ms, after "nothing selected"

void ScrollTitleStep();
void FadeTextStep();
void PulseLabelStep();

// A load handler's claim of the title scroll, which then starts on the window's timer. A previous owner
// whose timer still runs is finished at once (whole title, final text colour) and its timer stopped, so no
// timer works on another window's state. The window's accessible name is the whole title from the start.
void startTitleScroll(IntervalTimer *timer, QWidget *window, const QString &title);
// After the scroll's claim, which may finish the previous owner's text box.
void claimFade(QPlainTextEdit *box);

void setTextColour(QWidget *widget, const QColor &colour);
QColor textColour(const QWidget *widget);
