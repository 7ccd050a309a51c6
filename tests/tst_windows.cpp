// SPDX-License-Identifier: GPL-3.0-or-later
// The reading, compatibility and about windows, the help menu, and the typical request end to end.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "effects/effects.h"
#include "tests/support.h"
#include "windows/frmAbout.h"
#include "windows/frmCompat.h"
#include "windows/frmMain.h"
#include "windows/frmRead.h"
#include "windows/look.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

using support::child;

namespace {

// The address the build was configured with, straight from CMake: a published build sets its own.
const QString kContactAddress = QStringLiteral(VESTAR_CONTACT_EMAIL);

} // namespace

class MailCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reading_data();
    void reading();
    void readingLook();
    void readingWithoutEntry();
    void textCanBeSelectedAndCopied();
    void compatibility();
    void helpMenuItems();
    void helpItems_data();
    void helpItems();
    void aboutWindow();
    void aboutHover();
    void aboutMailLink();
    void aboutAddressFromKeyboard_data();
    void aboutAddressFromKeyboard();
    void accessibleTrees_data();
    void accessibleTrees();
    void aboutAccessibleTree();
    void messageBoxAccessibleTree();
    void messageBoxFitsItsTitle_data();
    void messageBoxFitsItsTitle();
    void typicalRequest();
    void readingOfEachKind_data();
    void readingOfEachKind();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }
    void openFromMenu(const char *item, const std::function<void(QWidget *)> &inspect);

    support::MainFixture m_fx;
};

void WindowsTest::init()
{
    QVERIFY(m_fx.start());
}

void WindowsTest::cleanup()
{
    m_fx.stop();
}

void WindowsTest::openFromMenu(const char *item, const std::function<void(QWidget *)> &inspect)
{
    support::inspectModal([&] { get<QAction>(item)->trigger(); }, inspect, [](QWidget *window) { window->close(); });
}

// clang-format off
void WindowsTest::reading_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("heading");
    const QStringList help = {"О Числе Судьбы",           "О Вибрации Имени",  "О Числе Желаний Сердца",
                              "О Числе Индивидуальности", "О Числе Выражения", "О Совместимости Чисел"};
    const QStringList helpHeadings = {"ВАША СУДЬБА",
                                      "ЧИСЛОВАЯ ВИБРАЦИЯ ИМЕНИ",
                                      "ПЛАН ГЛАСНЫХ - ЧИСЛО ЖЕЛАНИЙ СЕРДЦА",
                                      "ПЛАН СОГЛАСНЫХ - ВАША ИСТИННАЯ ИНДИВИДУАЛЬНОСТЬ",
                                      "ЧИСЛО ВЫРАЖЕНИЯ",
                                      "КАРТА ЛИЧНОЙ СОВМЕСТИМОСТИ НА ОСНОВЕ ЧИСЕЛ СУДЬБЫ"};
    for (int code = 1; code <= 6; ++code)
        QTest::addRow("%d", code) << code << help[code - 1] << 150 << helpHeadings[code - 1];
    const QStringList kinds = {"О Числе Судьбы ", "О Числе Желаний Сердца ", "О Числе Индивидуальности ",
                               "О Числе Выражения "};
    const QStringList headings = {"ЧИСЛО СУДЬБЫ = ", "ЧИСЛО ЖЕЛАНИЙ СЕРДЦА = ", "ЧИСЛО ИНДИВИДУАЛЬНОСТИ = ",
                                  "ЧИСЛО ВЫРАЖЕНИЯ = "};
    for (int tens = 1; tens <= 4; ++tens)
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("%d", tens * 10 + n) << tens * 10 + n << kinds[tens - 1] + QString::number(n) << 300
                                               << headings[tens - 1] + QString::number(n);
}
// clang-format on

