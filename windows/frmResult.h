// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"
#include "windows/SecondaryWindow.h"

#include <QString>

#include <memory>

class IntervalTimer;

namespace Ui {
class frmResult;
}

// What the result window explains: the kind of number just computed, and what the main window's day and
// year lists and name field show when "Вычислить!" is clicked, which the explanation reads off the controls.
struct ResultRequest
{
    NumberKind kind;
    QString dayListText;
    QString yearListText;
    QString name;
};

// The computed number: in the title, in large letters, and as a step-by-step account of the sum.
class frmResult : public SecondaryWindow
{
    Q_OBJECT

public:
    frmResult(const ResultRequest &request, QWidget *parent);
    ~frmResult() override;

private:
    void Form_Load(const ResultRequest &request);
    void cmdRead_Click();
    void Timer2_Timer();

    std::unique_ptr<Ui::frmResult> m_ui;
    IntervalTimer *Timer2 = nullptr;
};
