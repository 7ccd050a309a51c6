// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/application.h"

#include "core/platform.h"
#include "windows/accessibility.h"
#include "windows/look.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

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

} // namespace

void setUpApplication()
{
    // Decoding the icon's images, with the image plug-ins' first use, takes milliseconds: a side thread does it
    // while the rest is set.
    std::future<QList<QImage>> iconImages = std::async(std::launch::async, decodeIconImages);
    installRussianTranslations(QCoreApplication::instance());
    useArialEverywhere();
    installAccessibility();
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
