#pragma once

class IntervalTimer;
class QWidget;

// Pauses a window's timer while the window is not exposed (hidden, minimised, unmapped, on another
// desktop), so that nothing wakes the program for a window nobody sees; it ticks on when the window is
// exposed again. The timer's interval stays what its window asked for.
void tickWhileExposed(IntervalTimer *timer, QWidget *window);
