// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: layout, start-up, the option buttons, the name filter and the date lists.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "tests/support.h"
#include "windows/frmMain.h"
#include "windows/look.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using support::child;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void coloursAndFonts();
    void centredOnScreen();
    void centredFramePosition_data();
    void centredFramePosition();
    void accessibleTree();
    void accessibleNameIsWholeTitleAtOnce();
    void helpMenuFromKeyboard();
    void optionFocusMarkShowsOnDarkBlue();
    void menusUseWindowsFamily();
    void tabOrder();
    void dateListsContents();
    void optionSwitching();
    void optionRestartsOnlyStoppedPulse();
    void keyFilter_data();
    void keyFilter();
    void keysThatAreNotCharacters();
    void pastedTextIsNotFiltered();
    void inputMethodTextIsFiltered();
    void pickingDateItems();
    void typingIntoDateListsChangesNothing();
    void russianStandardTexts();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }

    support::MainFixture m_fx;
};

void MainWindowTest::init()
{
    QVERIFY(m_fx.start());
}

void MainWindowTest::cleanup()
{
    m_fx.stop();
}

void MainWindowTest::startState()
{
    QCOMPARE(m_fx.window->objectName(), QStringLiteral("frmMain"));
    QTRY_COMPARE(get<IntervalTimer>("Timer1")->interval(), 0); // the scroll has ended
    QCOMPARE(m_fx.window->windowTitle(), QStringLiteral("Вестарь"));
    QCOMPARE(get<IntervalTimer>("Timer2")->interval(), 10);
    QCOMPARE(m_fx.window->centralWidget()->size(), QSize(384, 205));
    QCOMPARE(m_fx.window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
             Qt::WindowFlags());
    QCOMPARE(m_fx.window->windowIcon().availableSizes(),
             QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}}));

    for (const char *shown : {"fraMain", "Option1_0", "Option1_1", "Option1_2", "Option1_3", "cmdGo", "lblFR"})
        QVERIFY2(get<QWidget>(shown)->isVisible(), shown);
    for (const char *hidden : {"txtName", "cmbDay", "cmbMon", "cmbYear", "lblBirthDay", "lblName"})
        QVERIFY2(!get<QWidget>(hidden)->isVisible(), hidden);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!get<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(i)))->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));

    const std::vector<std::pair<const char *, QString>> captions = {
        {"Option1_0", "Число Судьбы"},
        {"Option1_1", "Число Желаний Сердца"},
        {"Option1_2", "Число Индивидуальности"},
        {"Option1_3", "Число Выражения"},
        {"cmdGo", "Вычислить!"},
    };
    for (const auto &[name, caption] : captions)
        QCOMPARE(get<QAbstractButton>(name)->text(), caption);
    QCOMPARE(get<QLabel>("lblFR")->text(), QStringLiteral("Что бы Вы хотели узнать?"));
    QCOMPARE(get<QLabel>("lblBirthDay")->text(), QStringLiteral("Выберите свой день рождения:"));
    QCOMPARE(get<QLabel>("lblName")->text(),
             QStringLiteral("Введите, пожалуйста, Ваше имя и фамилию (только русские буквы!):"));
    QCOMPARE(get<QLineEdit>("txtName")->text(), QString());
    QCOMPARE(get<QLineEdit>("txtName")->maxLength(), 32767); // no limit of ours
    auto *help = get<QMenu>("mnuHelp");
    QVERIFY(help);
    QCOMPARE(help->title(), QStringLiteral("&Помощь")); // shown as "Помощь", Alt+П opens it
    QVERIFY(m_fx.window->menuBar()->actions().contains(help->menuAction()));

    QCOMPARE(Module1.DayDigit + Module1.MonthDigit + Module1.YearDigit, 0);
    QVERIFY(Module1.DayText.isEmpty() && Module1.MonthText.isEmpty() && Module1.YearText.isEmpty());
    QCOMPARE(Module1.PulseLabel.data(), get<QLabel>("lblFR"));
}

