// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IntervalTimer.h"

// Each tick is scheduled only after the previous one has been handled: a repeating QTimer would catch up
// after a slow handler and tick sooner than the minimum.
IntervalTimer::IntervalTimer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        emit timeout();
        if (!m_timer.isActive())
            schedule();
    });
}

IntervalTimer::IntervalTimer(const char *name, QObject *parent) : IntervalTimer(parent)
{
    setObjectName(QLatin1String(name));
}

void IntervalTimer::setInterval(int ms)
{
    m_interval = std::max(ms, 0);
    schedule();
}

void IntervalTimer::setPaused(bool paused)
{
    m_paused = paused;
    schedule();
}

void IntervalTimer::schedule()
{
    if (m_interval == 0 || m_paused) {
        m_timer.stop();
        return;
    }
    const int tick = effectiveInterval();
    if (!m_timer.isActive() || m_timer.interval() != tick)
        m_timer.start(tick);
}
