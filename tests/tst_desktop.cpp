// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the desktops people use: a fixed-size window asked to maximise, go full screen or take another
// size; the main window's colours and whole captions under other styles and palettes, measured on its rendering;
// the windows placed inside the screen.

#include "core/Module1.h"
#include "decoration/TitleBar.h"
#include "tests/support.h"
#include "windows/MessageBox.h"
#include "windows/frmAbout.h"
#include "windows/frmCompat.h"
#include "windows/frmRead.h"
#include "windows/frmResult.h"
#include "windows/look.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

using support::child;

namespace {

// What a style or the user's palette could draw in place of the design's colours.
enum class Look { Fusion, FusionDark, Adwaita, AdwaitaDark, Windows };

// A dark palette as qt6ct and the desktops' dark themes give one.
QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
    palette.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, QColor(220, 220, 220));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return palette;
}

void useLook(Look look)
{
    static const QHash<Look, QString> styles{{Look::Fusion, "Fusion"},
                                             {Look::FusionDark, "Fusion"},
                                             {Look::Adwaita, "Adwaita"},
                                             {Look::AdwaitaDark, "Adwaita-Dark"},
                                             {Look::Windows, "Windows"}};
    QStyle *style = QStyleFactory::create(styles[look]);
    QVERIFY2(style, qPrintable(styles[look]));
    QApplication::setStyle(style);
    if (look == Look::FusionDark)
        QApplication::setPalette(darkPalette());
    else
        QApplication::setPalette(QPalette());
}

// The ink of a caption in a rendering: the colour most of the area has, and the pixel that stands out most.
struct Ink
{
    QColor background;
    QColor text;
    double contrast = 1;
    int rightmost = -1; // the last column, in the area, that shows text
};

Ink inkIn(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    Ink ink;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink.background = QColor(it.key());
        }
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double contrast = support::contrastRatio(pixel, ink.background);
            if (contrast > ink.contrast) {
                ink.contrast = contrast;
                ink.text = pixel;
            }
            if (contrast >= 1.5)
                ink.rightmost = std::max(ink.rightmost, x - inside.left());
        }
    return ink;
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const Ink &ink)
{
    return QStringLiteral("background %1, text %2, contrast %3, last text column %4")
        .arg(ink.background.name(), ink.text.name())
        .arg(ink.contrast, 0, 'f', 2)
        .arg(ink.rightmost);
}

// The rectangle of a widget in its window's coordinates, at the rendering's device pixels.
QRect inWindow(const QWidget *widget, const QRect &rect, qreal ratio)
{
    const QRect mapped(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
    return {qRound(mapped.x() * ratio), qRound(mapped.y() * ratio), qRound(mapped.width() * ratio),
            qRound(mapped.height() * ratio)};
}

using Request = std::function<void(QWidget *)>;

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fx.reset(); }
    void cleanup()
    {
        m_fx.stop();
        useLook(Look::Fusion);
    }

    void fixedSize_data();
    void fixedSize();
    void messageBoxFixedSize_data();
    void messageBoxFixedSize();
    void styles_data();
    void styles();
    void keptInside_data();
    void keptInside();
    void placedInsideScreen_data();
    void placedInsideScreen();
    void mailHandOverOutlivesItsWindow();
    void titleBarParts_data();
    void titleBarParts();
    void titleBarDrawsCloseButtonOnly();
    void ownTitleBarOnWayland();

private:
    support::MainFixture m_fx;
};

namespace {

// The requests a fixed-size window may get: from the program, from Qt's own title bar on Wayland (which asks
// the window itself for the state), and a resize by the window system.
QList<QPair<const char *, Request>> requests()
{
    return {
        {"setWindowState: maximised", [](QWidget *w) { w->setWindowState(Qt::WindowMaximized); }},
        {"showMaximized", [](QWidget *w) { w->showMaximized(); }},
        {"showFullScreen", [](QWidget *w) { w->showFullScreen(); }},
        {"the window asked to maximise", [](QWidget *w) { w->windowHandle()->setWindowStates(Qt::WindowMaximized); }},
        {"the window asked to go full screen",
         [](QWidget *w) { w->windowHandle()->setWindowStates(Qt::WindowFullScreen); }},
        {"the window resized", [](QWidget *w) { w->windowHandle()->resize(700, 500); }},
    };
}

} // namespace

// The request reaches the window system; the window comes back to its size and normal state, and stays so.
static void checkRequest(QWidget *window, const QSize &designed, const Request &request)
{
    QSignalSpy states(window->windowHandle(), &QWindow::windowStateChanged);
    QSignalSpy widths(window->windowHandle(), &QWindow::widthChanged);
    request(window);
    // Until the window system has answered; a resize it refuses (Wayland keeps a fixed size) changes nothing.
    const bool answered = QTest::qWaitFor([&] { return states.count() + widths.count() > 0; }, 1000);
    Q_UNUSED(answered);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowState(), Qt::WindowNoState, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), designed, 2000);
    QTest::qWait(50);
    QCOMPARE(window->size(), designed);
    QCOMPARE(window->windowHandle()->size(), designed);
    QVERIFY(window->isVisible());
}

