// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A modal message with one OK button and no icon, wide enough for the whole title in a window manager's title
// bar.
void showMessage(QWidget *parent, const QString &message, const QString &title);
// The least width of a message box with this title.
int messageWidthForTitle(const QString &title);
