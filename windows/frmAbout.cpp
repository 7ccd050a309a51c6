// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmAbout.h"

#include "effects/effects.h"
#include "ui_frmAbout.h"
#include "windows/MessageBox.h"
#include "windows/accessibility.h"
#include "windows/application.h"
#include "windows/look.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr qreal kAboutPointSize = 15.75;
const QString kNoMailTitle = QStringLiteral("Письмо не открылось");
const QString kNoMailMessage = QStringLiteral("Почтовая программа не нашлась. Напишите нам сами по адресу:\n%1");
const QString kCopyAddress = QStringLiteral("Скопировать адрес");

// The rows of asterisks frame the text on screen; read aloud they are only noise.
QString withoutDecoration(const QString &text)
{
    QStringList lines = text.split(u'\n');
    lines.removeIf([](const QString &line) { return !line.isEmpty() && line.count(u'*') == line.size(); });
    return lines.join(u'\n');
}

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
    setSpokenText(m_ui->Label1, withoutDecoration(m_ui->Label1->text()));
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

void frmAbout::Label4_Click()
{
    const QUrl mail(QStringLiteral("mailto:") + m_ui->Label4->text());
    // On a Linux desktop Qt hands the address to xdg-open and reports only that it started; whether a mail
    // program took it is told by xdg-open's exit status.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && (QGuiApplication::platformName() == QLatin1String("xcb") || onWayland())) {
        // xdg-open may wait for the mail program: the process outlives this window, which only hears how it
        // ended while it is open.
        auto *handOver = new QProcess(qApp);
        connect(handOver, &QProcess::finished, handOver, &QObject::deleteLater);
        connect(handOver, &QProcess::errorOccurred, handOver, [handOver](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                handOver->deleteLater();
        });
        connect(handOver, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0)
                noMailProgram();
        });
        connect(handOver, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                noMailProgram();
        });
        handOver->setProcessEnvironment(environmentForOtherPrograms());
        handOver->start(xdgOpen, {mail.toString()});
        return;
    }
    if (!QDesktopServices::openUrl(mail))
        noMailProgram();
}

// Nothing took the address: the user hears and sees it, and may copy it.
void frmAbout::noMailProgram()
{
    const QString address = m_ui->Label4->text();
    if (askMessage(this, kNoMailMessage.arg(address), kNoMailTitle, kCopyAddress))
        QGuiApplication::clipboard()->setText(address);
}