// clang-format off
void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("fraMain") << "fraMain" << QRect(240, 1140, 5295, 1680);
    QTest::newRow("Option1_0") << "Option1_0" << QRect(180, 240, 2295, 375);
    QTest::newRow("Option1_1") << "Option1_1" << QRect(180, 540, 2295, 375);
    QTest::newRow("Option1_2") << "Option1_2" << QRect(180, 840, 2295, 375);
    QTest::newRow("Option1_3") << "Option1_3" << QRect(180, 1140, 2295, 375);
    QTest::newRow("cmdGo") << "cmdGo" << QRect(3120, 600, 1815, 555);
    QTest::newRow("lblFR") << "lblFR" << QRect(180, 0, 2235, 255);
    QTest::newRow("txtName") << "txtName" << QRect(240, 480, 5295, 375);
    QTest::newRow("cmbDay") << "cmbDay" << QRect(1260, 480, 855, 360);
    QTest::newRow("cmbMon") << "cmbMon" << QRect(2220, 480, 1215, 360);
    QTest::newRow("cmbYear") << "cmbYear" << QRect(3540, 480, 855, 360);
    QTest::newRow("lblBirthDay") << "lblBirthDay" << QRect(1620, 180, 2535, 255);
    QTest::newRow("lblName") << "lblName" << QRect(240, 180, 5295, 255);
}
// clang-format on

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QWidget *widget = get<QWidget>(qPrintable(name));
    QVERIFY(widget);
    const QRect g = widget->geometry();
    QCOMPARE(QRect(g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15), twips); // 15 twips to the pixel
    const bool inFrame = name.startsWith("Option1") || name == "cmdGo" || name == "lblFR";
    QCOMPARE(widget->parentWidget(), inFrame ? get<QWidget>("fraMain") : m_fx.window->centralWidget());
}

void MainWindowTest::coloursAndFonts()
{
    const QColor darkBlue(25, 37, 130);
    const QColor lightBlue(180, 215, 255);
    QCOMPARE(m_fx.window->centralWidget()->palette().color(QPalette::Window), darkBlue);
    QCOMPARE(get<QWidget>("fraMain")->palette().color(QPalette::Window), darkBlue);
    QCOMPARE(get<QWidget>("lblFR")->palette().color(QPalette::Window), darkBlue);
    QVERIFY(get<QWidget>("lblFR")->autoFillBackground());
    for (const char *name : {"Option1_0", "Option1_1", "Option1_2", "Option1_3"}) {
        QCOMPARE(get<QWidget>(name)->palette().color(QPalette::Window), darkBlue);
        QCOMPARE(get<QWidget>(name)->palette().color(QPalette::WindowText), lightBlue);
    }
    for (const char *name : {"fraMain", "lblName", "lblBirthDay"})
        QCOMPARE(get<QWidget>(name)->palette().color(QPalette::WindowText), lightBlue);
    QVERIFY(!get<QWidget>("lblName")->autoFillBackground());
    QVERIFY(!get<QWidget>("lblBirthDay")->autoFillBackground());

    for (const char *name : {"txtName", "cmbDay", "cmbMon", "cmbYear"}) {
        QVERIFY(support::isArial(get<QWidget>(name)->font()));
        QCOMPARE(get<QWidget>(name)->font().pointSizeF(), 9.75);
    }
    QVERIFY(support::isArial(get<QWidget>("cmdGo")->font()));
    QCOMPARE(get<QWidget>("cmdGo")->font().pointSizeF(), 8.0);
    QCOMPARE(QFontInfo(get<QWidget>("lblName")->font()).family(), QStringLiteral("Liberation Sans"));

    // Every caption fits the size it is given; the long name prompt to within a pixel.
    for (const char *name : {"lblFR", "lblBirthDay", "lblName"}) {
        const auto *label = get<QLabel>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width() + 1, name);
    }
}

