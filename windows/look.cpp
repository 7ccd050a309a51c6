// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/look.h"

#include "core/platform.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <memory>

QFont arialFont(qreal pointSize)
{
    QFont font;
    font.setFamilies(arialFamilies());
    const QScreen *screen = QGuiApplication::primaryScreen();
    font.setPointSizeF(screen ? layoutPointSize(pointSize, screen->logicalDotsPerInchY()) : pointSize);
    return font;
}

qreal layoutPointSize(qreal formPointSize, qreal logicalDpi)
{
    constexpr qreal kLayoutDpi = 96;
    return logicalDpi > 0 ? formPointSize * kLayoutDpi / logicalDpi : formPointSize;
}

QPalette formPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette light = fusion ? fusion->standardPalette() : QPalette(QColor(240, 240, 240));
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        return light;
    }();
    return palette;
}

void useArialEverywhere()
{
    QApplication::setFont(arialFont(QApplication::font().pointSizeF()));
}

QPoint positionInTwips(const QWidget *window)
{
    return {pixelsToTwips(window->x()), pixelsToTwips(window->y())};
}

void moveBesideOpener(QWidget *window, const QWidget *opener, QPoint origin, int offset)
{
    const QPoint designed(twipsToPixels(origin.x() + offset), twipsToPixels(origin.y() + offset));
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(designed);
        return;
    }
    // Not yet shown, the window has no frame: it will get the one its opener has. Its position is the frame's.
    QSize frame = window->size();
    if (opener)
        frame += opener->frameGeometry().size() - opener->geometry().size();
    window->move(keptInside(screen->availableGeometry(), QRect(designed, frame)));
}

QPoint keptInside(const QRect &available, const QRect &frame)
{
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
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
    using QProxyStyle::QProxyStyle;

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

// The main window's option buttons as the form has them, light blue captions beside white marks on the dark blue,
// whatever the style: some (Adwaita) draw the caption in the colour of text in a text box, and dark ones their
// own dark marks. Fusion draws the mark from the palette's roles, which the form sets.
class OptionStyle : public FocusMarkStyle
{
public:
    OptionStyle(QStyle *base, QStyle *marks) : FocusMarkStyle(base), m_marks(marks) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorRadioButton && m_marks)
            m_marks->drawPrimitive(element, option, painter, widget);
        else
            FocusMarkStyle::drawPrimitive(element, option, painter, widget);
    }

    // The mark grows with the layout, not with a font DPI the interface is not scaled with: the form's option
    // buttons overlap, and a larger mark would be covered by the next one.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int value = FocusMarkStyle::pixelMetric(metric, option, widget);
        if ((metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight) || (!option && !widget))
            return value;
        // Styles grow their metrics with the DPI of the option's font, never shrink them below their own size.
        const qreal dpi = option ? option->fontMetrics.fontDpi() : widget->logicalDpiY();
        return std::min(value, qRound(layoutPointSize(value, dpi)));
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element != CE_RadioButtonLabel || !button || !button->icon.isNull()) {
            FocusMarkStyle::drawControl(element, option, painter, widget);
            return;
        }
        int alignment = visualAlignment(button->direction, Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
            alignment |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, button->rect, alignment, button->palette, button->state & State_Enabled,
                              button->text, QPalette::WindowText);
    }

private:
    std::unique_ptr<QStyle> m_marks;
};

// A fresh instance of the application's style, whichever it is now, not only the one the command line or
// environment named.
QStyle *applicationStyleCopy()
{
    return QStyleFactory::create(QApplication::style()->name());
}

} // namespace

QStyle *optionStyle(QObject *owner)
{
    auto *style = new OptionStyle(applicationStyleCopy(), QStyleFactory::create(QStringLiteral("Fusion")));
    style->setParent(owner);
    return style;
}

QStyle *dateListStyle(QObject *owner)
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style)
        style->setParent(owner);
    return style;
}

QStyle *focusMarkStyle(QObject *owner)
{
    auto *style = new FocusMarkStyle(applicationStyleCopy());
    style->setParent(owner);
    return style;
}
