// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>

// What the whole process holds for the windows, set once, after the application is made and before the first
// window: Qt's own texts in Russian, the windows' family for menus, message boxes and Qt's own texts, the icon
// every window shows, the title bars of Wayland, and the pixmap cache as the windows need it. main() and the
// test fixtures call it.
void setUpApplication();
// Whether the windows are on Qt's Wayland platform (any of its variants).
bool onWayland();
// This process's environment less what it set for its own windows only.
QProcessEnvironment environmentForOtherPrograms();