// The frame, title bar included, is centred once the window system has framed the window.
void MainWindowTest::centredOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_VERIFY(qAbs(m_fx.window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QTRY_VERIFY(qAbs(m_fx.window->frameGeometry().center().y() - screen.center().y()) <= 1);
}

// clang-format off
void MainWindowTest::centredFramePosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("1024 x 768, frame without decoration") << QRect(0, 0, 1024, 768) << QSize(384, 226) << QPoint(320, 271);
    QTest::newRow("1024 x 768, 22 px title bar and 1 px border") << QRect(0, 0, 1024, 768) << QSize(386, 249) << QPoint(319, 260);
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1024) << QSize(386, 249) << QPoint(2367, 388);
}
// clang-format on

void MainWindowTest::centredFramePosition()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, frame);
    QTEST(::centredFramePosition(screen, frame), "position");
}

// What a screen reader finds in the main window: every control named, the date lists named by their purpose
// whatever they show, no line break with a carriage return.
void MainWindowTest::accessibleTree()
{
    QWidget *window = m_fx.window.get();
    const auto named = [window](const char *name) { return support::accessibleControl(window, name); };
    const QString tree = support::describeTree(window);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Вестарь"));

    const std::vector<std::tuple<const char *, QAccessible::Role, QString>> controls = {
        {"fraMain", QAccessible::Grouping, "Что бы Вы хотели узнать?"},
        {"Option1_0", QAccessible::RadioButton, "Число Судьбы"},
        {"Option1_1", QAccessible::RadioButton, "Число Желаний Сердца"},
        {"Option1_2", QAccessible::RadioButton, "Число Индивидуальности"},
        {"Option1_3", QAccessible::RadioButton, "Число Выражения"},
        {"cmdGo", QAccessible::Button, "Вычислить!"},
        {"txtName", QAccessible::EditableText, "Имя и фамилия"},
        {"lblName", QAccessible::StaticText, "Введите, пожалуйста, Ваше имя и фамилию (только русские буквы!):"},
        {"lblBirthDay", QAccessible::StaticText, "Выберите свой день рождения:"},
        {"lblFR", QAccessible::StaticText, "Что бы Вы хотели узнать?"},
    };
    for (const auto &[name, role, text] : controls) {
        QAccessibleInterface *control = named(name);
        QVERIFY2(control, qPrintable(tree));
        QCOMPARE(control->role(), role);
        QCOMPARE(control->text(QAccessible::Name), text);
    }
    // The prompt is also the name field's label.
    bool labelled = false;
    for (const auto &[label, relation] : named("txtName")->relations(QAccessible::Label))
        labelled = labelled || label->object() == get<QLabel>("lblName");
    QVERIFY(labelled);

    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
    const std::vector<std::pair<const char *, QString>> lists = {
        {"cmbDay", "День"}, {"cmbMon", "Месяц"}, {"cmbYear", "Год"}};
    for (const auto &[name, purpose] : lists) {
        QAccessibleInterface *list = named(name);
        QVERIFY2(list, qPrintable(tree));
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), purpose);
    }
    QCOMPARE(named("cmbDay")->text(QAccessible::Value), QStringLiteral("6"));

    QAccessibleInterface *menuBar = nullptr;
    for (QAccessibleInterface *node : support::accessibleTree(window)) {
        QVERIFY2(!node->text(QAccessible::Name).contains(u'\r'), qPrintable(node->text(QAccessible::Name)));
        if (node->role() == QAccessible::MenuBar)
            menuBar = node;
    }
    QVERIFY(menuBar);
    QCOMPARE(menuBar->childCount(), 1);
    QCOMPARE(menuBar->child(0)->text(QAccessible::Name), QStringLiteral("Помощь"));
}

// The title slides in over a third of a second; the name a screen reader reads is whole from the start.
void MainWindowTest::accessibleNameIsWholeTitleAtOnce()
{
    m_fx.stop();
    m_fx.create();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(m_fx.window.get());
    QVERIFY(m_fx.window->windowTitle().trimmed().isEmpty());
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Вестарь"));
    m_fx.window->show();
    QTRY_COMPARE(m_fx.window->windowTitle(), QStringLiteral("Вестарь"));
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Вестарь"));
}

