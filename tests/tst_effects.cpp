// SPDX-License-Identifier: GPL-3.0-or-later
// The title scroll, the text fade and the prompt pulse: the steps on the shared state, and in the windows.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "effects/PromptLabel.h"
#include "effects/effects.h"
#include "tests/support.h"
#include "windows/frmMain.h"
#include "windows/frmRead.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>

using support::child;

class EffectsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scrollSteps();
    void fadeSteps();
    void pulseCycle();
    void pulseContinuesAfterFade();
    void pulseYieldsFirst();
    void stepsAfterTheirWindowsClosed();
    void mainTitleScrollIsVisible();
    void readingTitleAndFade();
    void fadeLeavesScrollBarsAlone();
    void displacedReadingIsFinished();
    void pulseIntervalsThroughTheWindow();
    void pulsingLabelFollowsOptions();
    void promptLabelPaintsItsColour();
    void pulseRepaintsOnlyItsLabel();
    void clickInsidePulseYieldOpensModal();
    void pulsePausesWhileHidden_data();
    void pulsePausesWhileHidden();
    void scrollAndFadePauseWhileHidden();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }

    support::MainFixture m_fx; // started by the tests that need the main window
};

void EffectsTest::init()
{
    m_fx.reset();
}

void EffectsTest::cleanup()
{
    m_fx.stop();
}

void EffectsTest::scrollSteps()
{
    QWidget form;
    IntervalTimer timer;
    const QString title = QStringLiteral("О Числе Судьбы 6");
    startTitleScroll(&timer, &form, title);
    QCOMPARE(timer.interval(), 1);
    QCOMPARE(Module1.AnimTitle, title);
    QCOMPARE(Module1.AnimCaption, QString(100, ' '));

    for (int step = 1; step <= 20; ++step) {
        ScrollTitleStep();
        const QString expected = QString(100 - 5 * step, ' ') + title.left(5 * step);
        QCOMPARE(form.windowTitle(), expected);
        QCOMPARE(Module1.AnimCaption, expected);
        QCOMPARE(timer.interval(), 1);
    }
    QCOMPARE(form.windowTitle(), title);
    ScrollTitleStep(); // the 21st tick stops the scroll
    QCOMPARE(timer.interval(), 0);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(Module1.AnimStep, 105);
    ScrollTitleStep();
    QCOMPARE(Module1.AnimStep, 105); // the counter stays in range
}

void EffectsTest::fadeSteps()
{
    QPlainTextEdit box;
    claimFade(&box);
    for (int call = 0; call < 21; ++call) {
        FadeTextStep();
        QCOMPARE(textColour(&box), QColor(255 - 10 * call, 255 - 10 * call, 255 - 5 * call));
    }
    QCOMPARE(textColour(&box), QColor(55, 55, 155));
    QCOMPARE(Module1.FadeRed, 45);
    QCOMPARE(Module1.FadeGreen, 45);
    QCOMPARE(Module1.FadeBlue, 150);
}

void EffectsTest::pulseCycle()
{
    QLabel label;
    Module1.PulseLabel = &label;
    Module1.FadeGreen = Module1.FadeBlue = 255;
    for (int k = 0; k < 51; ++k) {
        QCOMPARE(Module1.PulsePhase, 0);
        PulseLabelStep();
        QCOMPARE(textColour(&label), QColor(255, 255, 255 - 5 * k));
    }
    QCOMPARE(Module1.PulsePhase, 1);
    QCOMPARE(Module1.FadeBlue, 0);
    for (int k = 0; k < 51; ++k) {
        QCOMPARE(Module1.PulsePhase, 1);
        PulseLabelStep();
        QCOMPARE(textColour(&label), QColor(255, 255 - 5 * k, 0));
    }
    // Pure red is never painted: the cycle starts again at white.
    QCOMPARE(Module1.PulsePhase, 0);
    QCOMPARE(Module1.FadeGreen, 255);
    QCOMPARE(Module1.FadeBlue, 255);
    PulseLabelStep();
    QCOMPARE(textColour(&label), QColor(255, 255, 255));
}

