// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoration/TitleBar.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>

namespace titlebar {

namespace {

constexpr int kBarHeight = 28;
constexpr int kBorder = 1;
constexpr qreal kButtonSize = 22;
constexpr qreal kIconSize = 16;
constexpr qreal kSpacing = 6;

QRectF barRect(const QSizeF &surface)
{
    return {0, 0, surface.width(), qreal(kBarHeight)};
}

} // namespace

QMargins margins()
{
    return {kBorder, kBarHeight, kBorder, kBorder};
}

QRectF closeButtonRect(const QSizeF &surface)
{
    const qreal top = (kBarHeight - kButtonSize) / 2;
    return {surface.width() - kBorder - kSpacing / 2 - kButtonSize, top, kButtonSize, kButtonSize};
}

Part partAt(const QPointF &point, const QSizeF &surface)
{
    const QRectF content = QRectF(QPointF(), surface).marginsRemoved(margins().toMarginsF());
    if (content.contains(point))
        return Part::Content;
    if (closeButtonRect(surface).contains(point))
        return Part::Close;
    return Part::Bar;
}

void paint(QPainter &painter, const QSizeF &surface, const Look &look)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor background = palette.color(QPalette::Active, QPalette::Window).darker(look.active ? 115 : 105);
    const QColor text = palette.color(look.active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QRectF bar = barRect(surface);

    // The border around the window; what lies inside it is the window's own.
    const QColor border = background.darker(130);
    const qreal below = surface.height() - kBarHeight;
    painter.fillRect(bar, border);
    painter.fillRect(QRectF(0, kBarHeight, kBorder, below), border);
    painter.fillRect(QRectF(surface.width() - kBorder, kBarHeight, kBorder, below), border);
    painter.fillRect(QRectF(0, surface.height() - kBorder, surface.width(), kBorder), border);
    painter.fillRect(bar.adjusted(kBorder, kBorder, -kBorder, 0), background);
    painter.setRenderHint(QPainter::Antialiasing);

    qreal left = kBorder + kSpacing;
    if (!look.icon.isNull()) {
        const QRectF icon(left, (kBarHeight - kIconSize) / 2, kIconSize, kIconSize);
        look.icon.paint(&painter, icon.toRect());
        left = icon.right() + kSpacing;
    }

    const QRectF button = closeButtonRect(surface);
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    const QRectF titleRect(left, 0, button.left() - kSpacing - left, kBarHeight);
    const QString title = QFontMetricsF(font).elidedText(look.title, Qt::ElideRight, titleRect.width());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);

    const qreal arm = kButtonSize / 5;
    const QPointF centre = button.center();
    painter.setPen(QPen(text, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

} // namespace titlebar
