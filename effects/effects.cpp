// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/effects.h"

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "effects/PromptLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

namespace {

QPalette::ColorRole textRole(const QWidget *widget)
{
    return qobject_cast<const QPlainTextEdit *>(widget) ? QPalette::Text : QPalette::WindowText;
}

qint16 lowered(qint16 component, int by)
{
    return static_cast<qint16>(std::max(component - by, 0));
}

// The fade's colour is the text's alone. Passed on to the scroll bars, every step would restyle and repaint
// them, each time under a new palette, which the style's cache keeps a key of for good. A scroll bar that has
// the role set itself no longer takes its parent's.
void keepFromScrollBars(QAbstractScrollArea *box, QPalette::ColorRole role)
{
    for (QScrollBar *bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        if (bar->palette().isBrushSet(QPalette::Active, role))
            continue;
        QPalette palette = bar->palette();
        palette.setColor(role, palette.color(role));
        bar->setPalette(palette);
    }
}

void finishDisplacedOwner(const IntervalTimer *claimant)
{
    SharedState &m = Module1;
    if (!m.AnimTimer || m.AnimTimer == claimant || m.AnimTimer->interval() == 0)
        return;
    if (m.AnimForm) {
        m.AnimForm->setWindowTitle(m.AnimTitle);
        if (m.FadeBox && m.FadeBox->window() == m.AnimForm)
            setTextColour(m.FadeBox, kFadeEnd);
    }
    m.AnimTimer->setInterval(0);
}

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    if (auto *prompt = qobject_cast<PromptLabel *>(widget)) {
        prompt->setColour(colour);
        return;
    }
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = textRole(widget);
    if (palette.color(role) == colour)
        return;
    if (auto *box = qobject_cast<QAbstractScrollArea *>(widget))
        keepFromScrollBars(box, role);
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget *widget)
{
    if (const auto *prompt = qobject_cast<const PromptLabel *>(widget))
        return prompt->colour();
    return widget->palette().color(textRole(widget));
}

void startTitleScroll(IntervalTimer *timer, QWidget *window, const QString &title)
{
    finishDisplacedOwner(timer);
    SharedState &m = Module1;
    m.AnimStep = 0;
    m.AnimTimer = timer;
    m.AnimForm = window;
    timer->setInterval(kEffectInterval);
    m.AnimCaption = QString(kScrollWidth, u' ');
    m.AnimTitle = title;
    window->setAccessibleName(title); // a screen reader has the whole title while it slides in
}

void claimFade(QPlainTextEdit *box)
{
    SharedState &m = Module1;
    m.FadeBox = box;
    m.FadeRed = static_cast<qint16>(kFadeStart.red());
    m.FadeGreen = static_cast<qint16>(kFadeStart.green());
    m.FadeBlue = static_cast<qint16>(kFadeStart.blue());
}

void ScrollTitleStep()
{
    SharedState &m = Module1;
    m.AnimStep = static_cast<qint16>(std::min(m.AnimStep + kScrollStep, kScrollWidth + kScrollStep));
    if (m.AnimStep <= kScrollWidth) {
        m.AnimCaption = QString(kScrollWidth - m.AnimStep, u' ') + m.AnimTitle.left(m.AnimStep);
        if (m.AnimForm)
            m.AnimForm->setWindowTitle(m.AnimCaption);
    } else if (m.AnimTimer) {
        m.AnimTimer->setInterval(0);
    }
}

void FadeTextStep()
{
    SharedState &m = Module1;
    if (m.FadeBox)
        setTextColour(m.FadeBox, QColor(m.FadeRed, m.FadeGreen, m.FadeBlue));
    m.FadeRed = lowered(m.FadeRed, 10);
    m.FadeGreen = lowered(m.FadeGreen, 10);
    m.FadeBlue = lowered(m.FadeBlue, 5);
}

void PulseLabelStep()
{
    // The pulse gives way to whatever is waiting before it paints: a click or key runs here, inside the tick,
    // and may open a window and wait in it, and the step then paints with the green and blue that window's
    // fade left, not those it found when the tick began.
    QCoreApplication::processEvents();
    SharedState &m = Module1;
    const QColor colour(255, std::clamp<int>(m.FadeGreen, 0, 255), std::clamp<int>(m.FadeBlue, 0, 255));
    if (m.PulsePhase == 0) {
        if (m.PulseLabel)
            setTextColour(m.PulseLabel, colour);
        m.FadeBlue = lowered(m.FadeBlue, 5);
        if (m.FadeBlue == 0)
            m.PulsePhase = 1;
    } else if (m.PulsePhase == 1) {
        if (m.PulseLabel)
            setTextColour(m.PulseLabel, colour);
        m.FadeGreen = lowered(m.FadeGreen, 5);
        if (m.FadeGreen == 0) {
            m.PulsePhase = 0;
            m.FadeBlue = 255;
            m.FadeGreen = 255;
        }
    }
}
