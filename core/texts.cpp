// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts.h"

#include <QFile>

std::optional<QString> loadText(int id)
{
    QFile file(QStringLiteral(":/texts/%1.txt").arg(id));
    if (id <= 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (text.endsWith(u'\n'))
        text.chop(1);
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}
