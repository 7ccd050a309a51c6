// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "startup.h"
#include "windows/application.h"
#include "windows/frmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    setApplicationIdentity();
    answerCommandLine(argc, argv);
    const StartUp startUp(argc, argv);
    if (!startUp.canShowWindows())
        return 1;
    QApplication app(argc, argv);
    startUp.displayOpened();
    setUpApplication();
    warnWithoutArialMetrics();
    frmMain window;
    window.show();
    return QApplication::exec();
}
