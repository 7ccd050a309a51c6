// SPDX-License-Identifier: GPL-3.0-or-later
// "Вычислить!": its checks and messages, and the result window it opens.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "tests/support.h"
#include "windows/FittedLabel.h"
#include "windows/frmMain.h"
#include "windows/look.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

using support::child;

class ResultTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messages_data();
    void messages();
    void results_data();
    void results();
    void resultWindowLook();
    void enterCalculates_data();
    void enterCalculates();
    void explanationFitsAboveCaption_data();
    void explanationFitsAboveCaption();
    void explanationContrast_data();
    void explanationContrast();
    void closingDiscardsAndReopeningRebuilds();
    void displacedMainTitleIsFinished();
    void badNames_data();
    void badNames();
    void typedDateTextIsNotShown_data();
    void typedDateTextIsNotShown();
    void typedDateTextWithoutPick_data();
    void typedDateTextWithoutPick();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }
    void fillIn(int option, const QString &name, const QString &day, const QString &month, const QString &year);
    // Clicks "Вычислить!" and hands the window it opens to `inspect`, then closes it with "Назад".
    void calculateAndInspect(const std::function<void(QWidget *)> &inspect);
    // Types into a date list's field, which then has the focus.
    void typeIntoList(QComboBox *list, const QString &text);

    support::MainFixture m_fx;
};

void ResultTest::init()
{
    QVERIFY(m_fx.start());
}

void ResultTest::cleanup()
{
    m_fx.stop();
}

void ResultTest::fillIn(int option, const QString &name, const QString &day, const QString &month, const QString &year)
{
    if (option >= 0)
        QTest::mouseClick(get<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(option))), Qt::LeftButton);
    if (option == 0) {
        const std::vector<std::pair<const char *, QString>> parts = {
            {"cmbDay", day}, {"cmbMon", month}, {"cmbYear", year}};
        for (const auto &[list, text] : parts)
            if (!text.isEmpty())
                QVERIFY(support::pick(get<QComboBox>(list), text));
    } else if (option > 0) {
        get<QLineEdit>("txtName")->setText(name); // as if pasted
    }
}

void ResultTest::calculateAndInspect(const std::function<void(QWidget *)> &inspect)
{
    support::inspectModal(
        [this] { QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton); }, inspect,
        [](QWidget *result) { QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton); });
}

// clang-format off
void ResultTest::messages_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("interval");

    const QString missing = QStringLiteral("Не хватает данных!");
    const QString error = QStringLiteral("Ошибка!");
    QTest::newRow("nothing selected") << -1 << "" << "" << "" << "" << "Ничего не выбрано!" << missing << 20;
    QTest::newRow("no date") << 0 << "" << "" << "" << "" << "Неполная дата рождения!" << missing << 10;
    QTest::newRow("no year") << 0 << "" << "6" << "июня" << "" << "Неполная дата рождения!" << missing << 10;
    QTest::newRow("no month") << 0 << "" << "6" << "" << "1965" << "Неполная дата рождения!" << missing << 10;
    QTest::newRow("no day") << 0 << "" << "" << "июня" << "1965" << "Неполная дата рождения!" << missing << 10;
    for (int option = 1; option <= 3; ++option) {
        QTest::addRow("empty name, option %d", option) << option << "" << "" << "" << "" << "А где имя то?" << missing << 10;
        QTest::addRow("255 characters, option %d", option) << option << QString(255, u'а') << "" << "" << "" << "Слишком длинное имя!" << error << 10;
    }
    QTest::newRow("no vowel") << 1 << "Бр" << "" << "" << "" << "Ни одной гласной!?" << error << 10;
    QTest::newRow("no consonant") << 2 << "Ая" << "" << "" << "" << "Ни одной согласной!?" << error << 10;
    QTest::newRow("spaces only") << 3 << " " << "" << "" << "" << "Ни одной русской буквы!?" << error << 10;
    QTest::newRow("Latin only") << 3 << "Ivan" << "" << "" << "" << "Ни одной русской буквы!?" << error << 10;
}
// clang-format on

