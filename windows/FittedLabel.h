// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

// A label of plain text that wraps at word boundaries, and anywhere inside a word longer than a line (a long
// name, its letters and its digits), and whose font can shrink so that the whole text fits a height.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittedLabel(QWidget *parent = nullptr);

    // The largest size from the current one down to `smallest`, in quarter points, at which the text fits
    // `height` pixels; the text never paints below that height.
    void shrinkToFit(int height, qreal smallest);
    // The height the text takes at the label's width and font.
    int textHeight() const;
    // Each laid-out line in the label's coordinates, as wide as its text.
    QList<QRect> lineRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One layout a line of the text, wrapped at the label's width, redone when the text, font or width changed.
    const std::vector<std::unique_ptr<QTextLayout>> &paragraphs() const;

    mutable std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    mutable QString m_laidText;
    mutable QFont m_laidFont;
    mutable int m_laidWidth = -1;
    mutable qreal m_laidHeight = 0;
    int m_height = -1; // no limit
};
