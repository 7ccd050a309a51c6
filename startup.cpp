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
#include <dlfcn.h>
#include <mutex>
#include <vector>
#endif

namespace {

#ifdef Q_OS_LINUX
const char kNoDisplay[] = "Вестарь: нет доступного графического дисплея, окно открыть негде.\n";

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

// Qt gives up on a display it cannot use (no server, an unreachable host, an unknown platform) with a fatal
// message and an abort. Until the display is open its messages wait here; a fatal one means no window can
// be shown, said in the program's own words.
void holdUntilDisplayOpens(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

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
        std::fputs(kNoDisplay, stderr);
        m_canShowWindows = false;
        return;
    }
    previousHandler = qInstallMessageHandler(holdUntilDisplayOpens);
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
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldLock);
    const auto text = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        qt_message_output(message.type, context, message.text);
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
