// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmAbout.h"

#include "effects/effects.h"
#include "ui_frmAbout.h"
#include "windows/look.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QUrl>

namespace {

constexpr qreal kAboutPointSize = 15.75;

} // namespace

frmAbout::frmAbout(QWidget *mainWindow) : SecondaryWindow(mainWindow), m_ui(std::make_unique<Ui::frmAbout>())
{
    m_ui->setupUi(this);
    m_ui->Label1->setFont(arialFont(kAboutPointSize));
    m_ui->Label4->setFont(arialFont(kAboutPointSize));
    m_ui->Label4->setText(contactAddress());
    m_ui->Label4->installEventFilter(this);
    m_ui->Label4->setStyle(focusMarkStyle(this)); // the mark in the address's blue or red
    connect(m_ui->Label4, &LinkLabel::activated, this, &frmAbout::Label4_Click);
    closeOn(m_ui->cmdBack);
    m_ui->cmdBack->setFocus();

    Form_Load(mainWindow);
}

frmAbout::~frmAbout() = default;

QString frmAbout::contactAddress()
{
    return QStringLiteral(VESTAR_CONTACT_EMAIL);
}

void frmAbout::Form_Load(const QWidget *mainWindow)
{
    const QPoint main = positionInTwips(mainWindow);
    moveBesideOpener(this, mainWindow, main, kAboutOffset);
    m_ui->Label1->setText(displayText(7));
    setTextColour(m_ui->Label1, kAboutText);
    setTextColour(m_ui->Label4, kAddressBlue);
    m_ui->Label4->setCursor(handPointer(devicePixelRatioF(), QGuiApplication::platformName()));
    setWindowTitle(QStringLiteral("О программе"));
}

void frmAbout::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Label4) {
        if (event->type() == QEvent::MouseMove) {
            Label4_MouseMove();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_ui->Label4->rect().contains(mouse->position().toPoint()))
                Label4_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::Form_MouseMove()
{
    setTextColour(m_ui->Label4, kAddressBlue);
}

void frmAbout::Label4_MouseMove()
{
    setTextColour(m_ui->Label4, kAddressRed);
}

// Whether a mail program answers is not ours to report.
void frmAbout::Label4_Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + m_ui->Label4->text()));
}
