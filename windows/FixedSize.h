// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A window of fixed size keeps it whatever asks it to maximise, go full screen or take another size: a title bar
// that offers the buttons all the same (Qt's own on Wayland), the compositor or the program. The request is
// undone once it has arrived. On Wayland the window takes the compositor's size for that moment, since a
// surface that answers a maximised configure with any other size is a protocol error that ends the program.
void keepFixedSize(QWidget *window);
