// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/look.h"

#include "core/platform.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

QFont arialFont(qreal pointSize)
{
    QFont font;
    font.setFamilies(arialFamilies());
    font.setPointSizeF(pointSize);
    return font;
}

void useArialEverywhere()
{
    QApplication::setFont(arialFont(QApplication::font().pointSizeF()));
}

QPoint positionInTwips(const QWidget *window)
{
    return {pixelsToTwips(window->x()), pixelsToTwips(window->y())};
}

void moveToTwips(QWidget *window, int left, int top)
{
    window->move(twipsToPixels(left), twipsToPixels(top));
}

QPoint centredFramePosition(const QRect &screen, const QSize &frame)
{
    return {screen.x() + screen.width() / 2 - frame.width() / 2, screen.y() + screen.height() / 2 - frame.height() / 2};
}

QPixmap picture(const QString &name, qreal devicePixelRatio)
{
    const QString path = QStringLiteral(":/images/") + name;
    // The reader marks an "@2x" image with its ratio, so that it is drawn at the picture's own size.
    if (devicePixelRatio > 1 && QFile::exists(path + QStringLiteral("@2x.png")))
        return QPixmap(path + QStringLiteral("@2x.png"));
    return QPixmap(path + QStringLiteral(".png"));
}

QCursor handPointer(qreal devicePixelRatio, const QString &platform)
{
    const QPixmap pixmap = picture(QStringLiteral("pointer"), devicePixelRatio);
    QPoint fingertip(9, 1);
    // Qt's X11 plug-in takes the hot spot in the image's own pixels; the others, in the picture's units.
    if (platform == QLatin1String("xcb"))
        fingertip *= pixmap.devicePixelRatio();
    return QCursor(pixmap, fingertip.x(), fingertip.y());
}

namespace {

class FocusMarkStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As the desktop's own style does: no mark until the keyboard has moved the focus.
        if (!(option->state & State_KeyboardFocusChange))
            return;
        painter->save();
        painter->setPen(option->palette.color(QPalette::WindowText));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

QStyle *focusMarkStyle(QObject *owner)
{
    auto *style = new FocusMarkStyle;
    style->setParent(owner);
    return style;
}
