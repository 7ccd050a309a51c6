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
// A string-table entry as the windows show it: lines broken by "\n", empty where the table has none.
QString displayText(int id);
