// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/SecondaryWindow.h"

#include <memory>

namespace Ui {
class frmAbout;
}

// The program's name and version, and the contact address that opens the mail program.
class frmAbout : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *mainWindow);
    ~frmAbout() override;

    static QString contactAddress();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(const QWidget *mainWindow);
    void Form_MouseMove();
    void Label4_MouseMove();
    void Label4_Click();
    void noMailProgram();

    std::unique_ptr<Ui::frmAbout> m_ui;
};