void WindowsTest::reading()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(int, offset);
    QFETCH(QString, heading);
    Module1.ReadCode = static_cast<quint8>(code);
    Module1.MainLeft = 1500;
    Module1.MainTop = 900;
    frmRead window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(window.pos(), support::pixelPoint(1500 + offset, 900 + offset));
    const QString shown = child<QPlainTextEdit>(&window, "txtRead")->toPlainText();
    QVERIFY2(shown.startsWith(heading + "\n\n\t"), qPrintable(shown.left(60)));
    QVERIFY(!shown.contains('\r'));
    const bool fate = code > 10 && code < 20;
    QCOMPARE(child<QWidget>(&window, "cmdCompat")->isVisible(), fate);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(&window, fate ? "cmdCompat" : "cmdBack"));
    QTRY_COMPARE(window.windowTitle(), caption);
    if (!fate)
        return;
    // A Fate reading offers the compatibility of the same Fate Number.
    QString compatibility;
    support::whenModal(
        [&](QWidget *compat) {
            compatibility = child<QPlainTextEdit>(compat, "txtCompat")->toPlainText().section(u'\n', 0, 1);
            compat->close();
        },
        &window);
    QTest::mouseClick(child<QWidget>(&window, "cmdCompat"), Qt::LeftButton);
    QCOMPARE(compatibility, QStringLiteral("ЧИСЛО СУДЬБЫ %1\nСОВМЕСТИМОСТЬ С ЧИСЛАМИ СУДЬБЫ").arg(code - 10));
}

void WindowsTest::readingLook()
{
    Module1.ReadCode = 16;
    frmRead window(m_fx.window.get());
    QCOMPARE(window.size(), QSize(384, 224));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!window.windowIcon().isNull());
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    QCOMPARE(text->geometry(), support::pixelRect(180, 180, 5415, 2475));
    QCOMPARE(child<QWidget>(&window, "cmdBack")->geometry(), support::pixelRect(180, 2820, 1275, 375));
    QCOMPARE(child<QWidget>(&window, "cmdCompat")->geometry(), support::pixelRect(2580, 2820, 3015, 375));
    QCOMPARE(child<QPushButton>(&window, "cmdCompat")->text(), QStringLiteral("Совместимость с другими числами"));
    QCOMPARE(child<QPushButton>(&window, "cmdBack")->text(), QStringLiteral("Назад"));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(support::isArial(text->font()));
    QCOMPARE(text->font().pointSizeF(), 9.0);
    QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 255, 245));
    QVERIFY(!window.findChild<QLabel *>("picBackground")); // the window paints its picture itself
    QImage painted(window.size(), QImage::Format_RGB32);
    window.render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QCOMPARE(painted.pixelColor(0, 0), QColor(25, 37, 130));
    QCOMPARE(painted.pixelColor(0, 217), QColor(Qt::white));
}

// No path of the program asks for a code without an entry any more; such a window still opens safely.
void WindowsTest::readingWithoutEntry()
{
    Module1.ReadCode = 40;
    frmRead window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(child<QPlainTextEdit>(&window, "txtRead")->toPlainText(), QStringLiteral("Vestar\n"));
    QVERIFY(!child<QWidget>(&window, "cmdCompat")->isVisible());
    QTRY_COMPARE(child<IntervalTimer>(&window, "Timer1")->interval(), 0);
    QCOMPARE(window.windowTitle().trimmed(), QString());
}

void WindowsTest::textCanBeSelectedAndCopied()
{
    Module1.ReadCode = 5;
    frmRead window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    const QString shown = text->toPlainText();
    QVERIFY(shown.startsWith("ЧИСЛО ВЫРАЖЕНИЯ\n\n\t"));
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), shown);
}

void WindowsTest::compatibility()
{
    Module1.CompatCode = 106;
    Module1.MainLeft = 1500;
    Module1.MainTop = 900;
    frmCompat window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.objectName(), QStringLiteral("frmCompat"));
    QCOMPARE(window.size(), QSize(384, 224));
    QCOMPARE(window.pos(), support::pixelPoint(1950, 1350));
    auto *text = child<QPlainTextEdit>(&window, "txtCompat");
    QVERIFY(text->toPlainText().startsWith("ЧИСЛО СУДЬБЫ 6\nСОВМЕСТИМОСТЬ С ЧИСЛАМИ СУДЬБЫ\n\n1\t"));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->geometry(), support::pixelRect(180, 180, 5415, 2475));
    QCOMPARE(child<QWidget>(&window, "cmdBack")->geometry(), support::pixelRect(180, 2820, 1215, 375));
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTRY_COMPARE(child<IntervalTimer>(&window, "Timer1")->interval(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Число Судьбы 6 - Совместимость"));
}

void WindowsTest::helpMenuItems()
{
    const QList<QAction *> actions = get<QMenu>("mnuHelp")->actions();
    const QStringList names = {"mnuVibration", "mnuFate",   "mnuHeartWish", "mnuIndivid",
                               "mnuExpress",   "mnuCompat", "mnuAbout"};
    const QStringList captions = {"О Вибрации Имени",
                                  "О Числе Судьбы",
                                  "О Числе Желаний Сердца",
                                  "О Числе Индивидуальности",
                                  "О Числе Выражения",
                                  "О Совместимости Чисел",
                                  "О Программе"};
    QCOMPARE(actions.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->text(), captions[i]);
    }
}

