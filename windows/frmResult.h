#pragma once

#include <QDialog>

class IntervalTimer;
class QLabel;
class QPushButton;
class frmMain;

// The computed number: in the title, in large letters, and as a step-by-step account of the sum.
class frmResult : public QDialog
{
    Q_OBJECT

public:
    explicit frmResult(const frmMain &main);

private:
    void Form_Load(const frmMain &main);
    void cmdRead_Click();
    void Timer2_Timer();

    QLabel *lblRes = nullptr;
    QLabel *lblRes2 = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdRead = nullptr;
    IntervalTimer *Timer2 = nullptr;
};
