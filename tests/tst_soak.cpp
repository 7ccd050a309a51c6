// SPDX-License-Identifier: GPL-3.0-or-later
// Every secondary window opened and closed through its real path a thousand times in a row: nothing stays
// behind, and resident memory after the last cycle is within a megabyte of what it was after the first
// hundred. Every other cycle opens the next window before the previous one's effects have finished.

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "tests/support.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <malloc.h>
#include <unistd.h>

using support::child;

namespace {

constexpr int kCycles = 1000;
constexpr int kSettledCycles = 100;
constexpr qint64 kAllowedGrowth = 1024 * 1024;
constexpr int kAllTicks = 50; // more than any window's effects take

// Freed memory that the allocator keeps for reuse comes and goes by a megabyte from one moment to the next:
// handed back first, what is left is what the program holds.
qint64 residentBytes()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Ticks the window's effects timer as the timer itself would, painting after each tick, until its effects
// are over or `ticks` ticks have run.
void runEffects(QWidget *window, int ticks)
{
    auto *timer = window->findChild<IntervalTimer *>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; timer && timer->interval() != 0 && i < ticks; ++i) {
        emit timer->timeout();
        QCoreApplication::processEvents();
    }
}

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform says once per window that it cannot raise it or grab the keyboard.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testLogHandler = qInstallMessageHandler(dropPlatformNotices); }
    void init();
    void cleanup();

    void everyWindowOpenedAndClosed();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }
    // Runs `open`, which opens a window from `opener`; ticks that window's effects up to `ticks` times, hands it
    // to `within`, then closes it with its "Назад" or its close box.
    void openAndClose(QWidget *opener, const std::function<void()> &open, int ticks, bool closeBox,
                      const std::function<void(QWidget *)> &within = {});
    void cycle(int index);

    support::MainFixture m_fx;
    int m_opened = 0;
};

void SoakTest::init()
{
    QVERIFY(m_fx.start());
}

void SoakTest::cleanup()
{
    m_fx.stop();
}

void SoakTest::openAndClose(QWidget *opener, const std::function<void()> &open, int ticks, bool closeBox,
                            const std::function<void(QWidget *)> &within)
{
    bool shown = false;
    support::whenModal(
        [&](QWidget *window) {
            shown = true;
            ++m_opened;
            runEffects(window, ticks);
            if (within)
                within(window);
            if (closeBox)
                window->close();
            else
                QTest::mouseClick(child<QPushButton>(window, "cmdBack"), Qt::LeftButton);
        },
        opener, 0);
    open();
    QVERIFY(shown);
}

void SoakTest::cycle(int index)
{
    const bool hurried = index % 2 == 1;
    const int ticks = hurried ? index / 2 % 4 : kAllTicks;
    const bool closeBox = index % 3 == 0;
    const int option = index % 4;

    QTest::mouseClick(get<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(option))), Qt::LeftButton);
    QWidget *main = m_fx.window.get();
    openAndClose(
        main, [this] { QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton); }, ticks, closeBox,
        [&](QWidget *result) {
            openAndClose(
                result, [result] { QTest::mouseClick(child<QPushButton>(result, "cmdRead"), Qt::LeftButton); }, ticks,
                closeBox,
                [&](QWidget *reading) {
                    auto *compat = child<QPushButton>(reading, "cmdCompat");
                    QCOMPARE(compat->isVisible(), option == 0);
                    if (option == 0)
                        openAndClose(
                            reading, [compat] { QTest::mouseClick(compat, Qt::LeftButton); }, ticks, closeBox);
                });
        });
    for (const char *item : {"mnuVibration", "mnuFate", "mnuHeartWish", "mnuIndivid", "mnuExpress", "mnuCompat"})
        openAndClose(
            main, [this, item] { get<QAction>(item)->trigger(); }, ticks, closeBox);
    openAndClose(
        main, [this] { get<QAction>("mnuAbout")->trigger(); }, 0, closeBox);
}

void SoakTest::everyWindowOpenedAndClosed()
{
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), QStringLiteral("6")));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), QStringLiteral("июня")));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), QStringLiteral("1965")));
    get<QLineEdit>("txtName")->setText(QStringLiteral("Иван Петров"));
    const qsizetype topLevels = QApplication::topLevelWidgets().size();

    qint64 settled = 0;
    int expectedOpened = 0;
    for (int index = 0; index < kCycles; ++index) {
        m_fx.watchdog = std::make_unique<support::Watchdog>(); // for this cycle alone
        cycle(index);
        support::cancelPendingPolls(); // their list would grow with the cycles
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("cycle %1").arg(index)));
        expectedOpened += index % 4 == 0 ? 10 : 9; // result, reading, six help texts, about; Fate adds compat
        QCOMPARE(m_opened, expectedOpened);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels); // every window discarded on close
        if (index + 1 == kSettledCycles)
            settled = residentBytes();
    }
    const qint64 last = residentBytes();
    qInfo("resident memory: %lld kB after cycle %d, %lld kB after cycle %d (%+lld kB)", settled / 1024, kSettledCycles,
          last / 1024, kCycles, (last - settled) / 1024);
#if defined(__SANITIZE_ADDRESS__)
    qInfo("the address sanitizer holds freed memory back: its resident size says nothing of leaks");
#else
    QVERIFY(settled > 0);
    QVERIFY2(last - settled <= kAllowedGrowth, "resident memory grew by more than a megabyte");
#endif
}

int main(int argc, char *argv[])
{
    return support::runSuite<SoakTest>(argc, argv);
}

#include "tst_soak.moc"
