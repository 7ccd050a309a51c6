// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Our thin layer over what the window system provides: units, text case, the font family and Qt's own texts.

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Composed form first, so that a pasted "е" + U+0308 becomes "ё" before it is compared.
QString toLowerCase(const QString &text);

// The family of every text of ours, Arial, where Linux has Liberation Sans, its metric twin: named first, it
// spares the font database resolving the missing "Arial" through its substitutions, which costs more than the
// rest of the start-up.
QStringList arialFamilies();

// Qt's own Russian texts: context menus, standard buttons, the command line's help.
void installRussianTranslations(QCoreApplication *app);
