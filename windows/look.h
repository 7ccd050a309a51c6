#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPoint>

#include <future>

class QCoreApplication;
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
// Decoding the icon's images, with the image plug-ins' first use, takes milliseconds: the main window
// starts it on a side thread before it builds its controls and hands the images over when it is done.
std::future<QList<QImage>> decodeIconImagesAsync();
void setApplicationIcon(const QList<QImage> &images);
// The application's icon, which the application holds: decoded here if nothing has set it yet.
QIcon applicationIcon();

QPoint positionInTwips(const QWidget *window);
void moveToTwips(QWidget *window, int left, int top);

// Qt's own Russian texts for context menus and standard buttons.
void installRussianTranslations(QCoreApplication *app);
