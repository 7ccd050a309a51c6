#include "frmCompat.h"

#include "IntervalTimer.h"
#include "Module1.h"
#include "controls.h"
#include "effects.h"
#include "look.h"
#include "platform.h"

#include <QPlainTextEdit>
#include <QPushButton>

frmCompat::frmCompat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompat"));
    makeFixedWindow(this, 5760, 3360);
    addBackdrop(this);

    txtCompat = readingBox(this, "txtCompat");
    cmdBack = backButton(this, twipsRect(180, 2820, 1215, 375));
    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setTabOrder(txtCompat, cmdBack);
    txtCompat->setFocus();
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(Timer1, &IntervalTimer::timeout, this, &frmCompat::Timer1_Timer);

    Form_Load();
}

void frmCompat::Form_Load()
{
    SharedState &m = Module1;
    claimScroll(Timer1, this);
    claimFade(txtCompat);
    moveToTwips(this, m.MainLeft + kCompatOffset, m.MainTop + kCompatOffset);

    const int n = m.CompatCode - 100;
    if (n >= 1 && n <= 9) {
        setWindowTitle(QStringLiteral("Число Судьбы %1 - Совместимость").arg(n));
        txtCompat->setPlainText(displayText(m.CompatCode));
    }
    Timer1->setInterval(kEffectInterval);
    m.AnimTitle = windowTitle();
}

void frmCompat::Timer1_Timer()
{
    ScrollTitleStep();
    FadeTextStep();
}