// clang-format off
void WindowsTest::helpItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::newRow("mnuVibration") << "mnuVibration" << "О Вибрации Имени" << "ЧИСЛОВАЯ ВИБРАЦИЯ ИМЕНИ";
    QTest::newRow("mnuFate") << "mnuFate" << "О Числе Судьбы" << "ВАША СУДЬБА";
    QTest::newRow("mnuHeartWish") << "mnuHeartWish" << "О Числе Желаний Сердца" << "ПЛАН ГЛАСНЫХ - ЧИСЛО ЖЕЛАНИЙ СЕРДЦА";
    QTest::newRow("mnuIndivid") << "mnuIndivid" << "О Числе Индивидуальности" << "ПЛАН СОГЛАСНЫХ - ВАША ИСТИННАЯ ИНДИВИДУАЛЬНОСТЬ";
    QTest::newRow("mnuExpress") << "mnuExpress" << "О Числе Выражения" << "ЧИСЛО ВЫРАЖЕНИЯ";
    QTest::newRow("mnuCompat") << "mnuCompat" << "О Совместимости Чисел" << "КАРТА ЛИЧНОЙ СОВМЕСТИМОСТИ НА ОСНОВЕ ЧИСЕЛ СУДЬБЫ";
}
// clang-format on

void WindowsTest::helpItems()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    m_fx.window->move(150, 90);
    auto *pulse = get<IntervalTimer>("Timer2");
    openFromMenu(qPrintable(item), [&](QWidget *window) {
        QCOMPARE(window->objectName(), QStringLiteral("frmRead"));
        QCOMPARE(window->pos(), QPoint(160, 100));
        QVERIFY(child<QPlainTextEdit>(window, "txtRead")->toPlainText().startsWith(heading + "\n\n\t"));
        QVERIFY(!child<QWidget>(window, "cmdCompat")->isVisible());
        QCOMPARE(pulse->interval(), 0);
        QTRY_COMPARE(window->windowTitle(), caption);
    });
    QCOMPARE(pulse->interval(), 0);
}

void WindowsTest::aboutWindow()
{
    m_fx.window->move(111, 77);
    Module1.MainLeft = Module1.MainTop = 0; // the about window goes by where the main window is now
    openFromMenu("mnuAbout", [&](QWidget *window) {
        QCOMPARE(window->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(window->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(window->pos(), QPoint(121, 87));
        QCOMPARE(window->size(), QSize(384, 224));
        auto *text = child<QLabel>(window, "Label1");
        auto *address = child<QLabel>(window, "Label4");
        QCOMPARE(text->text(), QStringLiteral("*****************************\nVestar\nVersion " VESTAR_VERSION "\n"
                                              "Год выпуска: 2026\nРазработчики «Вестаря»\n"
                                              "*****************************"));
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(text->font().pointSizeF(), 15.75);
        QVERIFY(text->wordWrap());
        QVERIFY(text->alignment() & Qt::AlignHCenter);
        QCOMPARE(text->geometry(), support::pixelRect(540, 180, 4575, 2055));
        QCOMPARE(address->geometry(), support::pixelRect(1080, 2220, 3495, 375));
        QCOMPARE(address->text(), kContactAddress);
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(address->cursor().shape(), Qt::BitmapCursor);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(window, "cmdBack"));
        QCOMPARE(get<IntervalTimer>("Timer2")->interval(), 0);
    });
}

void WindowsTest::aboutHover()
{
    frmAbout window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *address = child<QLabel>(&window, "Label4");
    const auto colour = [address] { return address->palette().color(QPalette::WindowText); };
    const auto over = [&window](const char *name) { return child<QWidget>(&window, name)->geometry().center(); };
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QPoint background(370, 205);
    QVERIFY(!window.childAt(background));

    QTest::mouseMove(window.windowHandle(), over("Label4"));
    QTRY_COMPARE(colour(), red);
    QTest::mouseMove(window.windowHandle(), over("Label1"));
    QTest::mouseMove(window.windowHandle(), over("cmdBack"));
    QTest::qWait(20);
    QCOMPARE(colour(), red); // text and button keep it red
    QTest::mouseMove(window.windowHandle(), background);
    QTRY_COMPARE(colour(), blue);
    QTest::mouseMove(window.windowHandle(), over("Label4"));
    QTRY_COMPARE(colour(), red);
}

void WindowsTest::aboutMailLink()
{
    MailCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    frmAbout window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QWidget>(&window, "Label4"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:") + kContactAddress)});
    QVERIFY(window.isVisible()); // nothing else happens in the window
}

// clang-format off
void WindowsTest::aboutAddressFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}
// clang-format on

// Tab reaches the address from "Назад"; it shows a focus mark, and Enter or Space opens it as a click does.
void WindowsTest::aboutAddressFromKeyboard()
{
    QFETCH(int, key);
    MailCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    frmAbout window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *address = child<QLabel>(&window, "Label4");
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(&window, "cmdBack"));
    const QImage unfocused = address->grab().toImage();
    QTest::keyClick(child<QWidget>(&window, "cmdBack"), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), address);
    const QImage focused = address->grab().toImage();
    int markPixels = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (support::contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0)
                ++markPixels;
    QVERIFY2(markPixels >= address->width(), qPrintable(QString::number(markPixels)));

    QTest::keyClick(address, Qt::Key(key));
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:") + kContactAddress)});
    QVERIFY(window.isVisible());
}