void ResultTest::messages()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    fillIn(option, name, day, month, year);
    m_fx.window->move(130, 70);

    auto *pulse = get<IntervalTimer>("Timer2");
    int intervalDuringMessage = -1;
    support::whenModal([&](QWidget *modal) {
        intervalDuringMessage = pulse->interval();
        Q_UNUSED(modal);
    });
    auto message = support::answerMessage();
    QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
    QVERIFY(message->seen);
    QTEST(message->text, "message");
    QTEST(message->title, "title");
    QCOMPARE(intervalDuringMessage, 0); // stopped while the message shows
    QTEST(pulse->interval(), "interval");
    QVERIFY(!QApplication::activeModalWidget()); // no result window
    QCOMPARE(Module1.MainLeft, 130 * 15);
    QCOMPARE(Module1.MainTop, 70 * 15);
    QCOMPARE(Module1.ReadCode, 0);
}

// clang-format off
void ResultTest::results_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("reading"); // the first line of the reading "Прочитать" opens

    QTest::newRow("Fate, 6 June 1965") << 0 << "" << "6" << "июня" << "1965" << "Число Судьбы = 6" << QStringList{"Число Судьбы человека, родившегося 6 июня 1965 года, вычисляется сложением цифр ", "6 + 6 + 1965 >>", "6 + 6 + 3 >>", "6"} << "ЧИСЛО СУДЬБЫ = 6";
    QTest::newRow("Fate, 29 December 1999") << 0 << "" << "29" << "декабря" << "1999" << "Число Судьбы = 6" << QStringList{"Число Судьбы человека, родившегося 29 декабря 1999 года, вычисляется сложением цифр ", "29 + 3 + 1999 >>", "2 + 3 + 1 >>", "6"} << "ЧИСЛО СУДЬБЫ = 6";
    const QString rule = QStringLiteral("чисел, соответствующих");
    QTest::newRow("Expression, Иван Петров") << 3 << "Иван Петров" << "" << "" << "" << "Число Выражения = 1" << QStringList{"Число Выражения вычисляется сложением " + rule + " всем буквам имени, в данном случае:", "Иван Петров >>", "иван петров >>", "1316862973 >>", "1"} << "ЧИСЛО ВЫРАЖЕНИЯ = 1";
    QTest::newRow("Heart's Desire, Иван Петров") << 1 << "Иван Петров" << "" << "" << "" << "Число Желаний Сердца = 6" << QStringList{"Число Желаний Сердца вычисляется сложением " + rule + " гласным буквам имени, в данном случае:", "Иван Петров >>", "иаео >>", "1167 >>", "6"} << "ЧИСЛО ЖЕЛАНИЙ СЕРДЦА = 6";
    QTest::newRow("Individuality, Иван Петров") << 2 << "Иван Петров" << "" << "" << "" << "Число Индивидуальности = 4" << QStringList{"Число Индивидуальности вычисляется сложением " + rule + " согласным буквам имени, в данном случае:", "Иван Петров >>", "внптрв >>", "368293 >>", "4"} << "ЧИСЛО ИНДИВИДУАЛЬНОСТИ = 4";
    QTest::newRow("Heart's Desire, Пётр") << 1 << "Пётр" << "" << "" << "" << "Число Желаний Сердца = 7" << QStringList{"Число Желаний Сердца вычисляется сложением " + rule + " гласным буквам имени, в данном случае:", "Пётр >>", "ё >>", "7 >>", "7"} << "ЧИСЛО ЖЕЛАНИЙ СЕРДЦА = 7";
    QTest::newRow("254 characters, the longest name") << 3 << QString(254, u'А') << "" << "" << "" << "Число Выражения = 2" << QStringList{"Число Выражения вычисляется сложением " + rule + " всем буквам имени, в данном случае:", QString(254, u'А') + " >>", QString(254, u'а') + " >>", QString(254, u'1') + " >>", "2"} << "ЧИСЛО ВЫРАЖЕНИЯ = 2"; // 254 -> 11 -> 2
}
// clang-format on

