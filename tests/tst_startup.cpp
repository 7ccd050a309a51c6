// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user starts it: its command line, with or without a display, where no window can be
// shown (one line and exit 1, whatever the reason, instead of aborting), and its start where the fonts of
// Arial's widths are missing.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kProgram = QStringLiteral(VESTAR_EXECUTABLE);
const QString kFontPackage = QStringLiteral("fonts-liberation2");
const QString kNoDisplay = QStringLiteral("Вестарь: нет доступного графического дисплея, окно открыть негде.\n");

// The test's environment without any display or platform of its own, with `set` ("NAME=value") added.
QProcessEnvironment withoutDisplay(const QString &set = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (const qsizetype equals = set.indexOf(u'='); equals > 0)
        env.insert(set.left(equals), set.mid(equals + 1));
    return env;
}

QStringList linesNaming(const QString &output, const QString &word)
{
    return output.split('\n').filter(word);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void starts_data();
    void starts();
    void noUsableDisplay_data();
    void noUsableDisplay();
};

// clang-format off
void StartupTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedLines"); // the first lines of standard output
    QTest::addColumn<QStringList>("options");       // options that the lines after them list
    const QStringList version{QStringLiteral(VESTAR_NAME " " VESTAR_VERSION), QString()};
    const QStringList help{QStringLiteral("Использование: ") + kProgram + QStringLiteral(" [параметры]"),
                           QStringLiteral("Вестарь: Число Судьбы по дате рождения, числа Желаний Сердца, "
                                          "Индивидуальности и Выражения по имени."),
                           QString(), QStringLiteral("Параметры:")};
    const QStringList options{"-h, --help", "-v, --version"};
    QTest::newRow("--version") << QStringList{"--version"} << version << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << version << QStringList{};
    QTest::newRow("--version after ignored arguments") << QStringList{"--foo", "Иван", "--version"} << version << QStringList{};
    QTest::newRow("-v before ignored arguments") << QStringList{"-v", "-x"} << version << QStringList{};
    QTest::newRow("--version and --help: the version") << QStringList{"--help", "--version"} << version << QStringList{};
    QTest::newRow("--help") << QStringList{"--help"} << help << options;
    QTest::newRow("-h") << QStringList{"-h"} << help << options;
    QTest::newRow("--help after an unknown option") << QStringList{"--foo", "--help"} << help << options;
}
// clang-format on

// Both answer on standard output and end the program at once, with no display to open.
void StartupTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedLines);
    QFETCH(QStringList, options);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(kProgram, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList lines = output.split('\n');
    QVERIFY2(lines.size() >= expectedLines.size(), qPrintable(output));
    QCOMPARE(lines.mid(0, expectedLines.size()), expectedLines);
    if (options.isEmpty())
        QCOMPARE(lines.size(), expectedLines.size());
    for (const QString &option : options)
        QVERIFY2(linesNaming(lines.mid(expectedLines.size()).join('\n'), option).size() == 1, qPrintable(output));
}

// clang-format off
void StartupTest::starts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("arialMissing");
    QTest::newRow("no arguments") << QStringList{} << false;
    QTest::newRow("an unknown option") << QStringList{"--foo"} << false;
    QTest::newRow("a word and near-misses of the options") << QStringList{"Иван", "-x", "--versio", "--helpme"} << false;
    QTest::newRow("no font of Arial's widths") << QStringList{} << true;
}
// clang-format on

// Anything but --help and --version is ignored: the program starts as without it. Where Arial resolves to
// a font of other widths, it still starts, after one line on standard error that names the package.
void StartupTest::starts()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, arialMissing);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (arialMissing) {
        // The system's fonts less Arial and Liberation Sans, so that the lookup falls through to another.
        QFile config(dir.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
    <pattern><patelt name="family"><string>Arial</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
)");
        config.close();
        env.insert("FONTCONFIG_FILE", config.fileName());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    QVERIFY(process.waitForStarted());
    QString errors;
    if (arialMissing)
        QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromUtf8(process.readAllStandardError())).contains(kFontPackage),
                                 10000);
    QVERIFY2(!process.waitForFinished(2000), "the program ended instead of showing its window");
    errors += QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    process.kill();
    QVERIFY(process.waitForFinished());

    QVERIFY(!errors.contains(kNoDisplay));
    const QStringList warnings = linesNaming(errors, kFontPackage);
    QCOMPARE(warnings.size(), arialMissing ? 1 : 0);
    if (arialMissing)
        QVERIFY2(warnings[0].startsWith(QStringLiteral("Вестарь: ")), qPrintable(warnings[0]));
}

// clang-format off
void StartupTest::noUsableDisplay_data()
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

void StartupTest::noUsableDisplay()
{
    QFETCH(QString, set);
    QProcess program;
    program.setProcessEnvironment(withoutDisplay(set));
    program.start(kProgram, {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), kNoDisplay);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
