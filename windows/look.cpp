#include "windows/look.h"

#include "core/platform.h"

#include <QApplication>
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

// Rendered from vestar.svg: loading the SVG engine at start-up would cost more than the window itself.
QIcon applicationIcon()
{
    if (QApplication::windowIcon().isNull()) {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64})
            icon.addPixmap(QPixmap(QStringLiteral(":/images/vestar-%1.png").arg(size)));
        QApplication::setWindowIcon(icon);
    }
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
