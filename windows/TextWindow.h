// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/SecondaryWindow.h"

class IntervalTimer;
class QPlainTextEdit;
class QPushButton;

// What the reading and compatibility windows share: a text of the string table in a read-only box whose text
// fades in while the title slides in, both on the window's Timer1.
class TextWindow : public SecondaryWindow
{
    Q_OBJECT

protected:
    explicit TextWindow(QWidget *parent);

    // After the form is set up: the box finished, "Назад" closing the window, and Timer1.
    void setUpText(QPlainTextEdit *box, QPushButton *back);
    // The load handler's claims of the title scroll and then the fade, for the title it has set.
    void startEffects();

private:
    void Timer1_Timer();

    QPlainTextEdit *m_box = nullptr;
    IntervalTimer *Timer1 = nullptr;
};