// clang-format off
void WindowsTest::accessibleTrees_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("controls"); // object name, then its accessible name
    QTest::newRow("result") << "frmResult" << "Число Судьбы = 6" << QStringList{"lblRes", "Число Судьбы человека, родившегося 6 июня 1965 года, вычисляется сложением цифр \n6 + 6 + 1965 даёт\n6 + 6 + 3 даёт\n6", "lblRes2", "Число Судьбы = 6", "cmdRead", "Прочитать", "cmdBack", "Назад"};
    QTest::newRow("reading") << "frmRead" << "О Числе Судьбы 6" << QStringList{"txtRead", "О Числе Судьбы 6", "cmdCompat", "Совместимость с другими числами", "cmdBack", "Назад"};
    QTest::newRow("compatibility") << "frmCompat" << "Число Судьбы 6 - Совместимость" << QStringList{"txtCompat", "Число Судьбы 6 - Совместимость", "cmdBack", "Назад"};
}
// clang-format on

// The secondary windows as a screen reader finds them, each while its title still slides in: the window and
// its text box named by the whole title, every control by its caption, no image, no carriage return.
void WindowsTest::accessibleTrees()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QStringList, controls);
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));

    bool inspected = false;
    const std::function<void(QWidget *)> inspect = [&](QWidget *shown) {
        if (shown->objectName() != window) {
            // On the way: open the next window from this one.
            const char *next = shown->objectName() == "frmResult" ? "cmdRead" : "cmdCompat";
            support::whenModal(inspect, shown);
            QTest::mouseClick(child<QWidget>(shown, next), Qt::LeftButton);
            shown->close();
            return;
        }
        const QString tree = support::describeTree(shown);
        Module1.AnimStep = 0; // the title slides in once more
        ScrollTitleStep();
        QVERIFY(shown->windowTitle() != title);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), title);
        for (qsizetype i = 0; i + 1 < controls.size(); i += 2) {
            QAccessibleInterface *control = support::accessibleControl(shown, controls[i]);
            QVERIFY2(control, qPrintable(tree));
            QCOMPARE(control->text(QAccessible::Name), controls[i + 1]);
        }
        for (QAccessibleInterface *node : support::accessibleTree(shown)) {
            QVERIFY2(node->role() != QAccessible::Graphic, qPrintable(tree));
            QVERIFY2(!node->text(QAccessible::Name).contains(u'\r'), qPrintable(tree));
        }
        inspected = true;
        shown->close();
    };
    support::whenModal(inspect);
    QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);
    QVERIFY(inspected);
}

