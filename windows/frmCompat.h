// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/TextWindow.h"

#include <memory>

namespace Ui {
class frmCompat;
}

// How the Fate Number of Module1.CompatCode goes with each of the nine Fate Numbers.
class frmCompat : public TextWindow
{
    Q_OBJECT

public:
    explicit frmCompat(QWidget *parent);
    ~frmCompat() override;

private:
    void Form_Load();

    std::unique_ptr<Ui::frmCompat> m_ui;
};
