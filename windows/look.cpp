#include "look.h"

#include "platform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

QFont arialFont(qreal pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    return font;
}

QIcon applicationIcon()
{
    static const QIcon icon(QStringLiteral(":/images/vestar.svg"));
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
