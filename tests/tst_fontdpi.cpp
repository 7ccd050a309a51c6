// SPDX-License-Identifier: GPL-3.0-or-later
// At the font DPI a desktop sets (QT_FONT_DPI, as Xft.dpi), with or without the interface scaled with it: every
// caption whole inside its control, and the fonts at the pixels the forms give them.
// CTest runs this suite once for each setting; VESTAR_FONT_DPI names the DPI it set.

#include "core/Module1.h"
#include "tests/support.h"
#include "windows/frmAbout.h"
#include "windows/frmResult.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

using support::child;

namespace {

// How far the ink of a caption of one line reaches past the room its control gives it, in pixels; 0 when it
// fits. The form's own name prompt ends in a colon whose ink takes one pixel column more than its label has,
// at 96 DPI too: that pixel is allowed.
int overflow(const QWidget *control, const QString &text, const QRect &room)
{
    const QFontMetricsF metrics(control->font());
    const int right = qCeil(metrics.tightBoundingRect(text).right());
    return std::max({0, right - 1 - room.width(), qCeil(metrics.height()) - room.height()});
}

QRect optionRoom(const QRadioButton *option)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    styleOption.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
}

} // namespace

class FontDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fx.start()); }
    void cleanup() { m_fx.stop(); }

    void dpiInEffect();
    void mainCaptions();
    void resultCaptions();
    void aboutCaptions();
    void pixelSizes_data();
    void pixelSizes();

private:
    support::MainFixture m_fx;
};

// The setting reached the application: the fonts are laid out at that DPI, over the screen's scale.
void FontDpiTest::dpiInEffect()
{
    const double dpi = qEnvironmentVariableIntValue("VESTAR_FONT_DPI");
    QVERIFY(dpi > 0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->logicalDotsPerInchY() * screen->devicePixelRatio(), dpi);
}

void FontDpiTest::mainCaptions()
{
    for (const char *name : {"Option1_0", "Option1_1", "Option1_2", "Option1_3"}) {
        auto *option = m_fx.get<QRadioButton>(name);
        QVERIFY2(overflow(option, option->text(), optionRoom(option)) == 0, name);
    }
    // The options overlap as the form has them, 20 pixels apart: each mark ends above the next option.
    for (const char *name : {"Option1_0", "Option1_1", "Option1_2"}) {
        auto *option = m_fx.get<QRadioButton>(name);
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        QVERIFY2(mark.bottom() < 20,
                 qPrintable(QStringLiteral("%1: mark %2 to %3").arg(name).arg(mark.top()).arg(mark.bottom())));
    }
    for (const char *name : {"lblFR", "lblName", "lblBirthDay"}) {
        auto *label = m_fx.get<QLabel>(name);
        QVERIFY2(overflow(label, label->text(), label->contentsRect()) == 0, name);
    }
    auto *go = m_fx.get<QPushButton>("cmdGo");
    QVERIFY(overflow(go, go->text(), go->rect().adjusted(4, 4, -4, -4)) == 0);
    // A list's prompt and its longest month, and a name of the field's width in letters.
    auto *month = m_fx.get<QComboBox>("cmbMon");
    QVERIFY(overflow(month, QStringLiteral("сентября"), month->lineEdit()->rect()) == 0);
    auto *day = m_fx.get<QComboBox>("cmbDay");
    QVERIFY(overflow(day, QStringLiteral("День"), day->lineEdit()->rect()) == 0);
    auto *name = m_fx.get<QLineEdit>("txtName");
    QCOMPARE(name->fontMetrics().height() <= name->height() - 4, true);
}

void FontDpiTest::resultCaptions()
{
    Module1.ExpressionNumber = 1;
    frmResult window({NumberKind::Expression, {}, {}, QStringLiteral("Иван Петров")}, m_fx.window.get());
    auto *caption = child<QLabel>(&window, "lblRes2");
    QCOMPARE(caption->text(), QStringLiteral("Число Выражения = 1"));
    QCOMPARE(overflow(caption, caption->text(), caption->contentsRect()), 0);
}

void FontDpiTest::aboutCaptions()
{
    frmAbout window(m_fx.window.get());
    // The text, wrapped at its width, may reach into the address's label as the form has it, never below it.
    auto *text = child<QLabel>(&window, "Label1");
    auto *address = child<QLabel>(&window, "Label4");
    const QRect wrapped =
        text->fontMetrics().boundingRect(text->contentsRect(), Qt::AlignHCenter | Qt::TextWordWrap, text->text());
    QVERIFY2(wrapped.width() <= text->width(), qPrintable(QString::number(wrapped.width())));
    QVERIFY2(text->y() + wrapped.height() <= address->geometry().bottom(),
             qPrintable(QString::number(wrapped.height())));
    QCOMPARE(overflow(address, address->text(), address->contentsRect()), 0);
}

// clang-format off
void FontDpiTest::pixelSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixels"); // the form's points at 96 dots per inch
    QTest::newRow("name field, 9.75 pt") << "frmMain" << "txtName" << 13;
    QTest::newRow("month list, 9.75 pt") << "frmMain" << "cmbMon" << 13;
    QTest::newRow("Calculate, 8 pt") << "frmMain" << "cmdGo" << 11;
    QTest::newRow("explanation, 12 pt") << "frmResult" << "lblRes" << 16;
    QTest::newRow("result caption, 18 pt") << "frmResult" << "lblRes2" << 24;
    QTest::newRow("about text, 15.75 pt") << "frmAbout" << "Label1" << 21;
    QTest::newRow("address, 15.75 pt") << "frmAbout" << "Label4" << 21;
}
// clang-format on

void FontDpiTest::pixelSizes()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, pixels);
    const std::unique_ptr<QWidget> shown = support::secondaryWindow(window, m_fx.window.get());
    QWidget *parent = shown ? shown.get() : m_fx.window.get();
    auto *widget = parent->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), pixels);
}

int main(int argc, char *argv[])
{
    return support::runSuite<FontDpiTest>(argc, argv);
}

#include "tst_fontdpi.moc"
