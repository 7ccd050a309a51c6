// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QStaticText>

// A one-line label for the prompt pulse, which repaints it about 66 times a second. Its text keeps its
// layout between repaints, and its colour is a plain value rather than a palette, whose every change
// would go through the widget tree.
class PromptLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PromptLabel(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStaticText m_text;
    QFont m_preparedFont;
    QColor m_colour;
};
