#include "frmMain.h"
#include "look.h"

#include <QApplication>

#include <cstdio>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("Вестарь: нет графического дисплея (DISPLAY не задан), окно открыть негде.\n", stderr);
        return 1;
    }
    // The prompt pulse repaints a small label 66 times a second; X11 shared memory costs more per repaint
    // of that size than sending the pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    installRussianTranslations(&app);
    frmMain window;
    window.show();
    return QApplication::exec();
}
