#include "startup.h"

#include "windows/look.h"

#include <QByteArray>
#include <QFontInfo>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace {

#ifdef Q_OS_LINUX
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Fontconfig reads its configuration and caches on first use, about 10 ms that the first font otherwise
// waits for. QtGui links it, so it can start on a side thread while the application connects to the
// display; fontconfig's set-up is safe to race with Qt's own. Looked up at run time, so that nothing here
// needs fontconfig to build.
std::thread startFontconfig()
{
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::thread(init);
    return {};
}
#endif

} // namespace

StartUp::StartUp()
{
#ifdef Q_OS_LINUX
    if (!hasDisplay()) {
        std::fputs("Вестарь: нет графического дисплея (DISPLAY не задан), окно открыть негде.\n", stderr);
        m_canShowWindows = false;
        return;
    }
    // The prompt pulse repaints a small label 66 times a second; X11 shared memory costs more per repaint
    // of that size than sending the pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    m_fontconfig = startFontconfig();
#endif
}

StartUp::~StartUp()
{
    if (m_fontconfig.joinable())
        m_fontconfig.join();
}

void warnWithoutArialMetrics()
{
    // Arimo, which Liberation Sans 2 is made from, has Arial's widths too.
    static const QStringList sameWidths{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                        QStringLiteral("Arimo")};
    const QString family = QFontInfo(arialFont()).family();
    if (sameWidths.contains(family))
        return;
    const QString line = QStringLiteral("Вестарь: нет шрифта Arial или Liberation Sans, тексты окон выводятся шрифтом "
                                        "«%1» и могут не поместиться; установите пакет fonts-liberation2.\n")
                             .arg(family);
    std::fputs(line.toUtf8().constData(), stderr);
}