// clang-format off
void DesktopTest::fixedSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Request>("request");
    for (const char *window : {"frmMain", "frmResult", "frmRead", "frmCompat", "frmAbout"})
        for (const auto &[name, request] : requests())
            QTest::addRow("%s, %s", window, name) << QString(window) << request;
}
// clang-format on

void DesktopTest::fixedSize()
{
    QFETCH(QString, window);
    QFETCH(Request, request);
    QVERIFY(m_fx.start());
    Module1.ReadCode = 16;
    Module1.CompatCode = 106;
    const std::unique_ptr<QWidget> shown = support::secondaryWindow(window, m_fx.window.get());
    QWidget *target = shown ? shown.get() : m_fx.window.get();
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target));
    // The client area of every window is 5760 twips wide; the main window's is 3075 high below its menu bar,
    // the others' 3360.
    const QSize designed =
        shown ? QSize(384, 224) : QSize(384, 205 + static_cast<QMainWindow *>(target)->menuWidget()->height());
    QCOMPARE(target->size(), designed);
    checkRequest(target, designed, request);
}

void DesktopTest::messageBoxFixedSize_data()
{
    QTest::addColumn<Request>("request");
    for (const auto &[name, request] : requests())
        QTest::newRow(name) << request;
}

void DesktopTest::messageBoxFixedSize()
{
    QFETCH(Request, request);
    QVERIFY(m_fx.start());
    bool checked = false;
    support::whenModal([&](QWidget *box) {
        const QSize size = box->size();
        checkRequest(box, size, request);
        checked = true;
        box->close();
    });
    showMessage(m_fx.window.get(), QStringLiteral("Смените раскладку клавиатуры!"), QStringLiteral("Ошибка!"));
    QVERIFY(checked);
}

// clang-format off
void DesktopTest::styles_data()
{
    QTest::addColumn<Look>("look");
    QTest::newRow("Fusion") << Look::Fusion;
    QTest::newRow("Fusion, a dark palette") << Look::FusionDark;
    QTest::newRow("Adwaita") << Look::Adwaita;
    QTest::newRow("Adwaita-Dark") << Look::AdwaitaDark;
    QTest::newRow("Windows") << Look::Windows;
}
// clang-format on

// Each option caption light blue on the dark blue, whole; the name field and the date lists black on white.
void DesktopTest::styles()
{
    QFETCH(Look, look);
    useLook(look);
    QVERIFY(m_fx.start());
    frmMain *main = m_fx.window.get();
    const qreal ratio = main->devicePixelRatioF();

    auto *expression = m_fx.get<QRadioButton>("Option1_3");
    QTest::mouseClick(expression, Qt::LeftButton);
    auto *name = m_fx.get<QLineEdit>("txtName");
    QTRY_VERIFY(name->isVisible());
    support::typeText(name, QStringLiteral("Иван Петров"));
    QImage picture = main->grab().toImage();
    for (const char *optionName : {"Option1_0", "Option1_1", "Option1_2", "Option1_3"}) {
        auto *option = m_fx.get<QRadioButton>(optionName);
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        const Ink ink = inkIn(picture, inWindow(option, contents, ratio));
        const QByteArray what = QByteArray(optionName) + ": " + describe(ink).toUtf8();
        QVERIFY2(ink.background == QColor(25, 37, 130), what);
        QVERIFY2(near(ink.text, QColor(180, 215, 255), 24), what);
        QVERIFY2(ink.contrast >= 4.5, what);
        // Whole: the text ends inside the button with room to spare, and the button gives it its width.
        QVERIFY2(option->fontMetrics().horizontalAdvance(option->text()) <= contents.width(), what);
        QVERIFY2(ink.rightmost < qRound((contents.width() - 1) * ratio), what);
        // The mark shows on the dark blue: mostly light inside its square, as a non-text element needs (3:1).
        const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        const Ink markInk = inkIn(picture, inWindow(option, mark, ratio));
        QVERIFY2(support::contrastRatio(markInk.background, QColor(25, 37, 130)) >= 3,
                 QByteArray(optionName) + " mark: " + describe(markInk).toUtf8());
    }
    // The Calculate button's caption on its face.
    auto *go = m_fx.get<QPushButton>("cmdGo");
    const Ink goInk = inkIn(picture, inWindow(go, go->rect().adjusted(6, 6, -6, -6), ratio));
    QVERIFY2(goInk.contrast >= 4.5, qPrintable("cmdGo: " + describe(goInk)));
    const QRect nameText = name->rect().adjusted(4, 4, -4, -4);
    const Ink nameInk = inkIn(picture, inWindow(name, nameText, ratio));
    QVERIFY2(nameInk.background == QColor(255, 255, 255), qPrintable(describe(nameInk)));
    QVERIFY2(near(nameInk.text, QColor(0, 0, 0), 40), qPrintable(describe(nameInk)));

    QTest::mouseClick(m_fx.get<QRadioButton>("Option1_0"), Qt::LeftButton);
    auto *month = m_fx.get<QComboBox>("cmbMon");
    QTRY_VERIFY(month->isVisible());
    picture = main->grab().toImage();
    for (const char *listName : {"cmbDay", "cmbMon", "cmbYear"}) {
        auto *list = m_fx.get<QComboBox>(listName);
        QLineEdit *field = list->lineEdit();
        const Ink ink = inkIn(picture, inWindow(field, field->rect(), ratio));
        const QByteArray what = QByteArray(listName) + ": " + describe(ink).toUtf8();
        QVERIFY2(ink.background == QColor(255, 255, 255), what);
        QVERIFY2(near(ink.text, QColor(0, 0, 0), 40), what);
        QVERIFY2(ink.rightmost < field->width() * ratio - 1, what);
        // The longest item shows whole: the field does not scroll it.
        QString longest;
        for (int i = 0; i < list->count(); ++i)
            if (field->fontMetrics().horizontalAdvance(list->itemText(i)) >
                field->fontMetrics().horizontalAdvance(longest))
                longest = list->itemText(i);
        QVERIFY2(field->fontMetrics().horizontalAdvance(longest) + 2 <= field->width(),
                 QByteArray(listName) + ": " + longest.toUtf8() + " in " + QByteArray::number(field->width()));
    }
}

