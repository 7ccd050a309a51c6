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
    QApplication app(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    installRussianTranslations(&app);
    frmMain window;
    window.show();
    return QApplication::exec();
}
