#include "frmMain.h"
#include "look.h"

#include <QApplication>

#include <cstdio>
#include <dlfcn.h>
#include <thread>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Fontconfig reads its configuration and caches on first use, about 10 ms that the first font otherwise
// waits for. QtGui links it, so it can start on a side thread while the application connects to the
// display; fontconfig's set-up is safe to race with Qt's own.
std::thread startFontconfig()
{
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::thread(init);
    return {};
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
    std::thread fontconfig = startFontconfig();
    QApplication app(argc, argv);
    startDecodingApplicationIcon();
    installRussianTranslations(&app);
    frmMain window;
    QApplication::setWindowIcon(applicationIcon());
    window.show();
    if (fontconfig.joinable())
        fontconfig.join();
    return QApplication::exec();
}
