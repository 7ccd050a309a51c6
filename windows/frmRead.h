// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/TextWindow.h"

#include <memory>

namespace Ui {
class frmRead;
}

// One text of the string table, chosen by Module1.ReadCode: a reading or a help text.
class frmRead : public TextWindow
{
    Q_OBJECT

public:
    explicit frmRead(QWidget *parent);
    ~frmRead() override;

private:
    void Form_Load();
    void cmdCompat_Click();

    std::unique_ptr<Ui::frmRead> m_ui;
};