void MainWindowTest::helpMenuFromKeyboard()
{
    auto *help = get<QMenu>("mnuHelp");
    QVERIFY(QTest::qWaitForWindowActive(m_fx.window.get()));
    QTest::keyClick(get<QWidget>("cmdGo"), Qt::Key_F10);
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());

    QCOMPARE(QKeySequence::mnemonic(help->title()), QKeySequence(Qt::ALT | Qt::Key(u'П')));
}

// Reached with Tab, an option button shows a focus mark that stands out at least 3:1 from the dark blue it is
// drawn on (the base style's own mark, tinted for a light background, hardly does).
void MainWindowTest::optionFocusMarkShowsOnDarkBlue()
{
    QVERIFY(QTest::qWaitForWindowActive(m_fx.window.get()));
    auto *option = get<QRadioButton>("Option1_0");
    const QImage unfocused = option->grab().toImage();
    get<QWidget>("cmdGo")->setFocus();
    QTest::keyClick(get<QWidget>("cmdGo"), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), option);
    const QImage focused = option->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    int standingOut = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (support::contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0)
                ++standingOut;
    const int textWidth = option->fontMetrics().horizontalAdvance(option->text());
    QVERIFY2(standingOut >= textWidth * 2, qPrintable(QString::number(standingOut)));
}

// The menus are in the windows' Arial, not in the desktop's own family.
void MainWindowTest::menusUseWindowsFamily()
{
    QCOMPARE(QFontInfo(get<QMenu>("mnuHelp")->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(m_fx.window->menuBar()->font()).family(), QStringLiteral("Liberation Sans"));
    QMenu contextMenu; // as the name field's own menu is
    QCOMPARE(QFontInfo(contextMenu.font()).family(), QStringLiteral("Liberation Sans"));
}

// The focusable controls in the chain from "Вычислить!": Tab goes through the date lists from year to day.
void MainWindowTest::tabOrder()
{
    const QStringList expected = {"cmdGo",     "txtName",   "cmbYear",   "cmbMon",   "cmbDay",
                                  "Option1_0", "Option1_1", "Option1_2", "Option1_3"};
    QStringList chain;
    QWidget *w = get<QWidget>("cmdGo");
    do {
        if (expected.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != get<QWidget>("cmdGo"));
    QCOMPARE(chain, expected);
}

void MainWindowTest::dateListsContents()
{
    auto *year = get<QComboBox>("cmbYear");
    QCOMPARE(year->count(), 111);
    QCOMPARE(year->itemText(0), QStringLiteral("1900"));
    QCOMPARE(year->itemText(110), QStringLiteral("2010"));
    QCOMPARE(year->itemText(65), QStringLiteral("1965"));
    auto *month = get<QComboBox>("cmbMon");
    QCOMPARE(month->count(), 12);
    const QStringList months = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(month->itemText(i), months[i]);
    auto *day = get<QComboBox>("cmbDay");
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->itemText(30), QStringLiteral("31"));
    const std::vector<std::pair<QComboBox *, QString>> prompts = {{day, "День"}, {month, "Месяц"}, {year, "Год"}};
    for (const auto &[list, prompt] : prompts) {
        QVERIFY(list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), prompt);
    }
}

void MainWindowTest::optionSwitching()
{
    auto *expression = get<QRadioButton>("Option1_3");
    auto *fate = get<QRadioButton>("Option1_0");
    auto *name = get<QLineEdit>("txtName");

    QTest::mouseClick(expression, Qt::LeftButton);
    QVERIFY(name->isVisible() && get<QWidget>("lblName")->isVisible());
    for (const char *hidden : {"cmbDay", "cmbMon", "cmbYear", "lblBirthDay"})
        QVERIFY2(!get<QWidget>(hidden)->isVisible(), hidden);
    QTRY_COMPARE(QApplication::focusWidget(), name);
    QCOMPARE(Module1.PulseLabel.data(), get<QLabel>("lblName"));
    support::typeText(name, QStringLiteral("Иван"));

    QTest::mouseClick(fate, Qt::LeftButton);
    QVERIFY(!name->isVisible() && !get<QWidget>("lblName")->isVisible());
    for (const char *shown : {"cmbDay", "cmbMon", "cmbYear", "lblBirthDay"})
        QVERIFY2(get<QWidget>(shown)->isVisible(), shown);
    QCOMPARE(Module1.PulseLabel.data(), get<QLabel>("lblBirthDay"));
    QCOMPARE(name->text(), QStringLiteral("Иван")); // kept in the hidden field

    for (const char *option : {"Option1_1", "Option1_2"}) {
        QTest::mouseClick(get<QRadioButton>(option), Qt::LeftButton);
        QVERIFY(name->isVisible());
        QVERIFY(!get<QWidget>("cmbYear")->isVisible());
        QCOMPARE(Module1.PulseLabel.data(), get<QLabel>("lblName"));
        QTest::mouseClick(fate, Qt::LeftButton);
        QVERIFY(!name->isVisible());
    }
}

