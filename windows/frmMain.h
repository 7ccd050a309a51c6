// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <memory>

class IntervalTimer;
class QButtonGroup;
class QComboBox;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace Ui {
class frmMain;
}

// The start-up window: the choice of number, the name or the birth date, "Вычислить!" and the help menu.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Option1_Click();
    bool txtName_KeyPress(QChar key);
    bool filterInputMethod(QInputMethodEvent *event);
    void cmbDay_Click();
    void cmbMon_Click();
    void cmbYear_Click();
    void goOnToCalculate();
    void runPickHandler(QComboBox *list, bool keepFocus);
    bool arrowThroughList(QComboBox *list, const QKeyEvent *key);
    bool enterPromptUnselected(QComboBox *list, const QString &prompt, const QFocusEvent *focus);
    void typeOverPrompt(QComboBox *list, const QString &prompt, QEvent *event);
    void typedPick(QComboBox *list, bool moveFocus = true);
    void cmdGo_Click();
    void showHelp(quint8 readCode);
    void mnuAbout_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void centreOnScreen();
    void openMenuBar();
    void saveMainPosition();
    void refuse(const QString &message, const QString &title, int pulseInterval);

    std::unique_ptr<Ui::frmMain> m_ui;
    QButtonGroup *Option1 = nullptr; // the option buttons, ids 0..3 by number kind
    IntervalTimer *Timer1 = nullptr;
    IntervalTimer *Timer2 = nullptr;
    bool m_framed = false;    // centred again with the frame the window system gave it
    bool m_keepFocus = false; // a pick that leaves the focus in its list
    // The list entered from the keyboard while it shows its prompt, until a key or click acts on the prompt:
    // the prompt is not selected there, but typing replaces it as if it were.
    QComboBox *m_promptToReplace = nullptr;
};
