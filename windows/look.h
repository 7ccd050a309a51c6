// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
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

// Arial at a size of the forms, given in points at 96 dots per inch, fractional ones included (a form names
// one family and whole points only). Its pixels follow the scale of the geometry: where the desktop sets a
// font DPI that the interface does not scale with, the points are made smaller or larger by as much.
QFont arialFont(qreal pointSize = kDefaultPointSize);
// The points that give a form's size its pixels at 96 dots per inch of layout, at this screen's font DPI.
qreal layoutPointSize(qreal formPointSize, qreal logicalDpi);
// The light palette the forms are drawn in, whatever the desktop's: the base of every palette our controls
// get, so that no role a style reads comes from a dark theme.
QPalette formPalette();
// Menus, message boxes and Qt's own texts in the family of the windows, at the desktop's size taken as form
// points: where the font DPI is not scaled with the interface, made smaller or larger as arialFont() makes them.
void useArialEverywhere();

QPoint positionInTwips(const QWidget *window);
// Opens a window `offset` twips right of and below `origin` (a position in twips), moved in just enough to lie
// wholly inside the available area of the screen its opener is on. Every secondary window is placed so.
void moveBesideOpener(QWidget *window, const QWidget *opener, QPoint origin, int offset);
// Where a window whose frame (title bar and border included) is `frame` goes to lie inside `available`: moved
// in just enough, and where it is larger, with its top left corner inside.
QPoint keptInside(const QRect &available, const QRect &frame);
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
// The date lists' style, owned by `owner`: Fusion, whose field leaves the form's narrow lists room for their
// longest items (the desktop styles' larger arrows cut "1900" to "900") and which draws from the palette.
QStyle *dateListStyle(QObject *owner);
// The same for the option buttons, which also keep the form's caption colour and white marks under any style.
QStyle *optionStyle(QObject *owner);
