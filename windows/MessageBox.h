#pragma once

#include <QString>

class QWidget;

// A modal message with one OK button and no icon.
void showMessage(QWidget *parent, const QString &message, const QString &title);
