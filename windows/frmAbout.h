#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's name and version, and the contact address that opens the mail program.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *mainWindow);

    static QString contactAddress();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(const QWidget *mainWindow);
    void Form_MouseMove();
    void Label4_MouseMove();
    void Label4_Click();

    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *cmdBack = nullptr;
};
