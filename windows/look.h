// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QObject;
class QStyle;
class QWidget;

// Colours, fonts and window placement shared by the windows.

inline constexpr QColor kWindowBlue{25, 37, 130};
inline constexpr QColor kLightBlue{180, 215, 255};
inline constexpr QColor kResultPurple{140, 0, 140};
inline constexpr QColor kTextBoxBackground{255, 255, 245};
inline constexpr QColor kAboutText{255, 255, 255};
inline constexpr QColor kAddressBlue{0, 0, 255};
inline constexpr QColor kAddressRed{255, 0, 0};

// How far a secondary window opens from the main window, in twips; the reading window's offsets go with
// its codes (core/numbers.h).
inline constexpr int kResultOffset = 150;
inline constexpr int kCompatOffset = 450;
inline constexpr int kAboutOffset = 150;

inline constexpr qreal kDefaultPointSize = 8;

// Arial at any size, fractional ones included; a form names one family and whole points only.
QFont arialFont(qreal pointSize = kDefaultPointSize);
// Menus, message boxes and Qt's own texts in the family of the windows, at the desktop's size.
void useArialEverywhere();

QPoint positionInTwips(const QWidget *window);
void moveToTwips(QWidget *window, int left, int top);
// Where a window whose frame (title bar and border included) has this size goes to be centred on the screen.
QPoint centredFramePosition(const QRect &screen, const QSize &frame);

// One of our pictures, name.png or its rendering at twice the size, name@2x.png, whichever is sharper at this
// device pixel ratio; either way the pixmap covers the picture's size in device-independent pixels.
QPixmap picture(const QString &name, qreal devicePixelRatio);
inline constexpr QSize kBackgroundSize{390, 217};
// The hand over the contact address, of its size and sharp at this device pixel ratio, its fingertip the hot
// spot on the named platform plug-in (QGuiApplication::platformName()).
QCursor handPointer(qreal devicePixelRatio, const QString &platform);

// A style, owned by `owner`, for the controls whose focus mark must show on a dark background: it draws the
// mark in the control's own text colour.
QStyle *focusMarkStyle(QObject *owner);