// clang-format off
void DesktopTest::keptInside_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("inside: where it was") << screen << QRect(100, 120, 390, 250) << QPoint(100, 120);
    QTest::newRow("past the right edge by 20") << screen << QRect(430, 120, 390, 250) << QPoint(410, 120);
    QTest::newRow("past the bottom by 14") << screen << QRect(100, 364, 390, 250) << QPoint(100, 350);
    QTest::newRow("past both") << screen << QRect(500, 500, 390, 250) << QPoint(410, 350);
    QTest::newRow("left of and above the screen") << screen << QRect(-30, -5, 390, 250) << QPoint(0, 0);
    QTest::newRow("below a panel at the top") << QRect(0, 32, 800, 568) << QRect(40, 10, 390, 250) << QPoint(40, 32);
    QTest::newRow("a second screen on the right") << QRect(1920, 0, 800, 600) << QRect(2500, 100, 390, 250) << QPoint(2330, 100);
    QTest::newRow("taller than the screen: its top inside") << QRect(0, 0, 400, 300) << QRect(50, 40, 390, 320) << QPoint(10, 0);
}
// clang-format on

void DesktopTest::keptInside()
{
    QFETCH(QRect, available);
    QFETCH(QRect, frame);
    QTEST(::keptInside(available, frame), "expected");
}

// clang-format off
void DesktopTest::placedInsideScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("offset"); // twips off the main window, as designed
    QTest::newRow("result") << "frmResult" << 150;
    QTest::newRow("reading") << "frmRead" << 300;
    QTest::newRow("compatibility") << "frmCompat" << 450;
    QTest::newRow("about") << "frmAbout" << 150;
}
// clang-format on