void ResultTest::results()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    fillIn(option, name, day, month, year);
    m_fx.window->move(200, 100);

    calculateAndInspect([&](QWidget *result) {
        QCOMPARE(result->objectName(), QStringLiteral("frmResult"));
        QCOMPARE(child<QLabel>(result, "lblRes2")->text(), caption);
        QCOMPARE(child<QLabel>(result, "lblRes")->text(), lines.join("\n"));
        QTRY_COMPARE(result->windowTitle(), caption);
        QCOMPARE(result->pos(), QPoint(210, 110));
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(result, "cmdRead"));
        QCOMPARE(get<IntervalTimer>("Timer2")->interval(), 0); // the pulse waits
        QString reading;
        support::whenModal(
            [&](QWidget *window) {
                reading = child<QPlainTextEdit>(window, "txtRead")->toPlainText().section(u'\n', 0, 0);
                window->close();
            },
            result);
        QTest::mouseClick(child<QPushButton>(result, "cmdRead"), Qt::LeftButton);
        QTEST(reading, "reading");
    });
    QCOMPARE(get<IntervalTimer>("Timer2")->interval(), 0); // and stays stopped after
}

void ResultTest::resultWindowLook()
{
    fillIn(3, QStringLiteral("Анна"), {}, {}, {});
    calculateAndInspect([](QWidget *result) {
        QCOMPARE(result->size(), QSize(384, 224));
        QVERIFY(!(result->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(result->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!result->windowIcon().isNull());
        const std::vector<std::pair<const char *, QRect>> layout = {
            {"lblRes", support::pixelRect(300, 240, 5175, 2055)},
            {"lblRes2", support::pixelRect(240, 2220, 5235, 495)},
            {"cmdBack", support::pixelRect(180, 2820, 1215, 375)},
            {"cmdRead", support::pixelRect(4380, 2820, 1215, 375)},
        };
        for (const auto &[name, rect] : layout)
            QCOMPARE(child<QWidget>(result, name)->geometry(), rect);
        auto *res = child<QLabel>(result, "lblRes");
        auto *res2 = child<QLabel>(result, "lblRes2");
        QVERIFY(support::isArial(res->font()));
        QCOMPARE(res->font().pointSizeF(), 12.0);
        QCOMPARE(res2->font().pointSizeF(), 18.0);
        QCOMPARE(res->palette().color(QPalette::WindowText), QColor(180, 215, 255));
        QCOMPARE(res2->palette().color(QPalette::WindowText), QColor(140, 0, 140));
        QVERIFY(res->wordWrap());
        QCOMPARE(child<QPushButton>(result, "cmdBack")->text(), QStringLiteral("Назад"));
        QCOMPARE(child<QPushButton>(result, "cmdRead")->text(), QStringLiteral("Прочитать"));
        // The picture is the window's own background: no control shows it.
        QVERIFY(!result->findChild<QLabel *>("picBackground"));
        QImage image(result->size(), QImage::Format_RGB32);
        result->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QVERIFY(image.pixelColor(0, 0).blue() > image.pixelColor(0, 0).red() + 60); // dark blue at the top
        QVERIFY(image.pixelColor(383, 216).lightness() > 230);                      // near white at the bottom
        QCOMPARE(image.pixelColor(0, 217), QColor(Qt::white));                      // the strip below it
        QCOMPARE(result->palette().color(QPalette::Window), QColor(Qt::white));
    });
}

// clang-format off
void ResultTest::enterCalculates_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the name field") << "txtName" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the name field") << "txtName" << int(Qt::Key_Enter);
    QTest::newRow("Enter on Вычислить!") << "cmdGo" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on Вычислить!") << "cmdGo" << int(Qt::Key_Enter);
    QTest::newRow("Space on Вычислить!") << "cmdGo" << int(Qt::Key_Space);
}
// clang-format on

void ResultTest::enterCalculates()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
    support::typeText(get<QLineEdit>("txtName"), QStringLiteral("Иван Петров"));
    QWidget *target = get<QWidget>(qPrintable(focus));
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QString caption;
    support::inspectModal([&] { QTest::keyClick(target, Qt::Key(key)); },
                          [&](QWidget *result) { caption = child<QLabel>(result, "lblRes2")->text(); },
                          [](QWidget *result) { result->close(); });
    QCOMPARE(caption, QStringLiteral("Число Выражения = 1"));
    QCOMPARE(get<QLineEdit>("txtName")->text(), QStringLiteral("Иван Петров")); // Enter typed nothing
}

