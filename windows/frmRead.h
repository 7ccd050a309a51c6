#pragma once

#include <QDialog>

class IntervalTimer;
class QPlainTextEdit;
class QPushButton;

// One text of the string table, chosen by Module1.ReadCode: a reading or a help text.
class frmRead : public QDialog
{
    Q_OBJECT

public:
    explicit frmRead(QWidget *parent);

    // The title of help text 1..6, which is also its item's caption in the help menu.
    static QString helpCaption(int code);

private:
    void Form_Load();
    void cmdCompat_Click();
    void Timer1_Timer();

    QPlainTextEdit *txtRead = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdCompat = nullptr;
    IntervalTimer *Timer1 = nullptr;
};
