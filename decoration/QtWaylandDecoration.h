// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decoration interface of Qt's Wayland client as libQt6WaylandClient 6.4 exports it. Qt declares it in
// private headers that Debian does not package; these declarations keep its members and virtual functions in
// Qt's order, which a plug-in built against one Qt minor version relies on.

#include <QEventPoint>
#include <QImage>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QtWaylandClient/qtwaylandclientglobal.h>

class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;
class QWaylandWindow;

class Q_WAYLANDCLIENT_EXPORT QWaylandAbstractDecoration : public QObject
{
public:
    enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

    static const QMetaObject staticMetaObject;
    const QMetaObject *metaObject() const override;
    void *qt_metacast(const char *name) override;
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    QWaylandAbstractDecoration();
    ~QWaylandAbstractDecoration() override;

    void update();
    QWindow *window() const;
    QWaylandWindow *waylandWindow() const;

    virtual QMargins margins(MarginsType marginsType = Full) const = 0;
    virtual bool handleMouse(QWaylandInputDevice *inputDevice, const QPointF &local, const QPointF &global,
                             Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) = 0;
    virtual bool handleTouch(QWaylandInputDevice *inputDevice, const QPointF &local, const QPointF &global,
                             QEventPoint::State state, Qt::KeyboardModifiers modifiers) = 0;

protected:
    virtual void paint(QPaintDevice *device) = 0;

    void setMouseButtons(Qt::MouseButtons buttons);
    void startMove(QWaylandInputDevice *inputDevice, Qt::MouseButtons buttons);
    void showWindowMenu(QWaylandInputDevice *inputDevice);
    bool isLeftClicked(Qt::MouseButtons buttons);
    bool isLeftReleased(Qt::MouseButtons buttons);
    bool isRightClicked(Qt::MouseButtons buttons);
};

class Q_WAYLANDCLIENT_EXPORT QWaylandDecorationPlugin : public QObject
{
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject *metaObject() const override;
    void *qt_metacast(const char *name) override;
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    explicit QWaylandDecorationPlugin(QObject *parent = nullptr);
    ~QWaylandDecorationPlugin() override;

    virtual QWaylandAbstractDecoration *create(const QString &key, const QStringList &parameters) = 0;
};

// Only the member the title bar calls.
class Q_WAYLANDCLIENT_EXPORT QWaylandWindow
{
public:
    void restoreMouseCursor(QWaylandInputDevice *device);
};

} // namespace QtWaylandClient

#define QWaylandDecorationFactoryInterface_iid "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4"