// clang-format off
void ResultTest::explanationFitsAboveCaption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("designSize"); // the explanation fits at 12 pt
    const QString patronymic = QStringLiteral("Константин Константинович Константинопольский");
    QTest::newRow("Fate, 29 December 1999") << 0 << "" << true;
    QTest::newRow("Expression, Иван Петров") << 3 << "Иван Петров" << true;
    QTest::newRow("Individuality, Иван Петров") << 2 << "Иван Петров" << true;
    QTest::newRow("Heart's Desire, full name with patronymic") << 1 << patronymic << false;
    QTest::newRow("Expression, full name with patronymic") << 3 << patronymic << false;
    QTest::newRow("Expression, 254 characters, the longest name") << 3 << QString(254, u'А') << false;
}
// clang-format on

// Every line of the account and the number show above the caption, at 12 pt whenever that fits, else at the
// largest size that fits; a word longer than a line is broken, not cut off at the right.
void ResultTest::explanationFitsAboveCaption()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(bool, designSize);
    fillIn(option, name, QStringLiteral("29"), QStringLiteral("декабря"), QStringLiteral("1999"));
    calculateAndInspect([&](QWidget *result) {
        auto *res = child<FittedLabel>(result, "lblRes");
        const int room = child<QLabel>(result, "lblRes2")->y() - res->y();
        QCOMPARE(room, 132);
        const QList<QRect> lines = res->lineRects();
        QVERIFY(lines.size() >= res->text().count('\n') + 1);
        QVERIFY2(lines.last().bottom() < room, qPrintable(QString::number(lines.last().bottom())));
        for (const QRect &line : lines)
            QVERIFY2(line.right() < res->width(), qPrintable(QString::number(line.right())));
        const qreal size = res->font().pointSizeF();
        if (designSize) {
            QCOMPARE(size, 12.0);
        } else {
            QVERIFY(size < 12.0);
            FittedLabel larger;
            larger.setGeometry(res->geometry());
            larger.setFont(res->font());
            larger.setText(res->text());
            QFont font = res->font();
            font.setPointSizeF(size + 0.25);
            larger.setFont(font);
            QVERIFY(larger.textHeight() > room); // a quarter point more would not fit
        }
        qInfo("%s: %.2f pt, %lld lines", QTest::currentDataTag(), size, qlonglong(lines.size()));
    });
}

// clang-format off
void ResultTest::explanationContrast_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("Fate, 6 June 1965") << 0 << "";
    QTest::newRow("Expression, Иван Петров") << 3 << "Иван Петров";
    QTest::newRow("Heart's Desire, Иван Петров") << 1 << "Иван Петров";
    QTest::newRow("Expression, full name with patronymic") << 3 << "Константин Константинович Константинопольский";
    QTest::newRow("Expression, 254 characters") << 3 << QString(254, u'А');
}
// clang-format on

// Each line of the light blue explanation against the picture behind it, at its lightest point; the purple
// caption against the near white at the bottom.
void ResultTest::explanationContrast()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    fillIn(option, name, QStringLiteral("6"), QStringLiteral("июня"), QStringLiteral("1965"));
    calculateAndInspect([&](QWidget *result) {
        QImage behind(result->size(), QImage::Format_RGB32);
        result->render(&behind, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        auto *res = child<FittedLabel>(result, "lblRes");
        const QColor lightBlue(180, 215, 255);
        const QColor purple(140, 0, 140);
        QStringList figures;
        for (const QRect &line : res->lineRects()) {
            const double contrast = support::lowestContrast(behind, line.translated(res->pos()), lightBlue);
            figures << QString::number(contrast, 'f', 2);
            QVERIFY2(contrast >= 3.0, qPrintable(figures.join(' ')));
        }
        auto *caption = child<QLabel>(result, "lblRes2");
        const QFontMetrics metrics(caption->font());
        const QRect ink =
            metrics.tightBoundingRect(caption->text()).translated(caption->x(), caption->y() + metrics.ascent());
        const double captionContrast = support::lowestContrast(behind, ink, purple);
        qInfo("%s: lines %s; caption %.2f", QTest::currentDataTag(), qPrintable(figures.join(' ')), captionContrast);
        QVERIFY(captionContrast >= 3.0);                                      // large text
        QVERIFY(support::relativeLuminance(behind.pixelColor(0, 180)) > 0.8); // near white under the caption
    });
}