void MainWindowTest::optionRestartsOnlyStoppedPulse()
{
    auto *pulse = get<IntervalTimer>("Timer2");
    pulse->setInterval(0);
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    QCOMPARE(pulse->interval(), 10);
    pulse->setInterval(20);
    QTest::mouseClick(get<QRadioButton>("Option1_2"), Qt::LeftButton);
    QCOMPARE(pulse->interval(), 20);
    pulse->setInterval(0);
    QTest::mouseClick(get<QRadioButton>("Option1_1"), Qt::LeftButton);
    QCOMPARE(pulse->interval(), 10);
}

// clang-format off
void MainWindowTest::keyFilter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Cyrillic lowercase") << "ж" << true;
    QTest::newRow("Cyrillic uppercase") << "Я" << true;
    QTest::newRow("Ё") << "Ё" << true;
    QTest::newRow("ё") << "ё" << true;
    QTest::newRow("space") << " " << true;
    QTest::newRow("Latin") << "a" << false;
    QTest::newRow("Latin uppercase") << "Q" << false;
    QTest::newRow("digit") << "7" << false;
    QTest::newRow("hyphen") << "-" << false;
    QTest::newRow("Ukrainian і") << "і" << false;
    QTest::newRow("Ukrainian ї") << "Ї" << false;
    QTest::newRow("Ukrainian є") << "є" << false;
    QTest::newRow("Ukrainian ґ") << "ґ" << false;
    QTest::newRow("Belarusian ў") << "ў" << false;
    QTest::newRow("emoji, one key of two UTF-16 units") << "😀" << false;
    QTest::newRow("combining acute") << "\u0301" << false;
    QTest::newRow("right-to-left mark") << "\u200f" << false;
    QTest::newRow("no-break space") << "\u00a0" << false;
}
// clang-format on

void MainWindowTest::keyFilter()
{
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
    auto *name = get<QLineEdit>("txtName");
    support::typeText(name, QStringLiteral("Ан"));

    auto message = accepted ? nullptr : support::answerMessage();
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, key, Qt::NoModifier); // one key, as the keyboard sends it
    if (accepted) {
        QCOMPARE(name->text(), QStringLiteral("Ан") + key);
        QVERIFY(!QApplication::activeModalWidget());
    } else {
        QTRY_VERIFY(message->seen);
        QCOMPARE(message->text, QStringLiteral("Смените раскладку клавиатуры!"));
        QCOMPARE(message->title, QStringLiteral("Ошибка!"));
        QCOMPARE(name->text(), QStringLiteral("Ан"));
    }
}