// With the main window in the screen's bottom right corner, each window opens as far off it as it can and
// wholly inside; with room, at the designed offset.
void DesktopTest::placedInsideScreen()
{
    QFETCH(QString, window);
    QFETCH(int, offset);
    QVERIFY(m_fx.start());
    frmMain *main = m_fx.window.get();
    const QRect available = main->screen()->availableGeometry();
    for (const bool inCorner : {false, true}) {
        const QPoint at = inCorner ? QPoint(available.right() + 1 - main->frameGeometry().width(),
                                            available.bottom() + 1 - main->frameGeometry().height())
                                   : QPoint(available.x() + 30, available.y() + 30);
        main->move(at);
        QTRY_COMPARE(main->pos(), at);
        Module1.MainLeft = main->x() * 15;
        Module1.MainTop = main->y() * 15;
        Module1.ReadCode = 16;
        Module1.CompatCode = 106;
        const std::unique_ptr<QWidget> shown = support::secondaryWindow(window, main);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QRect frame = shown->frameGeometry();
        QVERIFY2(
            available.contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        if (inCorner) {
            // Moved in just enough: against the right and bottom edges.
            QCOMPARE(frame.right(), available.right());
            QCOMPARE(frame.bottom(), available.bottom());
        } else {
            QCOMPARE(shown->pos(), at + QPoint(offset / 15, offset / 15));
        }
    }
}

// xdg-open may wait for the mail program: closing the about window must neither end it nor leave a message.
void DesktopTest::mailHandOverOutlivesItsWindow()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        QSKIP("xdg-open takes the address on X11 and Wayland only");
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString marker = bin.filePath(QStringLiteral("handed-over"));
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // It also tells whether our own title bars were asked of it: they exist in this program only.
    script.write(
        "#!/bin/sh\nsleep 1\nprintf '%s|%s' \"$1\" \"${QT_WAYLAND_DECORATION-}\" > \"$0.tmp\" && mv \"$0.tmp\" '" +
        marker.toUtf8() + "'\nexit 3\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    QVERIFY(m_fx.start());
    QString address;
    {
        frmAbout about(m_fx.window.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *link = support::child<QLabel>(&about, "Label4");
        address = link->text();
        QTest::mouseClick(link, Qt::LeftButton);
    }
    qputenv("PATH", path);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    QFile handedOver(marker);
    QVERIFY(handedOver.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(handedOver.readAll()), QStringLiteral("mailto:") + address + QLatin1Char('|'));
    QTest::qWait(200);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The surface of a window of 384 x 224 under our bar: 28 pixels on top, one on the other sides.
static const QSizeF kSurface(386, 253);

void DesktopTest::titleBarParts_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("part");
    const int content = int(titlebar::Part::Content), close = int(titlebar::Part::Close),
              bar = int(titlebar::Part::Bar);
    QTest::newRow("the title") << QPointF(60, 14) << bar;
    QTest::newRow("left of the close button") << QPointF(350, 14) << bar;
    QTest::newRow("the close button's centre") << QPointF(371, 14) << close;
    QTest::newRow("the close button's left edge") << QPointF(361, 14) << close;
    QTest::newRow("the right border beside the button") << QPointF(385.5, 14) << bar;
    QTest::newRow("the first row of the window") << QPointF(100, 28) << content;
    QTest::newRow("the window's corner") << QPointF(1, 28) << content;
    QTest::newRow("the left border") << QPointF(0.5, 100) << bar;
    QTest::newRow("the bottom border") << QPointF(200, 252.5) << bar;
    QTest::newRow("the middle of the window") << QPointF(193, 140) << content;
}

void DesktopTest::titleBarParts()
{
    QFETCH(QPointF, point);
    QFETCH(int, part);
    QCOMPARE(int(titlebar::partAt(point, kSurface)), part);
}

// The icon and the title on the left, one button on the right, and nothing between them that could be taken
// for a minimise or maximise button.
void DesktopTest::titleBarDrawsCloseButtonOnly()
{
    QImage surface(kSurface.toSize(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    {
        QPainter painter(&surface);
        titlebar::paint(painter, kSurface, {QStringLiteral("Вестарь"), QIcon(icon), true});
    }
    const QColor background = surface.pixelColor(200, 4);
    QVERIFY(background.alpha() == 255);
    const auto inkColumns = [&](int from, int to) {
        QList<int> columns;
        for (int x = from; x < to; ++x)
            for (int y = 3; y < 25; ++y)
                if (surface.pixelColor(x, y) != background) {
                    columns.append(x);
                    break;
                }
        return columns;
    };
    QVERIFY2(!inkColumns(2, 22).isEmpty(), "no icon");
    QVERIFY2(!inkColumns(28, 100).isEmpty(), "no title");
    QVERIFY2(inkColumns(120, 362).isEmpty(), "something drawn between the title and the close button");
    const QList<int> cross = inkColumns(362, 384);
    QVERIFY2(!cross.isEmpty(), "no close button");
    QVERIFY(cross.first() >= 364 && cross.last() <= 379);
    // The window's own area is left to the window.
    QCOMPARE(surface.pixelColor(193, 140), QColor(Qt::transparent));
}

// On Wayland every window gets our bar: its margins, not Qt's own bar's (3, 30, 3, 3).
void DesktopTest::ownTitleBarOnWayland()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("Qt draws the title bars on Wayland only");
    QCOMPARE(qgetenv("QT_WAYLAND_DECORATION"), QByteArray("vestar"));
    QVERIFY(!environmentForOtherPrograms().contains(QStringLiteral("QT_WAYLAND_DECORATION")));
    QVERIFY(m_fx.start());
    frmAbout about(m_fx.window.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (QWidget *window : {static_cast<QWidget *>(m_fx.window.get()), static_cast<QWidget *>(&about)})
        QTRY_COMPARE(window->windowHandle()->frameMargins(), QMargins(1, 28, 1, 1));
}

int main(int argc, char *argv[])
{
    return support::runSuite<DesktopTest>(argc, argv);
}

#include "tst_desktop.moc"
