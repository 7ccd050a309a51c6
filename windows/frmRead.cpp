// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmRead.h"

#include "core/Module1.h"
#include "core/numbers.h"
#include "ui_frmRead.h"
#include "windows/frmCompat.h"
#include "windows/look.h"

#include <QTextBlock>
#include <QTextDocument>

frmRead::frmRead(QWidget *parent) : TextWindow(parent), m_ui(std::make_unique<Ui::frmRead>())
{
    m_ui->setupUi(this);
    setUpText(m_ui->txtRead, m_ui->cmdBack);
    connect(m_ui->cmdCompat, &QPushButton::clicked, this, &frmRead::cmdCompat_Click);

    Form_Load();
}

frmRead::~frmRead() = default;

void frmRead::Form_Load()
{
    SharedState &m = Module1;
    if (const std::optional<CodeMeaning> meaning = meaningOf(m.ReadCode)) {
        if (meaning->offersCompatibility) {
            m_ui->cmdCompat->show();
            m.CompatCode = compatibilityCode(m.ReadCode);
        }
        setWindowTitle(meaning->title);
        m_ui->txtRead->setAccessibleName(meaning->title);
        m_ui->txtRead->setPlainText(displayText(m.ReadCode));
        // Said as the window opens, so that the text two Tabs away is known to be there.
        setAccessibleDescription(m_ui->txtRead->document()->firstBlock().text());
        moveBesideOpener(this, parentWidget(), {m.MainLeft, m.MainTop}, meaning->offset);
    }
    startEffects();
    (m_ui->cmdCompat->isVisibleTo(this) ? m_ui->cmdCompat : m_ui->cmdBack)->setFocus();
}

void frmRead::cmdCompat_Click()
{
    frmCompat compat(this);
    compat.exec();
}
