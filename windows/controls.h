#pragma once

#include <QRect>

class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// The controls the secondary windows share.

QPushButton *backButton(QWidget *window, QRect geometry);
// A read-only text box whose text can still be selected and copied.
QPlainTextEdit *readingBox(QWidget *window, const char *name);
// Shows a string-table entry in a text box.
void showText(QPlainTextEdit *box, const QString &text);
