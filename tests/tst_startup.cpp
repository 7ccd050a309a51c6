// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user starts it: its command line, with or without a display, where no window can be
// shown (one line and exit 1, whatever the reason, instead of aborting), and its start where the fonts of
// Arial's widths are missing.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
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
    void missingPlugin_data();
    void missingPlugin();
    void lostDisplay();
};

// clang-format off
void StartupTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedLines"); // the first lines of standard output
    QTest::addColumn<QStringList>("options");       // options that the lines after them list
    const QStringList version{QStringLiteral(VESTAR_NAME " " VESTAR_VERSION),
                              QStringLiteral("Лицензия GPL-3.0-or-later: GNU GPL версии 3 или любой более поздней "
                                             "<https://gnu.org/licenses/gpl.html>"),
                              QString()};
    const QStringList help{QStringLiteral("Использование: ") + kProgram + QStringLiteral(" [параметры]"),
                           QStringLiteral("Вестарь: Число Судьбы по дате рождения, числа Желаний Сердца, "
                                          "Индивидуальности и Выражения по имени."),
                           QStringLiteral("Параметры Qt (-platform, -style, -reverse и другие) передаются Qt, прочие "
                                          "аргументы не учитываются."),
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
    QTest::addColumn<bool>("displayless"); // no display and no platform in the environment
    QTest::addColumn<QString>("qtSays");   // what Qt writes on standard error once the option has reached it
    QTest::newRow("no arguments") << QStringList{} << false << false << QString();
    QTest::newRow("an unknown option") << QStringList{"--foo"} << false << false << QString();
    QTest::newRow("a word and near-misses of the options") << QStringList{"Иван", "-x", "--versio", "--helpme"} << false << false << QString();
    QTest::newRow("--help-all, which the help does not list") << QStringList{"--help-all"} << false << false << QString();
    QTest::newRow("no font of Arial's widths") << QStringList{} << true << false << QString();
    // Qt's own options, words of one dash that hold an "h" or a "v", are not the answering letters.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false << false << QString();
    QTest::newRow("-visual") << QStringList{"-visual"} << false << false << QString();
    QTest::newRow("-hv") << QStringList{"-hv"} << false << false << QString();
    QTest::newRow("-style") << QStringList{"-style", "Bogus"} << false << false << "invalid style override 'Bogus'";
    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"} << false << false << QString();
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "/nonexistent/vestar.qss"} << false << false << "/nonexistent/vestar.qss";
    QTest::newRow("-platformtheme") << QStringList{"-platformtheme", "vestar-none"} << false << false << "platformThemeName \"vestar-none\"";
    QTest::newRow("-display") << QStringList{"-display", ":0"} << false << false << QString();
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "390x256+10+10"} << false << false << QString();
    // The display check takes the platform from the command line as from the environment.
    QTest::newRow("-platform, no display") << QStringList{"-platform", "offscreen"} << false << true << "pluginNamesWithArguments \"offscreen\"";
    QTest::newRow("--platform, no display") << QStringList{"--platform", "offscreen"} << false << true << "pluginNamesWithArguments \"offscreen\"";
}
// clang-format on

// Anything but --help and --version is ignored: the program starts as without it. Where Arial resolves to
// a font of other widths, it still starts, after one line on standard error that names the package.
void StartupTest::starts()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, arialMissing);
    QFETCH(bool, displayless);
    QFETCH(QString, qtSays);
    QProcessEnvironment env = displayless ? withoutDisplay() : QProcessEnvironment::systemEnvironment();
    if (!displayless)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "qt.qpa.plugin=true"); // Qt names the platform and theme it was given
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
    if (!qtSays.isEmpty())
        QVERIFY2(errors.contains(qtSays), qPrintable(errors));
    const QStringList warnings = linesNaming(errors, kFontPackage);
    QCOMPARE(warnings.size(), arialMissing ? 1 : 0);
    if (arialMissing)
        QVERIFY2(warnings[0].startsWith(QStringLiteral("Вестарь: ")), qPrintable(warnings[0]));
}

