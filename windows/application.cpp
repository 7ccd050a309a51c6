// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/application.h"

#include "core/platform.h"
#include "windows/accessibility.h"
#include "windows/look.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QList>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>
#include <QVersionNumber>

#include <future>

namespace {

constexpr int kIconSizes[] = {VESTAR_WINDOW_ICON_SIZES};

QList<QImage> decodeIconImages()
{
    QList<QImage> images;
    for (int size : kIconSizes)
        images.append(QImage(QStringLiteral(":/images/vestar-%1.png").arg(size)));
    return images;
}

const char kDecorationVariable[] = "QT_WAYLAND_DECORATION";
const char kDecoration[] = "vestar";

// On Wayland Qt draws the title bars itself, with minimise and maximise buttons for every window; ours has a
// close button only. The plug-in is looked for beside the program (the build folder), where it is installed,
// and on Qt's own paths; a decoration the user chose is kept. The plug-in is built on Qt's private interface,
// which holds within one minor version only.
void useOwnTitleBars()
{
    if (!onWayland() || qEnvironmentVariableIsSet(kDecorationVariable))
        return;
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt.majorVersion() != QT_VERSION_MAJOR || qt.minorVersion() != QT_VERSION_MINOR)
        return;
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const QString &dir :
         {programDir + QLatin1String("/plugins"), programDir + QLatin1String("/" VESTAR_INSTALLED_PLUGINS)}) {
        if (QFileInfo::exists(dir))
            QCoreApplication::addLibraryPath(dir);
    }
    for (const QString &dir : QCoreApplication::libraryPaths()) {
        if (QFileInfo::exists(dir + QLatin1String("/wayland-decoration-client/libvestar-decoration.so"))) {
            qputenv(kDecorationVariable, kDecoration);
            return;
        }
    }
}

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QProcessEnvironment environmentForOtherPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QLatin1String(kDecorationVariable)) == QLatin1String(kDecoration))
        environment.remove(QLatin1String(kDecorationVariable));
    return environment;
}

void setUpApplication()
{
    // Decoding the icon's images, with the image plug-ins' first use, takes milliseconds: a side thread does it
    // while the rest is set.
    std::future<QList<QImage>> iconImages = std::async(std::launch::async, decodeIconImages);
    installRussianTranslations(QCoreApplication::instance());
    useArialEverywhere();
    installAccessibility();
    useOwnTitleBars();
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // Before Qt 6.6 the pixmap cache keeps the string key of every pixmap it was given, evicted or not. The
    // style caches its renderings under keys that hold the palette, and each secondary window's palette is new,
    // so every window opened would leave its keys behind for good (tst_soak shows the growth). Drawn uncached,
    // a window leaves nothing.
    QPixmapCache::setCacheLimit(0);
#endif
    QIcon icon;
    for (const QImage &image : iconImages.get())
        icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}
