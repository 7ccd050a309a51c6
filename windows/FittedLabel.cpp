// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FittedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

FittedLabel::FittedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// Lines follow each other at the font's line spacing, unrounded, as in any other label.
const std::vector<std::unique_ptr<QTextLayout>> &FittedLabel::paragraphs() const
{
    const int width = contentsRect().width();
    if (m_laidText == text() && m_laidFont == font() && m_laidWidth == width)
        return m_paragraphs;
    m_laidText = text();
    m_laidFont = font();
    m_laidWidth = width;
    m_paragraphs.clear();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    qreal y = 0;
    for (const QString &paragraph : text().split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font(), this);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += spacing;
        }
        layout->endLayout();
        m_paragraphs.push_back(std::move(layout));
    }
    m_laidHeight = y;
    return m_paragraphs;
}

int FittedLabel::textHeight() const
{
    paragraphs();
    return static_cast<int>(std::ceil(m_laidHeight));
}

QList<QRect> FittedLabel::lineRects() const
{
    QList<QRect> lines;
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    for (const auto &layout : paragraphs())
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << QRectF(line.position(), QSizeF(line.naturalTextWidth(), spacing))
                         .toAlignedRect()
                         .translated(contentsRect().topLeft());
        }
    return lines;
}

void FittedLabel::shrinkToFit(int height, qreal smallest)
{
    m_height = height;
    while (textHeight() > height && font().pointSizeF() > smallest) {
        QFont smaller = font();
        smaller.setPointSizeF(std::max(smaller.pointSizeF() - 0.25, smallest));
        setFont(smaller);
    }
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area.x(), area.y(), area.width(),
                        m_height < 0 ? area.height() : std::min(m_height, area.height()));
    painter.setPen(palette().color(foregroundRole()));
    for (const auto &layout : paragraphs())
        layout->draw(&painter, area.topLeft());
}
