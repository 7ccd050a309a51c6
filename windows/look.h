#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPoint>

class QCoreApplication;
class QWidget;

// Colours, fonts and window chrome shared by the windows.

inline constexpr QColor kWindowBlue{25, 37, 130};
inline constexpr QColor kLightBlue{180, 215, 255};
inline constexpr QColor kResultPurple{140, 0, 140};
inline constexpr QColor kTextBoxBackground{255, 255, 245};
inline constexpr QColor kAboutText{255, 255, 255};
inline constexpr QColor kAddressBlue{0, 0, 255};
inline constexpr QColor kAddressRed{255, 0, 0};

// How far a secondary window opens from the main window, in twips.
inline constexpr int kResultOffset = 150;
inline constexpr int kHelpOffset = 150;
inline constexpr int kReadingOffset = 300;
inline constexpr int kCompatOffset = 450;
inline constexpr int kAboutOffset = 150;

inline constexpr qreal kDefaultPointSize = 8;

QFont arialFont(qreal pointSize = kDefaultPointSize);
// Decoding the icon's images (and the image plug-ins' first use) takes milliseconds; this starts it on a
// side thread, and the first applicationIcon() waits for it.
void startDecodingApplicationIcon();
QIcon applicationIcon();

// A window with a fixed single border and only a close box, whose client area is the given size in twips.
void makeFixedWindow(QWidget *window, int clientWidth, int clientHeight);
// The white background with the gradient picture drawn unscaled at the top left.
void addBackdrop(QWidget *window);

QPoint positionInTwips(const QWidget *window);
void moveToTwips(QWidget *window, int left, int top);

// Qt's own Russian texts for context menus and standard buttons.
void installRussianTranslations(QCoreApplication *app);
