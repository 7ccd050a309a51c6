// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/birthdate.h"

#include "core/Module1.h"

quint8 digitValueAt(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return 0;
    const QChar c = text[index];
    return c >= u'0' && c <= u'9' ? static_cast<quint8>(c.unicode() - u'0') : 0;
}

quint8 reduceOnce(int v)
{
    return static_cast<quint8>(v >= 10 ? v / 10 + v % 10 : v);
}

quint8 dayDigit(const QString &dayText)
{
    return reduceOnce(digitValueAt(dayText, 0) + digitValueAt(dayText, 1));
}

int monthDigit(int index)
{
    if (index < 0 || index > 11)
        return -1;
    return reduceOnce(index + 1);
}

quint8 yearDigit(const QString &yearText)
{
    int sum = 0;
    for (qsizetype i = 0; i < 4; ++i)
        sum += digitValueAt(yearText, i);
    return reduceOnce(reduceOnce(sum));
}

void FateNumberCompute()
{
    SharedState &m = Module1;
    m.FateNumber = reduceOnce(reduceOnce(m.MonthDigit + m.YearDigit + m.DayDigit));
}
