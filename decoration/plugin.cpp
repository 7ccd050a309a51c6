// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoration/QtWaylandDecoration.h"
#include "decoration/TitleBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWindow>

using namespace QtWaylandClient;

namespace {

class TitleBarDecoration : public QWaylandAbstractDecoration
{
public:
    QMargins margins(MarginsType type) const override { return type == ShadowsOnly ? QMargins() : titlebar::margins(); }

    bool handleMouse(QWaylandInputDevice *device, const QPointF &local, const QPointF &, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers) override
    {
        const titlebar::Part part = titlebar::partAt(local, m_surface);
        if (part == titlebar::Part::Content) {
            setMouseButtons(buttons);
            return false;
        }
        waylandWindow()->restoreMouseCursor(device);
        if (part == titlebar::Part::Close) {
            if (isLeftClicked(buttons))
                m_closePressed = true;
            else if (isLeftReleased(buttons) && m_closePressed)
                requestClose();
        } else if (isLeftClicked(buttons)) {
            startMove(device, buttons);
        } else if (isRightClicked(buttons)) {
            showWindowMenu(device);
        }
        if (!(buttons & Qt::LeftButton))
            m_closePressed = false;
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice *device, const QPointF &local, const QPointF &, QEventPoint::State state,
                     Qt::KeyboardModifiers) override
    {
        const titlebar::Part part = titlebar::partAt(local, m_surface);
        if (part == titlebar::Part::Content)
            return false;
        if (part == titlebar::Part::Close) {
            if (state == QEventPoint::Pressed)
                m_closePressed = true;
            else if (state == QEventPoint::Released && m_closePressed)
                requestClose();
        } else if (state == QEventPoint::Pressed) {
            // A move starts from a pressed left button, which is what a finger on the bar stands for.
            setMouseButtons(Qt::NoButton);
            startMove(device, Qt::LeftButton);
        }
        if (state == QEventPoint::Released)
            m_closePressed = false;
        return true;
    }

protected:
    void paint(QPaintDevice *device) override
    {
        // The surface in its own units, bar and border included: the window's size scaled by QT_SCALE_FACTOR,
        // which the margins are not.
        m_surface = QSizeF(device->width(), device->height()) / device->devicePixelRatioF();
        QPainter painter(device);
        titlebar::paint(painter, m_surface, {window()->title(), window()->icon(), window()->isActive()});
    }

private:
    // Posted, as the window's own close would be: the window may go away with this decoration in it.
    void requestClose()
    {
        m_closePressed = false;
        QCoreApplication::postEvent(window(), new QCloseEvent);
    }

    QSizeF m_surface;
    bool m_closePressed = false;
};

} // namespace

class VestarDecorationPlugin : public QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "vestar-decoration.json")
public:
    QWaylandAbstractDecoration *create(const QString &, const QStringList &) override { return new TitleBarDecoration; }
};

#include "plugin.moc"