void EffectsTest::pulseContinuesAfterFade()
{
    QPlainTextEdit box;
    claimFade(&box);
    for (int call = 0; call < 21; ++call)
        FadeTextStep();
    QLabel label;
    Module1.PulseLabel = &label;
    for (int k = 0; k < 30; ++k) {
        PulseLabelStep();
        QCOMPARE(textColour(&label), QColor(255, 45, 150 - 5 * k));
    }
    QCOMPARE(Module1.PulsePhase, 1);
    for (int k = 0; k < 9; ++k) {
        PulseLabelStep();
        QCOMPARE(textColour(&label), QColor(255, 45 - 5 * k, 0));
    }
    QCOMPARE(Module1.PulsePhase, 0);
    PulseLabelStep();
    QCOMPARE(textColour(&label), QColor(255, 255, 255));
}

// Pending events run before the step reads the state, and the step paints what they left.
void EffectsTest::pulseYieldsFirst()
{
    QLabel label;
    Module1.PulseLabel = &label;
    Module1.FadeGreen = Module1.FadeBlue = 255;
    QMetaObject::invokeMethod(
        &label,
        [] {
            Module1.FadeGreen = 100;
            Module1.FadeBlue = 50;
        },
        Qt::QueuedConnection);
    PulseLabelStep();
    QCOMPARE(textColour(&label), QColor(255, 100, 50));
    QCOMPARE(Module1.FadeBlue, 45);
}

void EffectsTest::stepsAfterTheirWindowsClosed()
{
    auto *form = new QWidget;
    auto *timer = new IntervalTimer(form);
    auto *box = new QPlainTextEdit(form);
    auto *label = new QLabel(form);
    startTitleScroll(timer, form, QStringLiteral("Закрыто"));
    claimFade(box);
    Module1.PulseLabel = label;
    delete form;

    QVERIFY(!Module1.AnimForm && !Module1.AnimTimer && !Module1.FadeBox && !Module1.PulseLabel);
    for (int i = 0; i < 30; ++i) {
        ScrollTitleStep();
        FadeTextStep();
        PulseLabelStep();
    }
    // Each round lowers red and green by 10 and blue by 5 in the fade and blue by 5 more in the pulse, none
    // below 0: after 26 rounds all three are 0 and the pulse turns to green; the 27th finds green 0 and starts
    // the pulse again at white, and rounds 28 to 30 take it to green 225 and blue 225, red staying 0.
    QCOMPARE(Module1.AnimStep, 105);
    QCOMPARE(std::tuple(Module1.FadeRed, Module1.FadeGreen, Module1.FadeBlue, Module1.PulsePhase),
             std::tuple(qint16(0), qint16(225), qint16(225), quint8(0)));
    // A new claim after that works as usual.
    QWidget next;
    IntervalTimer nextTimer;
    startTitleScroll(&nextTimer, &next, QStringLiteral("Дальше"));
    ScrollTitleStep();
    QCOMPARE(next.windowTitle(), QString(95, ' ') + QStringLiteral("Дальш"));
}

