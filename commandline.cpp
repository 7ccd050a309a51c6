// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "core/platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral(VESTAR_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(VESTAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VESTAR_APP_ID));
}

void answerCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return;
    // For the parser's texts and their Russian translation only; the windows get an application of their own.
    QCoreApplication app(argc, argv);
    installRussianTranslations(&app);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Вестарь: Число Судьбы по дате рождения, числа Желаний Сердца, Индивидуальности и Выражения по имени.\n"
        "Параметры Qt (-platform, -style, -reverse и другие) передаются Qt, прочие аргументы не учитываются."));
    // Our own help option: Qt's would also list --help-all, whose list holds none of Qt's window options here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Вывод справки по параметрам командной строки."));
    // The version answers as GNU programs do: the name and version, then the licence in one line.
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Вывод версии и лицензии."));
    parser.addOption(help);
    parser.addOption(version);
    // Only these four words answer. Qt's own options are single-dash words (-reverse, -stylesheet FILE), which
    // the parser would read as bundled letters; they and anything else are left to the application, which
    // takes Qt's and ignores the rest.
    static const QStringList answering{QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--version"),
                                       QStringLiteral("-v")};
    QStringList own = QCoreApplication::arguments().mid(0, 1);
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (answering.contains(argument))
            own << argument;
    if (own.size() < 2)
        return;
    parser.parse(own);
    if (parser.isSet(version)) {
        const QString answer = QStringLiteral("%1 %2\nЛицензия GPL-3.0-or-later: GNU GPL версии 3 или любой более "
                                              "поздней <https://gnu.org/licenses/gpl.html>\n")
                                   .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        std::fputs(answer.toUtf8().constData(), stdout);
        std::exit(EXIT_SUCCESS);
    }
    parser.showHelp(EXIT_SUCCESS);
}
