// Start-up of the program itself, run as a user would start it: where no window can be shown it says so in
// one line and exits with 1, whatever the reason, instead of aborting.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

const QString kNoDisplay = QStringLiteral("Вестарь: нет доступного графического дисплея, окно открыть негде.\n");
constexpr int kWaitMs = 30000;

// The test's environment without any display or platform of its own, with `set` ("NAME=value") added.
QProcessEnvironment environmentWith(const QString &set)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (const qsizetype equals = set.indexOf(u'='); equals > 0)
        environment.insert(set.left(equals), set.mid(equals + 1));
    return environment;
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void noUsableDisplay_data();
    void noUsableDisplay();
    void usableDisplayStarts();
};

// clang-format off
void StartUpTest::noUsableDisplay_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("no display at all") << "";
    QTest::newRow("a display with no server") << "DISPLAY=:77";
    QTest::newRow("a host that does not exist") << "DISPLAY=nohost.invalid:0";
    QTest::newRow("a host with no display server") << "DISPLAY=127.0.0.1:77";
    QTest::newRow("a Wayland display alone, not there") << "WAYLAND_DISPLAY=bogus";
    QTest::newRow("an unknown platform") << "QT_QPA_PLATFORM=bogus";
}
// clang-format on

void StartUpTest::noUsableDisplay()
{
    QFETCH(QString, set);
    QProcess program;
    program.setProcessEnvironment(environmentWith(set));
    program.start(QStringLiteral(VESTAR_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), kNoDisplay);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// Where the display can be used the program starts and stays up, and says nothing of a missing display.
void StartUpTest::usableDisplayStarts()
{
    QProcess program;
    program.setProcessEnvironment(environmentWith(QStringLiteral("QT_QPA_PLATFORM=offscreen")));
    program.start(QStringLiteral(VESTAR_EXECUTABLE), {});
    QVERIFY(program.waitForStarted(kWaitMs));
    QVERIFY(!program.waitForFinished(2000));
    program.kill();
    QVERIFY(program.waitForFinished(kWaitMs));
    QVERIFY(!QString::fromUtf8(program.readAllStandardError()).contains(kNoDisplay));
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_startup.moc"
