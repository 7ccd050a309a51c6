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
    parser.parse(QCoreApplication::arguments());
    // The parser's own options are answered as Qt answers them, ending the program; the rest, unknown
    // options included, is no error and is ignored.
    QStringList own = QCoreApplication::arguments().mid(0, 1);
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString &name : parser.optionNames()) {
        if (!unknown.contains(name))
            own << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    if (own.size() > 1)
        parser.process(own);
}