// clang-format off
void StartupTest::noUsableDisplay_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no display at all") << "" << QStringList{};
    QTest::newRow("a display with no server") << "DISPLAY=:77" << QStringList{};
    QTest::newRow("a host that does not exist") << "DISPLAY=nohost.invalid:0" << QStringList{};
    QTest::newRow("a host with no display server") << "DISPLAY=127.0.0.1:77" << QStringList{};
    // The Wayland library writes of its own, and with no runtime directory, before Qt gives up.
    QTest::newRow("a Wayland display alone, not there") << "WAYLAND_DISPLAY=bogus" << QStringList{};
    QTest::newRow("a Wayland display, no runtime directory") << "WAYLAND_DISPLAY=bogus" << QStringList{"-platform", "wayland"};
    QTest::newRow("an unknown platform") << "QT_QPA_PLATFORM=bogus" << QStringList{};
    QTest::newRow("an unknown platform on the command line") << "" << QStringList{"-platform", "bogus"};
    QTest::newRow("-display of no server") << "" << QStringList{"-display", ":77"};
}
// clang-format on

void StartupTest::noUsableDisplay()
{
    QFETCH(QString, set);
    QFETCH(QStringList, arguments);
    QProcess program;
    QProcessEnvironment env = withoutDisplay(set);
    if (arguments.contains("wayland"))
        env.remove("XDG_RUNTIME_DIR");
    program.setProcessEnvironment(env);
    program.start(kProgram, arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), kNoDisplay);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// clang-format off
void StartupTest::missingPlugin_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("arguments");
    const QString line = QStringLiteral("Вестарь: не установлен модуль Qt для платформы «wayland», окно открыть негде; "
                                        "его даёт пакет qt6-wayland.\n");
    QTest::newRow("QT_QPA_PLATFORM=wayland beside an X display") << "QT_QPA_PLATFORM=wayland" << QStringList{};
    QTest::newRow("-platform wayland") << "" << QStringList{"-platform", "wayland"};
    QTest::newRow("a Wayland display alone") << "WAYLAND_DISPLAY=wayland-0" << QStringList{};
}
// clang-format on

// A Qt whose plug-ins lack Wayland's: the program is run from a copy beside a qt.conf that points Qt at a plug-in
// directory with the X11 and offscreen platforms only.
void StartupTest::missingPlugin()
{
    QFETCH(QString, set);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("plugins/platforms"));
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    for (const char *plugin : {"libqxcb.so", "libqoffscreen.so"})
        QVERIFY(QFile::link(platforms + plugin, dir.filePath(QStringLiteral("plugins/platforms/") + plugin)));
    QVERIFY(QFile::copy(kProgram, dir.filePath("vestar")));
    QFile config(dir.filePath("qt.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Paths]\nPlugins=" + dir.filePath("plugins").toUtf8() + "\n");
    config.close();

    QProcessEnvironment env = withoutDisplay(set);
    env.remove("QT_PLUGIN_PATH");
    if (set.startsWith("QT_QPA_PLATFORM"))
        env.insert("DISPLAY", ":77");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(dir.filePath("vestar"), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("Вестарь: не установлен модуль Qt для платформы «wayland», окно открыть негде; "
                            "его даёт пакет qt6-wayland.\n"));
}

// The X server goes away under the running program: one line of ours, exit 1.
void StartupTest::lostDisplay()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    server.start("Xvfb", {":87", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    QVERIFY(server.waitForStarted());
    QTest::qWait(1000);
    QCOMPARE(server.state(), QProcess::Running);
    QProcess program;
    QProcessEnvironment env = withoutDisplay("DISPLAY=:87");
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    QVERIFY2(!program.waitForFinished(2000), qPrintable(program.readAllStandardError()));
    server.kill();
    QVERIFY(server.waitForFinished());
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(
        errors.endsWith(QStringLiteral("Вестарь: связь с графическим дисплеем прервалась, программа закрывается.\n")),
        qPrintable(errors));
    QVERIFY2(!errors.contains("X11 connection"), qPrintable(errors));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
