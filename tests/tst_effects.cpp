// The title scroll, the text fade and the prompt pulse: the steps on the shared state, and in the windows.

#include "IntervalTimer.h"
#include "Module1.h"
#include "PromptLabel.h"
#include "effects.h"
#include "frmMain.h"
#include "frmRead.h"
#include "support.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
    void displacedReadingIsFinished();
    void pulseIntervalsThroughTheWindow();
    void pulsingLabelFollowsOptions();
    void promptLabelPaintsItsColour();
    void pulseRepaintsOnlyItsLabel();

private:
    std::unique_ptr<support::Watchdog> m_watchdog;
};

void EffectsTest::init()
{
    Module1 = SharedState();
    m_watchdog = std::make_unique<support::Watchdog>();
}

void EffectsTest::cleanup()
{
    support::cancelPendingPolls();
    support::closeAllModals();
    m_watchdog.reset();
}

void EffectsTest::scrollSteps()
{
    QWidget form;
    IntervalTimer timer;
    claimScroll(&timer, &form);
    timer.setInterval(kEffectInterval);
    const QString title = QStringLiteral("О Числе Судьбы 6");
    Module1.AnimTitle = title;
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
    QCOMPARE(textColour(&box), kFadeEnd);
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
    claimScroll(timer, form);
    claimFade(box);
    Module1.PulseLabel = label;
    Module1.AnimTitle = QStringLiteral("Закрыто");
    delete form;

    QVERIFY(!Module1.AnimForm && !Module1.AnimTimer && !Module1.FadeBox && !Module1.PulseLabel);
    for (int i = 0; i < 30; ++i) {
        ScrollTitleStep();
        FadeTextStep();
        PulseLabelStep();
    }
    QCOMPARE(Module1.AnimStep, 105);
    QVERIFY(Module1.FadeRed >= 0 && Module1.FadeGreen >= 0 && Module1.FadeBlue >= 0);
    // A new claim after that works as usual.
    QWidget next;
    IntervalTimer nextTimer;
    claimScroll(&nextTimer, &next);
    Module1.AnimTitle = QStringLiteral("Дальше");
    ScrollTitleStep();
    QCOMPARE(next.windowTitle(), QString(95, ' ') + QStringLiteral("Дальш"));
}

// A 1 ms scroll runs at 15 ms a tick: 21 ticks take about a third of a second.
void EffectsTest::mainTitleScrollIsVisible()
{
    QElapsedTimer clock;
    clock.start();
    frmMain window;
    QStringList titles;
    connect(&window, &QWidget::windowTitleChanged, [&titles](const QString &title) { titles << title; });
    window.show();
    auto *scroll = child<IntervalTimer>(&window, "Timer1");
    QCOMPARE(scroll->interval(), 1);
    QTRY_COMPARE(scroll->interval(), 0);
    QVERIFY2(clock.elapsed() >= 20 * IntervalTimer::kMinimumTick, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(titles.size(), 20);
    QCOMPARE(titles.first(), QString(95, ' ') + QStringLiteral("Веста"));
    QCOMPARE(titles[1], QString(90, ' ') + QStringLiteral("Вестарь"));
    QCOMPARE(titles.last(), QStringLiteral("Вестарь"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Вестарь"));
}

void EffectsTest::readingTitleAndFade()
{
    frmMain main;
    child<IntervalTimer>(&main, "Timer2")->setInterval(0); // as every opener of a window does
    Module1.ReadCode = 3;
    frmRead window(&main);
    auto *text = child<QPlainTextEdit>(&window, "txtRead");
    QCOMPARE(textColour(text), QColor(Qt::black));
    window.show();
    // Part way: the title has begun to slide in and the text to darken.
    QTRY_VERIFY(window.windowTitle().startsWith(' ') && !window.windowTitle().trimmed().isEmpty() &&
                textColour(text).red() < 255);
    QVERIFY(textColour(text).red() > 55);
    QTRY_COMPARE(child<IntervalTimer>(&window, "Timer1")->interval(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("О Числе Желаний Сердца"));
    QCOMPARE(textColour(text), kFadeEnd);
}

// Opening the compatibility window within the first ticks of the reading window.
void EffectsTest::displacedReadingIsFinished()
{
    frmMain main;
    child<IntervalTimer>(&main, "Timer2")->setInterval(0);
    Module1.ReadCode = 16;
    frmRead reading(&main);
    reading.show();
    auto *readingTimer = child<IntervalTimer>(&reading, "Timer1");
    auto *readingText = child<QPlainTextEdit>(&reading, "txtRead");
    QTRY_VERIFY(Module1.AnimStep >= 10);
    QVERIFY(readingTimer->interval() != 0);

    support::whenModal(
        [&](QWidget *compat) {
            QCOMPARE(readingTimer->interval(), 0);
            QCOMPARE(reading.windowTitle(), QStringLiteral("О Числе Судьбы 6"));
            QCOMPARE(textColour(readingText), kFadeEnd);
            auto *compatTimer = child<IntervalTimer>(compat, "Timer1");
            QTRY_COMPARE(compatTimer->interval(), 0);
            QCOMPARE(compat->windowTitle(), QStringLiteral("Число Судьбы 6 - Совместимость"));
            QCOMPARE(textColour(child<QPlainTextEdit>(compat, "txtCompat")), kFadeEnd);
            QCOMPARE(Module1.AnimStep, 105);
            QCOMPARE(Module1.FadeRed, 45);
            QCOMPARE(Module1.FadeBlue, 150);
            QCOMPARE(textColour(readingText), kFadeEnd); // nothing kept darkening the reading
            compat->close();
        },
        &reading);
    QTest::mouseClick(child<QWidget>(&reading, "cmdCompat"), Qt::LeftButton);
    QCOMPARE(readingTimer->interval(), 0);
}

void EffectsTest::pulseIntervalsThroughTheWindow()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pulse = child<IntervalTimer>(&window, "Timer2");
    QCOMPARE(pulse->interval(), 10);
    QCOMPARE(pulse->effectiveInterval(), IntervalTimer::kMinimumTick);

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
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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
    PromptLabel label(QStringLiteral("Что бы Вы хотели узнать?"), &parent);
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
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

QTEST_MAIN(EffectsTest)
#include "tst_effects.moc"
