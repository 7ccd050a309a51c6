#pragma once

#include <QMainWindow>

#include <array>

class IntervalTimer;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The start-up window: the choice of number, the name or the birth date, "Вычислить!" and the help menu.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // What the result window reads from this window's controls.
    int selectedOption() const;
    QString dayListText() const;
    QString yearListText() const;
    QString nameText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void Form_Load();
    void Option1_Click();
    bool txtName_KeyPress(QChar key);
    bool filterInputMethod(class QInputMethodEvent *event);
    void cmbDay_Click();
    void cmbMon_Click();
    void cmbYear_Click();
    void cmdGo_Click();
    void showHelp(quint8 readCode);
    void mnuAbout_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void saveMainPosition();
    void refuse(const QString &message, const QString &title, int pulseInterval);

    IntervalTimer *Timer1 = nullptr;
    IntervalTimer *Timer2 = nullptr;
    QGroupBox *fraMain = nullptr;
    std::array<QRadioButton *, 4> Option1{};
    QPushButton *cmdGo = nullptr;
    QLabel *lblFR = nullptr;
    QLineEdit *txtName = nullptr;
    QComboBox *cmbDay = nullptr;
    QComboBox *cmbMon = nullptr;
    QComboBox *cmbYear = nullptr;
    QLabel *lblBirthDay = nullptr;
    QLabel *lblName = nullptr;
    QMenu *mnuHelp = nullptr;
};
