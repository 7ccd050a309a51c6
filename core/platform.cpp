// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform.h"

QString toLowerCase(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toLower();
}
