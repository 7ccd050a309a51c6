// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/PromptLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

PromptLabel::PromptLabel(QWidget *parent) : QLabel(parent), m_colour(palette().color(QPalette::WindowText))
{
    setTextFormat(Qt::PlainText);
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
}

void PromptLabel::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    repaint(); // at once: a posted update would cost one more turn of the event loop each tick
}

void PromptLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        m_colour = palette().color(QPalette::WindowText);
        update();
    }
    QLabel::changeEvent(event);
}

void PromptLabel::paintEvent(QPaintEvent *)
{
    if (m_text.text() != text())
        m_text.setText(text());
    if (m_preparedFont != font()) {
        m_preparedFont = font();
        m_text.prepare(QTransform(), m_preparedFont);
    }
    QPainter painter(this);
    painter.setFont(m_preparedFont);
    painter.setPen(m_colour);
    const QSize size = m_text.size().toSize();
    const QRect place = QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect());
    painter.drawStaticText(place.topLeft(), m_text);
}
