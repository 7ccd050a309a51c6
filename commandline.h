// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's name, version and desktop entry, as the desktop and --version know them. Set before
// anything else: the window system reads them when the first window is made.
void setApplicationIdentity();

// --help and --version print their answer and end the program, with no display needed; any other
// argument is left to the application, which ignores it.
void answerCommandLine(int argc, char *argv[]);
