// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FixedSize.h"

#include "windows/application.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeKeeper : public QObject
{
public:
    explicit FixedSizeKeeper(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            watchHandle();
            break;
        case QEvent::WindowStateChange:
            if (m_window->windowState() & kLargeStates)
                QMetaObject::invokeMethod(this, &FixedSizeKeeper::undoLargeState, Qt::QueuedConnection);
            else if (event->spontaneous())
                boundHandle();
            break;
        case QEvent::Resize:
            if (event->spontaneous() && !(m_window->windowState() & kLargeStates) && offItsSize())
                QMetaObject::invokeMethod(this, &FixedSizeKeeper::undoResize, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window of one allowed size that has some other size.
    bool offItsSize() const
    {
        return m_window->minimumSize() == m_window->maximumSize() && m_window->size() != m_window->minimumSize();
    }

    void watchHandle()
    {
        QWindow *handle = m_window->windowHandle();
        if (!handle || handle == m_handle)
            return;
        m_handle = handle;
        // Qt's Wayland title bar asks the window for the state directly, and the compositor's answer comes
        // before any event reaches the widget: the size limit must be lifted as soon as it is asked.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if ((state & kLargeStates) && onWayland() && m_handle)
                m_handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        });
    }

    void boundHandle()
    {
        if (m_handle && onWayland())
            m_handle->setMaximumSize(m_window->maximumSize());
    }

    void undoLargeState()
    {
        if (m_window->windowState() & kLargeStates)
            m_window->setWindowState(m_window->windowState() & ~kLargeStates);
        if (!onWayland() && offItsSize())
            m_window->resize(m_window->minimumSize());
    }

    void undoResize()
    {
        if (!(m_window->windowState() & kLargeStates) && offItsSize())
            m_window->resize(m_window->minimumSize());
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
};

} // namespace

void keepFixedSize(QWidget *window)
{
    new FixedSizeKeeper(window);
}