// A 1 ms scroll runs at 15 ms a tick: 21 ticks take about a third of a second.
void EffectsTest::mainTitleScrollIsVisible()
{
    QElapsedTimer clock;
    clock.start();
    m_fx.create();
    frmMain &window = *m_fx.window;
    QStringList titles;
    connect(&window, &QWidget::windowTitleChanged, [&titles](const QString &title) { titles << title; });
    window.show();
    auto *scroll = child<IntervalTimer>(&window, "Timer1");
    QCOMPARE(scroll->interval(), 1);
    QTRY_COMPARE(scroll->interval(), 0);
    QVERIFY2(clock.elapsed() >= 20 * 15, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(titles.size(), 20);
    QCOMPARE(titles.first(), QString(95, ' ') + QStringLiteral("Веста"));
    QCOMPARE(titles[1], QString(90, ' ') + QStringLiteral("Вестарь"));
    QCOMPARE(titles.last(), QStringLiteral("Вестарь"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Вестарь"));
}

void EffectsTest::readingTitleAndFade()
{
    QVERIFY(m_fx.start());
    get<IntervalTimer>("Timer2")->setInterval(0); // as every opener of a window does
    Module1.ReadCode = 3;
    frmRead window(m_fx.window.get());
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    QCOMPARE(textColour(text), QColor(Qt::black));
    window.show();
    // Part way: the title has begun to slide in and the text to darken.
    QTRY_VERIFY(window.windowTitle().startsWith(' ') && !window.windowTitle().trimmed().isEmpty() &&
                textColour(text).red() < 255);
    QVERIFY(textColour(text).red() > 55);
    QTRY_COMPARE(child<IntervalTimer>(&window, "Timer1")->interval(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("О Числе Желаний Сердца"));
    QCOMPARE(textColour(text), QColor(55, 55, 155));
}

// The fade colours the text only: its steps do not reach the text box's scroll bars, whose style caches
// their rendering under their palette.
void EffectsTest::fadeLeavesScrollBarsAlone()
{
    QVERIFY(m_fx.start());
    get<IntervalTimer>("Timer2")->setInterval(0);
    Module1.ReadCode = 16;
    frmRead window(m_fx.window.get());
    child<IntervalTimer>(&window, "Timer1")->setInterval(0); // the test runs the steps itself
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    const std::array<QScrollBar *, 2> bars = {text->verticalScrollBar(), text->horizontalScrollBar()};
    FadeTextStep();
    std::array<qint64, 2> keys{};
    for (std::size_t i = 0; i < bars.size(); ++i)
        keys[i] = bars[i]->palette().cacheKey();
    for (int call = 1; call < 21; ++call)
        FadeTextStep();
    QCOMPARE(textColour(text), QColor(55, 55, 155));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        QCOMPARE(bars[i]->palette().cacheKey(), keys[i]);
        QCOMPARE(bars[i]->palette().color(QPalette::Text), QColor(Qt::black)); // as the box had it before
    }
}

// Opening the compatibility window within the first ticks of the reading window.
void EffectsTest::displacedReadingIsFinished()
{
    QVERIFY(m_fx.start());
    get<IntervalTimer>("Timer2")->setInterval(0);
    Module1.ReadCode = 16;
    frmRead reading(m_fx.window.get());
    reading.show();
    auto *readingTimer = child<IntervalTimer>(&reading, "Timer1");
    auto *readingText = child<QPlainTextEdit>(&reading, "txtRead");
    QTRY_VERIFY(Module1.AnimStep >= 10);
    QVERIFY(readingTimer->interval() != 0);

    support::whenModal(
        [&](QWidget *compat) {
            QCOMPARE(readingTimer->interval(), 0);
            QCOMPARE(reading.windowTitle(), QStringLiteral("О Числе Судьбы 6"));
            QCOMPARE(textColour(readingText), QColor(55, 55, 155));
            auto *compatTimer = child<IntervalTimer>(compat, "Timer1");
            QTRY_COMPARE(compatTimer->interval(), 0);
            QCOMPARE(compat->windowTitle(), QStringLiteral("Число Судьбы 6 - Совместимость"));
            QCOMPARE(textColour(child<QPlainTextEdit>(compat, "txtCompat")), QColor(55, 55, 155));
            QCOMPARE(Module1.AnimStep, 105);
            QCOMPARE(Module1.FadeRed, 45);
            QCOMPARE(Module1.FadeBlue, 150);
            QCOMPARE(textColour(readingText), QColor(55, 55, 155)); // nothing kept darkening the reading
            compat->close();
        },
        &reading);
    QTest::mouseClick(child<QWidget>(&reading, "cmdCompat"), Qt::LeftButton);
    QCOMPARE(readingTimer->interval(), 0);
}

void EffectsTest::pulseIntervalsThroughTheWindow()
{
    QVERIFY(m_fx.start());
    frmMain &window = *m_fx.window;
    auto *pulse = child<IntervalTimer>(&window, "Timer2");
    QCOMPARE(pulse->interval(), 10);
    QCOMPARE(pulse->effectiveInterval(), 15); // 10 ms asked, run no faster than 15

    auto nothing = support::answerMessage();
    QTest::mouseClick(child<QWidget>(&window, "cmdGo"), Qt::LeftButton);
    QVERIFY(nothing->seen);
    QCOMPARE(pulse->interval(), 20);
    QTest::mouseClick(child<QWidget>(&window, "Option1_2"), Qt::LeftButton);
    QCOMPARE(pulse->interval(), 20); // only a stopped pulse is restarted
    auto empty = support::answerMessage();
    QTest::mouseClick(child<QWidget>(&window, "cmdGo"), Qt::LeftButton);
    QCOMPARE(empty->text, QStringLiteral("А где имя то?"));
    QCOMPARE(pulse->interval(), 10);

    // Opening a help window stops the pulse; an option click brings it back at 10 ms.
    support::whenModal([&](QWidget *help) {
        QCOMPARE(pulse->interval(), 0);
        help->close();
    });
    child<QAction>(&window, "mnuFate")->trigger();
    QCOMPARE(pulse->interval(), 0);
    QTest::mouseClick(child<QWidget>(&window, "Option1_0"), Qt::LeftButton);
    QCOMPARE(pulse->interval(), 10);
}

void EffectsTest::pulsingLabelFollowsOptions()
{
    QVERIFY(m_fx.start());
    frmMain &window = *m_fx.window;
    const auto isPulsing = [](QLabel *label) {
        const QColor before = textColour(label);
        return QTest::qWaitFor([&] { return textColour(label) != before && textColour(label).red() == 255; }, 1000);
    };
    auto *prompt = child<QLabel>(&window, "lblFR");
    auto *birthDay = child<QLabel>(&window, "lblBirthDay");
    auto *name = child<QLabel>(&window, "lblName");
    QVERIFY(isPulsing(prompt));

    QTest::mouseClick(child<QWidget>(&window, "Option1_0"), Qt::LeftButton);
    QVERIFY(isPulsing(birthDay));
    const QColor left = textColour(prompt);
    QTest::qWait(100);
    QCOMPARE(textColour(prompt), left); // the previous label keeps its colour

    QTest::mouseClick(child<QWidget>(&window, "Option1_3"), Qt::LeftButton);
    QVERIFY(isPulsing(name));
    const QColor birthDayLeft = textColour(birthDay);
    QTest::qWait(100);
    QCOMPARE(textColour(birthDay), birthDayLeft);
}

void EffectsTest::promptLabelPaintsItsColour()
{
    QWidget parent;
    parent.resize(200, 40);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::black);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    PromptLabel label(&parent);
    label.setText(QStringLiteral("Что бы Вы хотели узнать?"));
    label.setGeometry(0, 0, 200, 40);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (const QColor &colour : {QColor(255, 255, 0), QColor(255, 45, 150)}) {
        setTextColour(&label, colour);
        QCOMPARE(textColour(&label), colour);
        const QImage image = label.grab().toImage();
        int inked = 0; // pixels of exactly the colour, where the glyphs cover them fully
        int left = image.width();
        int right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                inked += pixel == colour;
                if (pixel.red() > 60) { // any ink on the black background
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
        QVERIFY2(
            qAbs((left + right) / 2 - image.width() / 2) <= 3,
            qPrintable(QString("%1 %2 %3").arg(left).arg(right).arg(image.width()))); // centred as its alignment asks
    }
}

namespace {

// Records which widgets paint, and where.
struct PaintLog : QObject
{
    QList<std::pair<QWidget *, QRect>> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append({static_cast<QWidget *>(watched), static_cast<QPaintEvent *>(event)->rect()});
        return false;
    }
};

} // namespace

// The pulse runs as long as the program does: a step must paint its label's rectangle at once and
// nothing else of the window, neither then nor on the next turn of the event loop.
void EffectsTest::pulseRepaintsOnlyItsLabel()
{
    QVERIFY(m_fx.start());
    frmMain &window = *m_fx.window;
    window.findChild<IntervalTimer *>(QStringLiteral("Timer1"))->setInterval(0);
    window.findChild<IntervalTimer *>(QStringLiteral("Timer2"))->setInterval(0);
    QCoreApplication::processEvents();
    auto *label = child<PromptLabel>(&window, "lblFR");

    PaintLog log;
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->installEventFilter(&log);
    window.installEventFilter(&log);

    setTextColour(label, QColor(255, 200, 100));
    QCOMPARE(log.paints.size(), 1);
    QCOMPARE(log.paints.first().first, label);
    QCOMPARE(log.paints.first().second, label->rect());
    QCoreApplication::processEvents();
    QCOMPARE(log.paints.size(), 1);
}

// A click waiting when the pulse step yields runs inside the step: here it opens the result window and from
// it a reading, whose fade moves the green and blue that the pulse shares. Once the windows are closed the
// rest of the step paints with the values as they are then, not as they were when the step began.
void EffectsTest::clickInsidePulseYieldOpensModal()
{
    QVERIFY(m_fx.start());
    QTest::mouseClick(get<QWidget>("Option1_0"), Qt::LeftButton);
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), QStringLiteral("6")));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), QStringLiteral("июня")));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), QStringLiteral("1965")));
    auto *pulse = get<IntervalTimer>("Timer2");
    pulse->setInterval(0); // the test runs the one step itself
    auto *label = get<PromptLabel>("lblBirthDay");
    QCOMPARE(Module1.PulseLabel.data(), label);
    Module1.FadeGreen = Module1.FadeBlue = 255;
    Module1.PulsePhase = 0;

    bool stepRunning = false;
    bool openedInsideStep = false;
    support::whenModal([&](QWidget *result) {
        openedInsideStep = stepRunning;
        support::whenModal(
            [&](QWidget *reading) {
                QTRY_COMPARE(child<IntervalTimer>(reading, "Timer1")->interval(), 0); // faded in
                reading->close();
            },
            result);
        QTest::mouseClick(child<QWidget>(result, "cmdRead"), Qt::LeftButton);
        result->close();
    });
    auto *go = get<QWidget>("cmdGo");
    const QPointF centre = QRectF(go->rect()).center();
    const QPointF global = go->mapToGlobal(centre);
    QCoreApplication::postEvent(
        go, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        go, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    stepRunning = true;
    PulseLabelStep();
    stepRunning = false;

    QVERIFY(openedInsideStep);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(textColour(label), QColor(255, 45, 150)); // the fade's final green and blue
    QCOMPARE(Module1.FadeGreen, 45);
    QCOMPARE(Module1.FadeBlue, 145);
    QCOMPARE(pulse->interval(), 0); // stopped by the click; the step does not restart it
}

