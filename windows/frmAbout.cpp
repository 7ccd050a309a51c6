#include "frmAbout.h"

#include "controls.h"
#include "effects.h"
#include "look.h"
#include "platform.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr qreal kAboutPointSize = 15.75;

QLabel *centredLabel(QWidget *parent, const char *name, QRect geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(arialFont(kAboutPointSize));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    makeFixedWindow(this, 5760, 3360);
    addBackdrop(this);
    setMouseTracking(true);

    Label1 = centredLabel(this, "Label1", twipsRect(540, 180, 4575, 2055));
    Label4 = centredLabel(this, "Label4", twipsRect(1080, 2220, 3495, 375));
    Label4->setText(contactAddress());
    Label4->setMouseTracking(true);
    Label4->installEventFilter(this);
    cmdBack = backButton(this, twipsRect(180, 2820, 1215, 375));

    setTabOrder(cmdBack, Label4);
    cmdBack->setFocus();
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load(mainWindow);
}

QString frmAbout::contactAddress()
{
    return QStringLiteral(VESTAR_CONTACT_EMAIL);
}

void frmAbout::Form_Load(const QWidget *mainWindow)
{
    const QPoint main = positionInTwips(mainWindow);
    moveToTwips(this, main.x() + kAboutOffset, main.y() + kAboutOffset);
    Label1->setText(displayText(7));
    setTextColour(Label1, kAboutText);
    setTextColour(Label4, kAddressBlue);
    Label4->setCursor(QCursor(QPixmap(QStringLiteral(":/images/pointer.png")), 9, 1));
    setWindowTitle(QStringLiteral("О программе"));
}

void frmAbout::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label4) {
        if (event->type() == QEvent::MouseMove) {
            Label4_MouseMove();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && Label4->rect().contains(mouse->position().toPoint()))
                Label4_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::Form_MouseMove()
{
    setTextColour(Label4, kAddressBlue);
}

void frmAbout::Label4_MouseMove()
{
    setTextColour(Label4, kAddressRed);
}

// Whether a mail program answers is not ours to report.
void frmAbout::Label4_Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Label4->text()));
}
