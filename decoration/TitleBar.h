// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The title bar our windows get where the program draws its own (Qt's Wayland client): the icon, the title and
// a close button only, since none of the windows can be minimised or maximised. Laid out on the window's
// surface, whose size includes the bar and the border.
namespace titlebar {

enum class Part { Content, Close, Bar };

// Bar on top, a one-pixel border on the other sides.
QMargins margins();
QRectF closeButtonRect(const QSizeF &surface);
Part partAt(const QPointF &point, const QSizeF &surface);

struct Look
{
    QString title;
    QIcon icon;
    bool active = true;
};

void paint(QPainter &painter, const QSizeF &surface, const Look &look);

} // namespace titlebar
