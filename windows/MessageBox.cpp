// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MessageBox.h"

#include "windows/FixedSize.h"
#include "windows/look.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Room beside the title for the title bar's window menu, three buttons and the margins, in line heights of the
// title font.
constexpr int kTitleBarRoom = 6;

// Even without an icon the box holds a hidden, empty icon label, which screen readers list as an unnamed
// image; as a window of its own it leaves the box's accessible tree.
void leaveOutIconLabel(QMessageBox *box)
{
    if (auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"), Qt::FindDirectChildrenOnly))
        icon->setWindowFlags(Qt::Window);
}

// The box takes the width its layout needs; the row of buttons spans it.
void makeRoomForTitle(QMessageBox *box)
{
    auto *buttons = box->findChild<QDialogButtonBox *>();
    if (!buttons || !box->layout())
        return;
    const QMargins margins = box->layout()->contentsMargins();
    buttons->setMinimumWidth(messageWidthForTitle(box->windowTitle()) - margins.left() - margins.right());
}

} // namespace

// A window manager draws the title in its own font, often bold and larger than the application's, beside its
// buttons; Qt leaves room only for the title in the application's font.
int messageWidthForTitle(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleBarRoom * metrics.height();
}

void showMessage(QWidget *parent, const QString &message, const QString &title)
{
    askMessage(parent, message, title, QString());
}

bool askMessage(QWidget *parent, const QString &message, const QString &title, const QString &action)
{
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("msgBox"));
    box.setFont(arialFont());
    keepFixedSize(&box);
    QPushButton *second = action.isEmpty() ? nullptr : box.addButton(action, QMessageBox::ActionRole);
    box.setEscapeButton(QMessageBox::Ok); // with two buttons Qt finds none, and Escape or the close box would not close
    leaveOutIconLabel(&box);
    makeRoomForTitle(&box);
    box.exec();
    return second && box.clickedButton() == second;
}
