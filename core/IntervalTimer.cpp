#include "IntervalTimer.h"

#include <algorithm>

IntervalTimer::IntervalTimer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::timeout);
}

void IntervalTimer::setInterval(int ms)
{
    m_interval = std::max(ms, 0);
    if (m_interval == 0) {
        m_timer.stop();
        return;
    }
    const int tick = std::max(m_interval, kMinimumTick);
    if (!m_timer.isActive() || m_timer.interval() != tick)
        m_timer.start(tick);
}
