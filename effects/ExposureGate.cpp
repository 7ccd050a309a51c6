// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/ExposureGate.h"

#include "core/IntervalTimer.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the window system's expose events on the widget's native window, which exists from its first
// show on.
class ExposureGate : public QObject
{
public:
    ExposureGate(IntervalTimer *timer, QWidget *window) : QObject(timer), m_timer(timer), m_widget(window)
    {
        window->installEventFilter(this);
        watchHandle();
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show)
            watchHandle();
        else if (watched == m_handle && event->type() == QEvent::Expose)
            follow(); // the window's exposure is already updated when its expose event is delivered
        return false;
    }

private:
    void watchHandle()
    {
        QWindow *handle = m_widget->windowHandle();
        if (!handle || handle == m_handle)
            return;
        m_handle = handle;
        handle->installEventFilter(this);
    }

    void follow() { m_timer->setPaused(!m_handle || !m_handle->isExposed()); }

    IntervalTimer *m_timer;
    QWidget *m_widget;
    QPointer<QWindow> m_handle;
};

} // namespace

IntervalTimer *windowTimer(const char *name, QWidget *window)
{
    auto *timer = new IntervalTimer(name, window);
    new ExposureGate(timer, window);
    return timer;
}