void ResultTest::closingDiscardsAndReopeningRebuilds()
{
    fillIn(3, QStringLiteral("Иван Петров"), {}, {}, {});
    QPointer<QWidget> first;
    support::whenModal([&](QWidget *result) {
        first = result;
        result->close(); // the close box
    });
    QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
    QVERIFY(first.isNull());

    get<QLineEdit>("txtName")->setText(QStringLiteral("Ян"));
    calculateAndInspect([](QWidget *result) {
        QCOMPARE(child<QLabel>(result, "lblRes2")->text(), QStringLiteral("Число Выражения = 3"));
        QVERIFY(child<QLabel>(result, "lblRes")->text().endsWith(QStringLiteral("\nЯн >>\nян >>\n66 >>\n3")));
    });
}

// Calculating before the main title has slid in: the main title is finished at once.
void ResultTest::displacedMainTitleIsFinished()
{
    fillIn(3, QStringLiteral("Анна"), {}, {}, {});
    auto *scroll = get<IntervalTimer>("Timer1");
    scroll->setInterval(1);
    Module1.AnimStep = 0;
    calculateAndInspect([&](QWidget *result) {
        QCOMPARE(scroll->interval(), 0);
        QCOMPARE(m_fx.window->windowTitle(), QStringLiteral("Вестарь"));
        QTRY_COMPARE(result->windowTitle(), QStringLiteral("Число Выражения = 5")); // 1 + 6 + 6 + 1 = 14
    });
}

