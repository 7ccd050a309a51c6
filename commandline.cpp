// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "core/platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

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
        "Вестарь: Число Судьбы по дате рождения, числа Желаний Сердца, Индивидуальности и Выражения по имени."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Only these four words answer. Qt's own options are single-dash words (-reverse, -stylesheet FILE), which
    // the parser would read as bundled letters; they and anything else are left to the application, which
    // takes Qt's and ignores the rest.
    static const QStringList answering{QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--version"),
                                       QStringLiteral("-v")};
    QStringList own = QCoreApplication::arguments().mid(0, 1);
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (answering.contains(argument))
            own << argument;
    if (own.size() > 1)
        parser.process(own);
}
