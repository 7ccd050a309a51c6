#include "look.h"

#include "platform.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <future>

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

std::future<QList<QImage>> &pendingIconImages()
{
    static std::future<QList<QImage>> images;
    return images;
}

// Rendered from vestar.svg: loading the SVG engine at start-up would cost more than the window itself.
QList<QImage> decodeIconImages()
{
    QList<QImage> images;
    for (int size : {16, 24, 32, 48, 64})
        images.append(QImage(QStringLiteral(":/images/vestar-%1.png").arg(size)));
    return images;
}

} // namespace

void startDecodingApplicationIcon()
{
    pendingIconImages() = std::async(std::launch::async, decodeIconImages);
}

QIcon applicationIcon()
{
    static const QIcon icon = [] {
        const QList<QImage> images = pendingIconImages().valid() ? pendingIconImages().get() : decodeIconImages();
        QIcon sizes;
        for (const QImage &image : images)
            sizes.addPixmap(QPixmap::fromImage(image));
        return sizes;
    }();
    return icon;
}

void makeFixedWindow(QWidget *window, int clientWidth, int clientHeight)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    window->setWindowIcon(applicationIcon());
    window->setFont(arialFont());
}

void addBackdrop(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    auto *picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("picBackground"));
    const QPixmap pixmap(QStringLiteral(":/images/background.png"));
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(QPoint(0, 0), pixmap.size()));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents); // it is the window's background
    picture->lower();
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