// Whatever is pasted as a name gives the right number or a clear message, never a crash, a hang or a number
// that disagrees with its digits. Characters other than Russian letters count nothing.
// clang-format off
void ResultTest::badNames_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: a result window with `lines` after the first
    QTest::addColumn<QStringList>("lines");

    const QString noLetter = QStringLiteral("Ни одной русской буквы!?");
    const QString tooLong = QStringLiteral("Слишком длинное имя!");
    // и1 в3 а1 н6 = 11 -> 2
    QTest::newRow("emoji") << 3 << "Иван 😀" << "" << QStringList{"Иван 😀 >>", "иван 😀 >>", "1316 >>", "2"};
    QTest::newRow("flag, two surrogate pairs") << 3 << "Ян 🇷🇺" << "" << QStringList{"Ян 🇷🇺 >>", "ян 🇷🇺 >>", "66 >>", "3"};
    QTest::newRow("emoji only") << 3 << "😀😀" << noLetter << QStringList{};
    // lowercasing turns the lone surrogate into U+FFFD
    QTest::newRow("lone surrogate") << 3 << QString::fromUtf16(u"Ив\xD800ан") << "" << QStringList{QString::fromUtf16(u"Ив\xD800ан >>"), "ив\uFFFDан >>", "1316 >>", "2"};
    QTest::newRow("stress mark") << 3 << "Ива\u0301н" << "" << QStringList{"Ива\u0301н >>", "ива\u0301н >>", "1316 >>", "2"};
    // ё7 а1 = 8, the decomposed ё composed
    QTest::newRow("decomposed ё, Heart's Desire") << 1 << "Е\u0308ва" << "" << QStringList{"Е\u0308ва >>", "ёа >>", "71 >>", "8"};
    // 46 -> 10 -> 1
    QTest::newRow("tab") << 3 << "Иван\tПетров" << "" << QStringList{"Иван\tПетров >>", "иван\tпетров >>", "1316862973 >>", "1"};
    QTest::newRow("line break") << 3 << "Иван\nПетров" << "" << QStringList{"Иван\nПетров >>", "иван\nпетров >>", "1316862973 >>", "1"};
    // а1 н6 н6 а1 = 14 -> 5
    QTest::newRow("control characters") << 3 << "Ан\u0001на\u007f" << "" << QStringList{"Ан\u0001на\u007f >>", "ан\u0001на\u007f >>", "1661 >>", "5"};
    QTest::newRow("right-to-left mark") << 3 << "\u200fАнна" << "" << QStringList{"\u200fАнна >>", "\u200fанна >>", "1661 >>", "5"};
    // в3 н6 п8 т2 р9 в3 = 31 -> 4
    QTest::newRow("no-break space, Individuality") << 2 << "Иван\u00a0Петров" << "" << QStringList{"Иван\u00a0Петров >>", "внптрв >>", "368293 >>", "4"};
    QTest::newRow("10000 letters") << 3 << QString(10000, u'я') << tooLong << QStringList{};
    QTest::newRow("10000 characters of names") << 1 << QStringLiteral("Иван ").repeated(2000) << tooLong << QStringList{};
    // ж8 а1 к3 = 12 -> 3
    QTest::newRow("Ukrainian ї") << 3 << "Їжак" << "" << QStringList{"Їжак >>", "їжак >>", "813 >>", "3"};
    QTest::newRow("Ukrainian ї, Heart's Desire") << 1 << "Їжак" << "" << QStringList{"Їжак >>", "а >>", "1 >>", "1"};
    // н6 н6 = 12 -> 3
    QTest::newRow("Ukrainian ґ, Individuality") << 2 << "Ґанна" << "" << QStringList{"Ґанна >>", "нн >>", "66 >>", "3"};
    QTest::newRow("Ukrainian є, Heart's Desire") << 1 << "Євген" << "" << QStringList{"Євген >>", "е >>", "6 >>", "6"};
    // і counts nothing: в3 а1 н6 п8 е6 т2 р9 о7 в3 = 45 -> 9
    QTest::newRow("Ukrainian і") << 3 << "Іван Петров" << "" << QStringList{"Іван Петров >>", "іван петров >>", "316862973 >>", "9"};
    // л4 а1 д5 з9 м5 р9 = 33 -> 6
    QTest::newRow("Belarusian ў and і") << 3 << "Ўладзімір" << "" << QStringList{"Ўладзімір >>", "ўладзімір >>", "415959 >>", "6"};
    QTest::newRow("Ukrainian and Belarusian only") << 3 << "іїєґў" << noLetter << QStringList{};
    QTest::newRow("Ukrainian and Belarusian only, Heart's Desire") << 1 << "ІЇЄҐЎ" << "Ни одной гласной!?" << QStringList{};
}
// clang-format on

void ResultTest::badNames()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    fillIn(option, {}, {}, {}, {});
    auto *field = get<QLineEdit>("txtName");
    QGuiApplication::clipboard()->setText(name);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), name);

    if (!message.isEmpty()) {
        auto refusal = support::answerMessage();
        QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
        QVERIFY(refusal->seen);
        QCOMPARE(refusal->text, message);
        QVERIFY(!QApplication::activeModalWidget());
        return;
    }
    // The caption of each name number, and the letters it adds up.
    const std::array<std::pair<QString, QString>, 4> kinds = {{{},
                                                               {"Число Желаний Сердца", "гласным"},
                                                               {"Число Индивидуальности", "согласным"},
                                                               {"Число Выражения", "всем"}}};
    const QString caption = kinds[static_cast<std::size_t>(option)].first;
    const QString letters = kinds[static_cast<std::size_t>(option)].second;
    lines.prepend(caption + QStringLiteral(" вычисляется сложением чисел, соответствующих ") + letters +
                  QStringLiteral(" буквам имени, в данном случае:"));
    calculateAndInspect([&](QWidget *result) {
        QCOMPARE(child<QLabel>(result, "lblRes")->text(), lines.join(QLatin1Char('\n')));
        QCOMPARE(child<QLabel>(result, "lblRes2")->text(), caption + QStringLiteral(" = ") + lines.last());
    });
}

void ResultTest::typeIntoList(QComboBox *list, const QString &text)
{
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    list->lineEdit()->selectAll();
    support::typeText(list->lineEdit(), text);
    QCOMPARE(list->currentText(), text); // shown while typing
}

