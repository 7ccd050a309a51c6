// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// What the program does on a Linux desktop before the application connects to the display; elsewhere
// nothing. Made before the QApplication, it refuses to start where there is no display, and until
// displayOpened() it turns a display that cannot be used into the same message.
class StartUp
{
public:
    // The command line as main() has it, before the application takes Qt's options from it.
    StartUp(int argc, char **argv);
    ~StartUp();
    StartUp(const StartUp &) = delete;
    StartUp &operator=(const StartUp &) = delete;

    // False, after a message on standard error, where no window can be shown.
    bool canShowWindows() const { return m_canShowWindows; }
    // Once the application has connected to the display: Qt's messages go out again, those held first.
    void displayOpened() const;

private:
    bool m_canShowWindows = true;
    bool m_platformSet = false; // the platform variable is ours, for the application's making only
    std::thread m_fontconfig;
};

// Where the windows' Arial resolves to a font of other widths, their texts may not fit: one line on
// standard error then names the package to install. Needs the application.
void warnWithoutArialMetrics();