// The about window as a screen reader finds it: its title, the text with plain line breaks, the address as a
// control the keyboard reaches, no image.
void WindowsTest::aboutAccessibleTree()
{
    frmAbout window(m_fx.window.get());
    const QString tree = support::describeTree(&window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), QStringLiteral("О программе"));
    QAccessibleInterface *text = support::accessibleControl(&window, "Label1");
    QVERIFY2(text, qPrintable(tree));
    QVERIFY(text->text(QAccessible::Name).startsWith("Vestar\nVersion " VESTAR_VERSION "\n"));
    QAccessibleInterface *address = support::accessibleControl(&window, "Label4");
    QVERIFY2(address, qPrintable(tree));
    QCOMPARE(address->text(QAccessible::Name), kContactAddress);
    QVERIFY(address->state().focusable);
    QVERIFY2(support::accessibleControl(&window, "cmdBack"), qPrintable(tree));
    for (QAccessibleInterface *node : support::accessibleTree(&window)) {
        QVERIFY2(node->role() != QAccessible::Graphic, qPrintable(tree));
        QVERIFY2(!node->text(QAccessible::Name).contains(u'\r'), qPrintable(tree));
    }
}

// A message as a screen reader finds it: the alert named by its title, the message and the OK button, and
// nothing else, not even an empty icon.
void WindowsTest::messageBoxAccessibleTree()
{
    QStringList elements;
    support::whenModal([&](QWidget *box) {
        for (QAccessibleInterface *node : support::accessibleTree(box))
            if (node->role() != QAccessible::Grouping) // the button row
                elements << QStringLiteral("%1 %2").arg(int(node->role())).arg(node->text(QAccessible::Name));
        QCOMPARE(QFontInfo(child<QLabel>(box, "qt_msgbox_label")->font()).family(), QStringLiteral("Liberation Sans"));
        box->close();
    });
    QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);
    QCOMPARE(elements, (QStringList{QStringLiteral("%1 Не хватает данных!").arg(int(QAccessible::AlertMessage)),
                                    QStringLiteral("%1 Ничего не выбрано!").arg(int(QAccessible::StaticText)),
                                    QStringLiteral("%1 OK").arg(int(QAccessible::Button))}));
}

// clang-format off
void WindowsTest::messageBoxFitsItsTitle_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("title");
    QTest::newRow("Не хватает данных!") << -1 << "Не хватает данных!";
    QTest::newRow("Ошибка!") << 2 << "Ошибка!";
}
// clang-format on

// Wide enough for the title in a bold title font beside a title bar's buttons, whatever the message.
void WindowsTest::messageBoxFitsItsTitle()
{
    QFETCH(int, option);
    QFETCH(QString, title);
    if (option >= 0) {
        QTest::mouseClick(get<QRadioButton>(qPrintable(QString("Option1_%1").arg(option))), Qt::LeftButton);
        get<QLineEdit>("txtName")->setText(QStringLiteral("Ая"));
    }
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    int width = 0;
    QString shownTitle;
    support::whenModal([&](QWidget *box) {
        width = box->width();
        shownTitle = box->windowTitle();
        box->close();
    });
    QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);
    QCOMPARE(shownTitle, title);
    // Beside the title: the window menu, three buttons and the margins, six lines of the title font high.
    const int least = titleWidth + 6 * QFontMetrics(titleFont).height();
    QVERIFY2(width >= least,
             qPrintable(QString("%1 for a title of %2, at least %3").arg(width).arg(titleWidth).arg(least)));
}

