// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "core/platform.h"

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>
#include <vector>
#endif

namespace {

#ifdef Q_OS_LINUX
const char kNoDisplay[] = "Вестарь: нет доступного графического дисплея, окно открыть негде.\n";
const char kLostDisplay[] = "Вестарь: связь с графическим дисплеем прервалась, программа закрывается.\n";
const char kPlatformVariable[] = "QT_QPA_PLATFORM";

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// Qt's platform plug-ins that Debian packages apart from Qt's own libraries.
QString packageOfPlatform(const QString &platform)
{
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("qt6-wayland");
    return {};
}

// Qt names a platform whose plug-in it cannot find in a warning just before it gives up.
QString missingPlatform()
{
    static const QString lead = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage &message : held) {
        const qsizetype at = message.text.indexOf(lead);
        if (at < 0)
            continue;
        const qsizetype from = at + lead.size();
        const qsizetype to = message.text.indexOf(u'"', from);
        if (to > from)
            return message.text.mid(from, to - from);
    }
    return {};
}

// Until the display is open, standard error goes to a file: the Wayland library writes its complaints there
// itself, and none of them should come before the program's own line.
int realStandardError = -1;
std::FILE *heldStandardError = nullptr;

void releaseStandardError(bool replay);

void holdStandardError()
{
    std::fflush(stderr);
    heldStandardError = std::tmpfile();
    if (!heldStandardError)
        return;
    realStandardError = dup(STDERR_FILENO);
    if (realStandardError < 0 || dup2(fileno(heldStandardError), STDERR_FILENO) < 0) {
        std::fclose(heldStandardError);
        heldStandardError = nullptr;
        return;
    }
    // Whatever ends the program before the display opens (GTK's platform theme without a display does) leaves
    // what it wrote.
    std::atexit([] { releaseStandardError(true); });
}

// The held output goes out after all, or is dropped.
void releaseStandardError(bool replay)
{
    if (!heldStandardError)
        return;
    std::fflush(stderr);
    dup2(realStandardError, STDERR_FILENO);
    close(realStandardError);
    realStandardError = -1;
    if (replay) {
        std::rewind(heldStandardError);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, heldStandardError)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
    }
    std::fclose(heldStandardError);
    heldStandardError = nullptr;
}

void sayAndExit(const QString &line)
{
    releaseStandardError(false);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt gives up on a display it cannot use (no server, an unreachable host, an unknown platform, a plug-in that
// is not installed) with a fatal message and an abort. Until the display is open its messages wait here; a
// fatal one means no window can be shown, said in the program's own words.
void holdUntilDisplayOpens(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg) {
        const QString platform = missingPlatform();
        const QString package = packageOfPlatform(platform);
        if (!package.isEmpty())
            sayAndExit(QStringLiteral("Вестарь: не установлен модуль Qt для платформы «%1», окно открыть негде; "
                                      "его даёт пакет %2.\n")
                           .arg(platform, package));
        sayAndExit(QString::fromUtf8(kNoDisplay));
    }
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

// Once the windows are up, the one thing of Qt's that the user is told in our words: the display went away.
// Qt says so in a warning and then ends the program itself.
void reportLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QStringList lost{QStringLiteral("The X11 connection broke"),
                                  QStringLiteral("The Wayland connection broke"),
                                  QStringLiteral("The Wayland connection experienced a fatal error")};
    for (const QString &start : lost)
        if (message.startsWith(start)) {
            const std::lock_guard lock(heldLock); // Qt's Wayland threads may both say it: one line
            sayAndExit(QString::fromUtf8(kLostDisplay));
        }
    previousHandler(type, context, message);
}

// The platform named by -platform (or --platform), as Qt reads its command line; else the environment's.
QByteArray chosenPlatform(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    return qgetenv(kPlatformVariable);
}

bool namesXDisplay(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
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

StartUp::StartUp(int argc, char **argv)
{
#ifdef Q_OS_LINUX
    const bool chosen = !chosenPlatform(argc, argv).isEmpty();
    const bool x11 = namesXDisplay(argc, argv);
    if (!chosen && !x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, stderr);
        m_canShowWindows = false;
        return;
    }
    // A platform the user names is Qt's to use. Otherwise an X display, where there is one (XWayland in a
    // Wayland session), comes first: there the windows are placed, centred and titled as they should be,
    // which a Wayland client cannot do. Only for the application: what it starts chooses for itself.
    if (!chosen && x11) {
        qputenv(kPlatformVariable, qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
        m_platformSet = true;
    }
    previousHandler = qInstallMessageHandler(holdUntilDisplayOpens);
    holdStandardError();
    // The prompt pulse repaints a small label 66 times a second; X11 shared memory costs more per repaint
    // of that size than sending the pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    m_fontconfig = startFontconfig();
#endif
}

void StartUp::displayOpened() const
{
#ifdef Q_OS_LINUX
    if (!m_canShowWindows)
        return;
    if (m_platformSet)
        qunsetenv(kPlatformVariable);
    releaseStandardError(true);
    qInstallMessageHandler(reportLostDisplay);
    const std::lock_guard lock(heldLock);
    const auto text = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        previousHandler(message.type, context, message.text);
    }
    held.clear();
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
    QFont arial;
    arial.setFamilies(arialFamilies());
    const QString family = QFontInfo(arial).family();
    if (sameWidths.contains(family))
        return;
    const QString line = QStringLiteral("Вестарь: нет шрифта Arial или Liberation Sans, тексты окон выводятся шрифтом "
                                        "«%1» и могут не поместиться; установите пакет fonts-liberation2.\n")
                             .arg(family);
    std::fputs(line.toUtf8().constData(), stderr);
}