void MainWindowTest::keysThatAreNotCharacters()
{
    QTest::mouseClick(get<QRadioButton>("Option1_1"), Qt::LeftButton);
    auto *name = get<QLineEdit>("txtName");
    support::typeText(name, QStringLiteral("Анна"));
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QStringLiteral("Анн"));
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(name->text(), QStringLiteral("Ан"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(name->selectedText(), QStringLiteral("Ан"));
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QString());
    QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowTest::pastedTextIsNotFiltered()
{
    QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
    auto *name = get<QLineEdit>("txtName");
    QGuiApplication::clipboard()->setText(QStringLiteral("Ivan 2"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Ivan 2"));
    QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowTest::inputMethodTextIsFiltered()
{
    QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
    auto *name = get<QLineEdit>("txtName");

    QInputMethodEvent good;
    good.setCommitString(QStringLiteral("Ёж"));
    QCoreApplication::sendEvent(name, &good);
    QCOMPARE(name->text(), QStringLiteral("Ёж"));

    auto message = support::answerMessage();
    QInputMethodEvent mixed;
    mixed.setCommitString(QStringLiteral("иk"));
    QCoreApplication::sendEvent(name, &mixed);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, QStringLiteral("Смените раскладку клавиатуры!"));
    QCOMPARE(name->text(), QStringLiteral("Ёжи"));
}

void MainWindowTest::pickingDateItems()
{
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    auto *day = get<QComboBox>("cmbDay");
    auto *month = get<QComboBox>("cmbMon");
    auto *year = get<QComboBox>("cmbYear");

    QVERIFY(support::pick(day, QStringLiteral("29")));
    QCOMPARE(Module1.DayText, QStringLiteral("29"));
    QCOMPARE(Module1.DayDigit, 2);
    QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));
    QVERIFY(support::pick(month, QStringLiteral("октября")));
    QCOMPARE(Module1.MonthText, QStringLiteral("октября"));
    QCOMPARE(Module1.MonthDigit, 1);
    QVERIFY(support::pick(year, QStringLiteral("1999")));
    QCOMPARE(Module1.YearText, QStringLiteral("1999"));
    QCOMPARE(Module1.YearDigit, 1);
    QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));

    // A second day replaces only the day.
    QVERIFY(support::pick(day, QStringLiteral("5")));
    QCOMPARE(Module1.DayText, QStringLiteral("5"));
    QCOMPARE(Module1.DayDigit, 5);
    QCOMPARE(Module1.MonthText, QStringLiteral("октября"));
    QCOMPARE(Module1.YearDigit, 1);

    // Picking with the keyboard counts too, and leaves the focus in the list.
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Down);
    QCOMPARE(Module1.MonthText, QStringLiteral("ноября"));
    QCOMPARE(Module1.MonthDigit, 2);
    QCOMPARE(QApplication::focusWidget(), month);
}

// Text that is no item changes nothing, on Enter or when the focus leaves the list, which then shows its
// prompt again; an item's text picks that item (the result tests show which).
void MainWindowTest::typingIntoDateListsChangesNothing()
{
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    auto *year = get<QComboBox>("cmbYear");
    year->setFocus();
    year->lineEdit()->selectAll();
    QTest::keyClicks(year->lineEdit(), QStringLiteral("1865"));
    QTest::keyClick(year->lineEdit(), Qt::Key_Return);
    QCOMPARE(year->currentText(), QStringLiteral("1865"));
    QCOMPARE(QApplication::focusWidget(), year);
    get<QWidget>("cmdGo")->setFocus();
    QCOMPARE(year->currentText(), QStringLiteral("Год"));
    QCOMPARE(year->currentIndex(), -1);
    QCOMPARE(year->count(), 111);
    QVERIFY(Module1.YearText.isEmpty());
    QCOMPARE(Module1.YearDigit, 0);

    year->setFocus();
    year->lineEdit()->selectAll();
    QTest::keyClicks(year->lineEdit(), QStringLiteral("1965"));
    QTest::keyClick(year->lineEdit(), Qt::Key_Return);
    QCOMPARE(year->currentIndex(), 65);
    QCOMPARE(Module1.YearText, QStringLiteral("1965"));
    QCOMPARE(Module1.YearDigit, 3);
    QCOMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));
}

// The name field's own menu, as a right click opens it, in Russian.
void MainWindowTest::russianStandardTexts()
{
    const std::unique_ptr<QMenu> menu(get<QLineEdit>("txtName")->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text().section(u'\t', 0, 0);
    QVERIFY2(captions.contains(QStringLiteral("&Копировать")) && captions.contains(QStringLiteral("В&ставить")),
             qPrintable(captions.join(u' ')));
}

int main(int argc, char *argv[])
{
    return support::runSuite<MainWindowTest>(argc, argv);
}

#include "tst_frmMain.moc"