// The sums use the picked items, so the date the result states is theirs too, whatever text that is no item
// was typed after: the field shows its picked item again once the focus leaves it, or once "Вычислить!" is
// pressed in it. (An item's text picks that item: tst_accessibility.)
// clang-format off
void ResultTest::typedDateTextIsNotShown_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("focusLeaves"); // by Tab; otherwise "Вычислить!" is pressed with the focus in the list
    QTest::addColumn<QString>("picked");
    for (const bool focusLeaves : {true, false}) {
        const char *how = focusLeaves ? "focus leaves" : "calculated from the list";
        QTest::addRow("no such day, %s", how) << "cmbDay" << "32" << focusLeaves << "15";
        QTest::addRow("a day with a space, %s", how) << "cmbDay" << " 2" << focusLeaves << "15";
        QTest::addRow("no such month, %s", how) << "cmbMon" << "Мартобря" << focusLeaves << "июня";
        QTest::addRow("no such year, %s", how) << "cmbYear" << "2011" << focusLeaves << "1965";
        QTest::addRow("letters for a year, %s", how) << "cmbYear" << "abc" << focusLeaves << "1965";
    }
}
// clang-format on

void ResultTest::typedDateTextIsNotShown()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(bool, focusLeaves);
    fillIn(0, {}, QStringLiteral("15"), QStringLiteral("июня"), QStringLiteral("1965"));
    auto *field = get<QComboBox>(qPrintable(list));
    typeIntoList(field, typed);
    if (focusLeaves) {
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != field);
        QTEST(field->currentText(), "picked");
    }

    // 15: 1 + 5 = 6; июня: 6; 1965: 21 -> 3; 6 + 6 + 3 = 15 -> 6
    const QStringList lines = {
        QStringLiteral("Число Судьбы человека, родившегося 15 июня 1965 года, вычисляется сложением цифр "),
        QStringLiteral("15 + 6 + 1965 >>"), QStringLiteral("6 + 6 + 3 >>"), QStringLiteral("6")};
    support::inspectModal(
        [&] {
            if (focusLeaves)
                QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
            else
                get<QPushButton>("cmdGo")->click(); // as a shortcut would: the focus stays in the list
        },
        [&](QWidget *result) {
            QCOMPARE(child<QLabel>(result, "lblRes")->text().split(QLatin1Char('\n')), lines);
            QCOMPARE(child<QLabel>(result, "lblRes2")->text(), QStringLiteral("Число Судьбы = 6"));
        },
        [](QWidget *result) { result->close(); });
    QTEST(field->currentText(), "picked");
    QCOMPARE(field->count(), list == "cmbYear" ? 111 : list == "cmbMon" ? 12 : 31); // nothing was added
}

// clang-format off
void ResultTest::typedDateTextWithoutPick_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("day") << "cmbDay" << "32" << "День";
    QTest::newRow("month") << "cmbMon" << "Июня" << "Месяц";
    QTest::newRow("year") << "cmbYear" << "1865" << "Год";
}
// clang-format on

// Text typed into a list with nothing picked that is no item's text picks nothing: the date is incomplete and
// the field shows its prompt again.
void ResultTest::typedDateTextWithoutPick()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    const std::vector<std::pair<QString, QString>> picks = {{"cmbDay", "15"}, {"cmbMon", "июня"}, {"cmbYear", "1965"}};
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    for (const auto &[name, item] : picks)
        if (name != list)
            QVERIFY(support::pick(get<QComboBox>(qPrintable(name)), item));
    auto *field = get<QComboBox>(qPrintable(list));
    typeIntoList(field, typed);

    auto message = support::answerMessage();
    get<QPushButton>("cmdGo")->click();
    QVERIFY(message->seen);
    QCOMPARE(message->text, QStringLiteral("Неполная дата рождения!"));
    QCOMPARE(field->currentIndex(), -1);
    QTEST(field->currentText(), "prompt");
}

int main(int argc, char *argv[])
{
    return support::runSuite<ResultTest>(argc, argv);
}

#include "tst_frmResult.moc"
