// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <algorithm>

// A timer driven by its interval alone: 0 stops it, any other value starts it.
// interval() gives back what was asked for; the ticks never come faster than every kMinimumTick ms,
// so a 1 ms request runs at 15 ms and an animation built on it stays visible.
// A paused timer does not tick whatever its interval; it takes up its interval again when resumed.
class IntervalTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMinimumTick = 15;

    explicit IntervalTimer(QObject *parent = nullptr);
    // Named, so that tests find a window's timer by its name.
    IntervalTimer(const char *name, QObject *parent);

    void setInterval(int ms);
    int interval() const { return m_interval; }
    int effectiveInterval() const { return m_interval == 0 ? 0 : std::max(m_interval, kMinimumTick); }

    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    // Whether a tick is due: what wakes the program.
    bool isTicking() const { return m_timer.isActive(); }

signals:
    void timeout();

private:
    void schedule();

    QTimer m_timer;
    int m_interval = 0;
    bool m_paused = false;
};