void WindowsTest::typicalRequest()
{
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));
    m_fx.window->move(100, 80);

    QStringList visited;
    support::whenModal([&](QWidget *result) {
        QCOMPARE(result->objectName(), QStringLiteral("frmResult"));
        QCOMPARE(result->pos(), QPoint(110, 90));
        QTRY_COMPARE(result->windowTitle(), QStringLiteral("Число Судьбы = 6"));
        QVERIFY(child<QLabel>(result, "lblRes")->text().endsWith("\n6 + 6 + 3 >>\n6"));
        support::whenModal(
            [&](QWidget *reading) {
                QCOMPARE(reading->objectName(), QStringLiteral("frmRead"));
                QCOMPARE(reading->pos(), QPoint(120, 100));
                const QString reading16 = child<QPlainTextEdit>(reading, "txtRead")->toPlainText();
                QVERIFY(reading16.startsWith("ЧИСЛО СУДЬБЫ = 6\n\n\t"));
                QVERIFY(reading16.endsWith(" На третий день напоминаете ей о них уже Вы."));
                QTRY_COMPARE(reading->windowTitle(), QStringLiteral("О Числе Судьбы 6"));
                support::whenModal(
                    [&](QWidget *compat) {
                        QCOMPARE(compat->objectName(), QStringLiteral("frmCompat"));
                        QCOMPARE(compat->pos(), QPoint(130, 110));
                        const QString compat106 = child<QPlainTextEdit>(compat, "txtCompat")->toPlainText();
                        QVERIFY(compat106.startsWith("ЧИСЛО СУДЬБЫ 6\nСОВМЕСТИМОСТЬ С ЧИСЛАМИ СУДЬБЫ\n\n1\t"));
                        QVERIFY(compat106.contains("\n\n1\tЕдиница уходит в семь утра, не заметив бутерброда"));
                        QTRY_COMPARE(compat->windowTitle(), QStringLiteral("Число Судьбы 6 - Совместимость"));
                        visited << compat->objectName();
                        QTest::mouseClick(child<QWidget>(compat, "cmdBack"), Qt::LeftButton);
                    },
                    reading);
                QTest::mouseClick(child<QWidget>(reading, "cmdCompat"), Qt::LeftButton);
                QCOMPARE(QApplication::activeModalWidget(), reading);
                visited << reading->objectName();
                QTest::mouseClick(child<QWidget>(reading, "cmdBack"), Qt::LeftButton);
            },
            result);
        QTest::mouseClick(child<QWidget>(result, "cmdRead"), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), result);
        visited << result->objectName();
        QTest::mouseClick(child<QWidget>(result, "cmdBack"), Qt::LeftButton);
    });
    QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);
    QCOMPARE(visited, (QStringList{"frmCompat", "frmRead", "frmResult"}));
    QVERIFY(!QApplication::activeModalWidget());
}

// The whole path for each kind of number: the input, "Вычислить!", "Прочитать", and the reading it ends in.
// clang-format off
void WindowsTest::readingOfEachKind_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("input"); // a name, or a date as day, month and year
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Fate, 6 June 1965") << 0 << "6 июня 1965" << "О Числе Судьбы 6" << "ЧИСЛО СУДЬБЫ = 6";
    QTest::newRow("Heart, Анна Петрова") << 1 << "Анна Петрова" << "О Числе Желаний Сердца 7" << "ЧИСЛО ЖЕЛАНИЙ СЕРДЦА = 7";
    QTest::newRow("Individuality, Анна Морозова") << 2 << "Анна Морозова" << "О Числе Индивидуальности 2" << "ЧИСЛО ИНДИВИДУАЛЬНОСТИ = 2";
    QTest::newRow("Expression, Иван Жуков") << 3 << "Иван Жуков" << "О Числе Выражения 8" << "ЧИСЛО ВЫРАЖЕНИЯ = 8";
}
// clang-format on

void WindowsTest::readingOfEachKind()
{
    QFETCH(int, option);
    QFETCH(QString, input);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QTest::mouseClick(get<QRadioButton>(qPrintable(QString("Option1_%1").arg(option))), Qt::LeftButton);
    if (option == 0) {
        const QStringList date = input.split(' ');
        QVERIFY(support::pick(get<QComboBox>("cmbDay"), date[0]));
        QVERIFY(support::pick(get<QComboBox>("cmbMon"), date[1]));
        QVERIFY(support::pick(get<QComboBox>("cmbYear"), date[2]));
    } else {
        support::typeText(get<QLineEdit>("txtName"), input);
    }

    QString shown;
    QString shownTitle;
    bool compatOffered = false;
    support::whenModal([&](QWidget *result) {
        support::whenModal(
            [&](QWidget *reading) {
                shown = child<QPlainTextEdit>(reading, "txtRead")->toPlainText();
                compatOffered = child<QWidget>(reading, "cmdCompat")->isVisible();
                QTRY_COMPARE_WITH_TIMEOUT(reading->windowTitle(), title, 3000);
                shownTitle = reading->windowTitle();
                QTest::mouseClick(child<QWidget>(reading, "cmdBack"), Qt::LeftButton);
            },
            result);
        QTest::mouseClick(child<QWidget>(result, "cmdRead"), Qt::LeftButton);
        QTest::mouseClick(child<QWidget>(result, "cmdBack"), Qt::LeftButton);
    });
    QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);

    QCOMPARE(shownTitle, title);
    QVERIFY2(shown.startsWith(heading + "\n\n"), qPrintable(shown.left(40)));
    QVERIFY2(shown.size() > 2000, qPrintable(QString::number(shown.size())));
    QCOMPARE(compatOffered, option == 0);
}

int main(int argc, char *argv[])
{
    return support::runSuite<WindowsTest>(argc, argv);
}

#include "tst_windows.moc"
