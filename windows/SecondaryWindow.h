// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

class QPlainTextEdit;
class QPushButton;

// What the result, reading, compatibility and about windows share: a fixed border with only a close box,
// the window font, the white backdrop with the gradient picture, and a "Назад" that
// closes the window. Each is shown modally and discarded on close.
class SecondaryWindow : public QDialog
{
    Q_OBJECT

protected:
    explicit SecondaryWindow(QWidget *parent);

    // After the form is set up.
    void closeOn(QPushButton *back);
    // What a form cannot say of a reading text box: its tab stops and its colours.
    static void finishTextBox(QPlainTextEdit *box);

    // The picture is the window's own background, drawn at the screen's device pixel ratio.
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    qreal m_backgroundRatio = 0;
};

// A string-table entry as the windows show it: lines broken by "\n", empty where the table has none.
QString displayText(int id);
