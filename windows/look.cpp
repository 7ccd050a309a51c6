#include "windows/look.h"

#include "core/platform.h"

#include <QApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

// Liberation Sans is Arial's metric twin on Linux; asking for it first spares the font database resolving
// the missing "Arial" through its substitutions, which costs more than the rest of the start-up.
QFont arialFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(pointSize);
    return font;
}

namespace {

// Rendered from vestar.svg: loading the SVG engine at start-up would cost more than the window itself.
QList<QImage> decodeIconImages()
{
    QList<QImage> images;
    for (int size : {16, 24, 32, 48, 64})
        images.append(QImage(QStringLiteral(":/images/vestar-%1.png").arg(size)));
    return images;
}

} // namespace

std::future<QList<QImage>> decodeIconImagesAsync()
{
    return std::async(std::launch::async, decodeIconImages);
}

void setApplicationIcon(const QList<QImage> &images)
{
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}

QIcon applicationIcon()
{
    if (QApplication::windowIcon().isNull())
        setApplicationIcon(decodeIconImages());
    return QApplication::windowIcon();
}

QPoint positionInTwips(const QWidget *window)
{
    return {pixelsToTwips(window->x()), pixelsToTwips(window->y())};
}

void moveToTwips(QWidget *window, int left, int top)
{
    window->move(twipsToPixels(left), twipsToPixels(top));
}

void installRussianTranslations(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
