// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TextWindow.h"

#include "core/IntervalTimer.h"
#include "effects/ExposureGate.h"
#include "effects/effects.h"

#include <QPlainTextEdit>
#include <QPushButton>

TextWindow::TextWindow(QWidget *parent) : SecondaryWindow(parent) {}

void TextWindow::setUpText(QPlainTextEdit *box, QPushButton *back)
{
    m_box = box;
    finishTextBox(box);
    closeOn(back);
    Timer1 = windowTimer("Timer1", this);
    connect(Timer1, &IntervalTimer::timeout, this, &TextWindow::Timer1_Timer);
}

void TextWindow::startEffects()
{
    startTitleScroll(Timer1, this, windowTitle());
    claimFade(m_box);
}

void TextWindow::Timer1_Timer()
{
    ScrollTitleStep();
    FadeTextStep();
}
