// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmCompat.h"

#include "core/Module1.h"
#include "core/numbers.h"
#include "ui_frmCompat.h"
#include "windows/look.h"

frmCompat::frmCompat(QWidget *parent) : TextWindow(parent), m_ui(std::make_unique<Ui::frmCompat>())
{
    m_ui->setupUi(this);
    setUpText(m_ui->txtCompat, m_ui->cmdBack);
    m_ui->txtCompat->setFocus();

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
    startEffects();
}