namespace {

// Where a colour stands in the pulse's cycle of 102 steps: 0 white … 50 (255, 255, 5), then 51 (255, 255, 0)
// … 101 (255, 5, 0).
int pulsePosition(const QColor &colour)
{
    return colour.blue() > 0 ? (255 - colour.blue()) / 5 : 51 + (255 - colour.green()) / 5;
}

// Hides the window and waits until the window system reports it unexposed, as it does when the window
// is unmapped or minimised.
bool hideUntilUnexposed(QWidget *window)
{
    window->hide();
    return QTest::qWaitFor([window] { return !window->windowHandle()->isExposed(); });
}

bool showUntilExposed(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace

// clang-format off
void EffectsTest::pulsePausesWhileHidden_data()
{
    QTest::addColumn<int>("interval");

    QTest::newRow("pulse at start")                 << 10;
    QTest::newRow("slow pulse after no choice")     << 20;
    QTest::newRow("pulse stopped by a help window") << 0;
}
// clang-format on

// While the main window is not exposed nothing of the pulse ticks; exposed again, it goes on with the
// next colour of its cycle, at the interval it had, which it reports all along.
void EffectsTest::pulsePausesWhileHidden()
{
    QFETCH(int, interval);
    QVERIFY(m_fx.start());
    frmMain &window = *m_fx.window;
    auto *pulse = get<IntervalTimer>("Timer2");
    if (interval == 20) {
        auto nothing = support::answerMessage();
        QTest::mouseClick(get<QWidget>("cmdGo"), Qt::LeftButton);
        QVERIFY(nothing->seen);
    } else if (interval == 0) {
        support::whenModal([](QWidget *help) { help->close(); });
        get<QAction>("mnuFate")->trigger();
    }
    QCOMPARE(pulse->interval(), interval);

    auto *label = get<QLabel>("lblFR");
    QList<QColor> painted; // after each tick
    connect(pulse, &IntervalTimer::timeout, &window, [&] { painted << textColour(label); });
    const bool running = interval != 0;
    if (running)
        QTRY_VERIFY(painted.size() >= 5);

    QVERIFY(hideUntilUnexposed(&window));
    QVERIFY(!pulse->isTicking());
    const qsizetype before = painted.size();
    const QColor colour = textColour(label);
    const auto [phase, green, blue] = std::tuple(Module1.PulsePhase, Module1.FadeGreen, Module1.FadeBlue);
    QTest::qWait(20 * pulse->effectiveInterval() + 100);
    QCOMPARE(painted.size(), before);
    QCOMPARE(textColour(label), colour);
    QCOMPARE(std::tuple(Module1.PulsePhase, Module1.FadeGreen, Module1.FadeBlue), std::tuple(phase, green, blue));
    QCOMPARE(pulse->interval(), interval);

    QVERIFY(showUntilExposed(&window));
    QCOMPARE(pulse->interval(), interval);
    QCOMPARE(pulse->isTicking(), running);
    if (!running) {
        QTest::qWait(100);
        QVERIFY(painted.isEmpty());
        QCOMPARE(textColour(label), colour);
        return;
    }
    QTRY_VERIFY(painted.size() >= before + 5);
    for (qsizetype i = 1; i < painted.size(); ++i)
        QVERIFY2(pulsePosition(painted[i]) == (pulsePosition(painted[i - 1]) + 1) % 102,
                 qPrintable(QStringLiteral("tick %1 of %2: %3 after %4")
                                .arg(i)
                                .arg(painted.size())
                                .arg(painted[i].name(), painted[i - 1].name())));
}

// A secondary window's title scroll and fade hold while it is not exposed and finish once it is again.
void EffectsTest::scrollAndFadePauseWhileHidden()
{
    QVERIFY(m_fx.start());
    get<IntervalTimer>("Timer2")->setInterval(0);
    Module1.ReadCode = 3;
    frmRead window(m_fx.window.get());
    auto *timer = child<IntervalTimer>(&window, "Timer1");
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    QCOMPARE(timer->interval(), 1);
    QVERIFY(!timer->isTicking()); // not yet shown
    QStringList titles;
    connect(&window, &QWidget::windowTitleChanged, [&titles](const QString &title) { titles << title; });
    QVERIFY(showUntilExposed(&window));
    QTRY_VERIFY(Module1.AnimStep >= 25);

    QVERIFY(hideUntilUnexposed(&window));
    QVERIFY(!timer->isTicking());
    QCOMPARE(timer->interval(), 1);
    const qint16 step = Module1.AnimStep;
    const QColor colour = textColour(text);
    QVERIFY(step < 100);
    QTest::qWait(200);
    QCOMPARE(Module1.AnimStep, step);
    QCOMPARE(textColour(text), colour);

    QVERIFY(showUntilExposed(&window));
    QTRY_COMPARE(timer->interval(), 0);
    const QString title = QStringLiteral("О Числе Желаний Сердца");
    QCOMPARE(titles.size(), 20);
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(titles[i], QString(95 - 5 * i, ' ') + title.left(5 * (i + 1)));
    QCOMPARE(textColour(text), QColor(55, 55, 155));
}

int main(int argc, char *argv[])
{
    return support::runSuite<EffectsTest>(argc, argv);
}

#include "tst_effects.moc"
