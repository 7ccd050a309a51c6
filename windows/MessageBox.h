// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A modal message with one OK button and no icon, wide enough for the whole title in a window manager's title
// bar.
void showMessage(QWidget *parent, const QString &message, const QString &title);
// The same with a second button, `action`, before OK; true when that one was pressed.
bool askMessage(QWidget *parent, const QString &message, const QString &title, const QString &action);
// The least width of a message box with this title.
int messageWidthForTitle(const QString &title);
