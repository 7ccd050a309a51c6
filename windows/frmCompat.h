#pragma once

#include <QDialog>

class IntervalTimer;
class QPlainTextEdit;
class QPushButton;

// How the Fate Number of Module1.CompatCode goes with each of the nine Fate Numbers.
class frmCompat : public QDialog
{
    Q_OBJECT

public:
    explicit frmCompat(QWidget *parent);

private:
    void Form_Load();
    void Timer1_Timer();

    QPlainTextEdit *txtCompat = nullptr;
    QPushButton *cmdBack = nullptr;
    IntervalTimer *Timer1 = nullptr;
};
