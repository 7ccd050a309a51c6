// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IntervalTimer;
class QWidget;

// A timer of a window's effects, named and owned by the window. It is paused while the window is not
// exposed (hidden, minimised, unmapped, on another desktop), so that nothing wakes the program for a window
// nobody sees, and ticks on when the window is exposed again. Its interval stays what the window asked for.
IntervalTimer *windowTimer(const char *name, QWidget *window);
