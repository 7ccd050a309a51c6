#include "frmRead.h"

#include "IntervalTimer.h"
#include "Module1.h"
#include "controls.h"
#include "effects.h"
#include "frmCompat.h"
#include "look.h"
#include "platform.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace {

struct Reading
{
    QString caption;
    int offset;
    bool compatibility;
};

// Readings 11..19, 21..29, 31..39, 41..49, by tens.
const QString kReadingCaptions[] = {
    QStringLiteral("О Числе Судьбы "),
    QStringLiteral("О Числе Желаний Сердца "),
    QStringLiteral("О Числе Индивидуальности "),
    QStringLiteral("О Числе Выражения "),
};

std::optional<Reading> lookUp(int code)
{
    if (code >= 1 && code <= 6)
        return Reading{frmRead::helpCaption(code), kHelpOffset, false};
    const int tens = code / 10;
    const int n = code % 10;
    if (tens >= 1 && tens <= 4 && n != 0)
        return Reading{kReadingCaptions[tens - 1] + QString::number(n), kReadingOffset, tens == 1};
    return std::nullopt;
}

} // namespace

QString frmRead::helpCaption(int code)
{
    static const QString captions[] = {
        QStringLiteral("О Числе Судьбы"),         QStringLiteral("О Вибрации Имени"),
        QStringLiteral("О Числе Желаний Сердца"), QStringLiteral("О Числе Индивидуальности"),
        QStringLiteral("О Числе Выражения"),      QStringLiteral("О Совместимости Чисел"),
    };
    return code >= 1 && code <= 6 ? captions[code - 1] : QString();
}

frmRead::frmRead(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRead"));
    makeFixedWindow(this, 5760, 3360);
    addBackdrop(this);

    txtRead = readingBox(this, "txtRead");
    txtRead->setPlainText(QStringLiteral("Vestar\n"));
    cmdBack = backButton(this, twipsRect(180, 2820, 1275, 375));
    cmdCompat = new QPushButton(QStringLiteral("Совместимость с другими числами"), this);
    cmdCompat->setObjectName(QStringLiteral("cmdCompat"));
    cmdCompat->setGeometry(twipsRect(2580, 2820, 3015, 375));
    cmdCompat->hide();
    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setTabOrder(cmdCompat, cmdBack);
    setTabOrder(cmdBack, txtRead);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCompat, &QPushButton::clicked, this, &frmRead::cmdCompat_Click);
    connect(Timer1, &IntervalTimer::timeout, this, &frmRead::Timer1_Timer);

    Form_Load();
}

void frmRead::Form_Load()
{
    SharedState &m = Module1;
    claimScroll(Timer1, this);
    claimFade(txtRead);
    Timer1->setInterval(kEffectInterval);

    if (const std::optional<Reading> reading = lookUp(m.ReadCode)) {
        if (reading->compatibility) {
            cmdCompat->show();
            m.CompatCode = static_cast<quint8>(m.ReadCode + 90);
        }
        setWindowTitle(reading->caption);
        txtRead->setPlainText(displayText(m.ReadCode));
        moveToTwips(this, m.MainLeft + reading->offset, m.MainTop + reading->offset);
    }
    m.AnimTitle = windowTitle();
    (cmdCompat->isVisibleTo(this) ? cmdCompat : cmdBack)->setFocus();
}

void frmRead::cmdCompat_Click()
{
    frmCompat compat(this);
    compat.exec();
}

void frmRead::Timer1_Timer()
{
    ScrollTitleStep();
    FadeTextStep();
}
