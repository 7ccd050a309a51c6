// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmCompat.h"

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "core/numbers.h"
#include "effects/ExposureGate.h"
#include "effects/effects.h"
#include "ui_frmCompat.h"
#include "windows/look.h"

frmCompat::frmCompat(QWidget *parent) : SecondaryWindow(parent), m_ui(std::make_unique<Ui::frmCompat>())
{
    m_ui->setupUi(this);
    finishTextBox(m_ui->txtCompat);
    closeOn(m_ui->cmdBack);
    Timer1 = windowTimer("Timer1", this);
    m_ui->txtCompat->setFocus();
    connect(Timer1, &IntervalTimer::timeout, this, &frmCompat::Timer1_Timer);

    Form_Load();
}

frmCompat::~frmCompat() = default;

void frmCompat::Form_Load()
{
    SharedState &m = Module1;
    moveBesideOpener(this, parentWidget(), {m.MainLeft, m.MainTop}, kCompatOffset);
    if (const std::optional<QString> title = compatibilityTitle(m.CompatCode)) {
        setWindowTitle(*title);
        m_ui->txtCompat->setAccessibleName(*title);
        m_ui->txtCompat->setPlainText(displayText(m.CompatCode));
    }
    startTitleScroll(Timer1, this, windowTitle());
    claimFade(m_ui->txtCompat);
}

void frmCompat::Timer1_Timer()
{
    ScrollTitleStep();
    FadeTextStep();
}
