#include "frmMain.h"

#include "IntervalTimer.h"
#include "MessageBox.h"
#include "Module1.h"
#include "PromptLabel.h"
#include "birthdate.h"
#include "effects.h"
#include "frmAbout.h"
#include "frmRead.h"
#include "frmResult.h"
#include "letters.h"
#include "look.h"
#include "platform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

const QString kTitle = QStringLiteral("Вестарь");
const QStringList kMonths = {
    QStringLiteral("января"),   QStringLiteral("февраля"), QStringLiteral("марта"),  QStringLiteral("апреля"),
    QStringLiteral("мая"),      QStringLiteral("июня"),    QStringLiteral("июля"),   QStringLiteral("августа"),
    QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря"),
};
constexpr qreal kInputPointSize = 9.75;
constexpr int kLongestName = 254; // the calculation counts characters in 8 bits
const QString kMissingData = QStringLiteral("Не хватает данных!");
const QString kError = QStringLiteral("Ошибка!");
const QString kNothingSelected = QStringLiteral("Ничего не выбрано!");

template <typename W> W *place(QWidget *parent, const char *name, QRect twips)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twips);
    return widget;
}

QLabel *prompt(QWidget *parent, const char *name, QRect twips, const QString &text)
{
    auto *label = new PromptLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twips);
    return label;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(widget->backgroundRole(), background); // buttons fill with Button, not Window
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QComboBox *dateList(QWidget *parent, const char *name, QRect twips)
{
    auto *list = place<QComboBox>(parent, name, twips);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Typed text must neither insert nor pick an item: without these the list picks the item whose text
    // was typed when Enter is pressed or the focus leaves it.
    list->setCompleter(nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    list->setFont(arialFont(kInputPointSize));
    list->hide();
    return list;
}

// Typed characters that the name field takes: Russian letters, control characters and the space.
bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451 || u <= 0x0020;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(arialFont());
    buildControls();
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
    setWindowIcon(applicationIcon()); // last, so that it has decoded meanwhile
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixels(5760), twipsToPixels(3075));
    setCentralWidget(client);

    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new IntervalTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &IntervalTimer::timeout, this, &frmMain::Timer1_Timer);
    connect(Timer2, &IntervalTimer::timeout, this, &frmMain::Timer2_Timer);

    fraMain = place<QGroupBox>(client, "fraMain", twipsRect(240, 1140, 5295, 1680));
    const std::array<const char *, 4> captions = {"Число Судьбы", "Число Желаний Сердца", "Число Индивидуальности",
                                                  "Число Выражения"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Option1_" + QByteArray::number(i);
        Option1[i] = place<QRadioButton>(fraMain, name.constData(), twipsRect(180, 240 + 300 * i, 2295, 375));
        Option1[i]->setText(QString::fromUtf8(captions[i]));
        connect(Option1[i], &QRadioButton::clicked, this, &frmMain::Option1_Click);
    }
    cmdGo = place<QPushButton>(fraMain, "cmdGo", twipsRect(3120, 600, 1815, 555));
    cmdGo->setText(QStringLiteral("Вычислить!"));
    connect(cmdGo, &QPushButton::clicked, this, &frmMain::cmdGo_Click);
    lblFR = prompt(fraMain, "lblFR", twipsRect(180, 0, 2235, 255), QStringLiteral("Что бы Вы хотели узнать?"));
    lblFR->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    txtName = place<QLineEdit>(client, "txtName", twipsRect(240, 480, 5295, 375));
    txtName->setFont(arialFont(kInputPointSize));
    txtName->installEventFilter(this);
    txtName->hide();
    cmbDay = dateList(client, "cmbDay", twipsRect(1260, 480, 855, 360));
    cmbMon = dateList(client, "cmbMon", twipsRect(2220, 480, 1215, 360));
    cmbYear = dateList(client, "cmbYear", twipsRect(3540, 480, 855, 360));
    connect(cmbDay, &QComboBox::activated, this, &frmMain::cmbDay_Click);
    connect(cmbMon, &QComboBox::activated, this, &frmMain::cmbMon_Click);
    connect(cmbYear, &QComboBox::activated, this, &frmMain::cmbYear_Click);

    lblBirthDay =
        prompt(client, "lblBirthDay", twipsRect(1620, 180, 2535, 255), QStringLiteral("Выберите свой день рождения:"));
    lblBirthDay->hide();
    lblName = prompt(client, "lblName", twipsRect(240, 180, 5295, 255),
                     QStringLiteral("Введите, пожалуйста, Ваше имя и фамилию (только русские буквы!):"));
    lblName->hide();

    setTabOrder(cmdGo, txtName);
    setTabOrder(txtName, cmbYear);
    setTabOrder(cmbYear, cmbMon);
    setTabOrder(cmbMon, cmbDay);
    setTabOrder(cmbDay, Option1[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(Option1[i], Option1[i + 1]);
    cmdGo->setFocus();
}

void frmMain::buildMenu()
{
    mnuHelp = menuBar()->addMenu(QStringLiteral("Помощь"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // In menu order, by the name and code of each text item.
    constexpr std::pair<const char *, quint8> items[] = {
        {"mnuVibration", 2}, {"mnuFate", 1},    {"mnuHeartWish", 3},
        {"mnuIndivid", 4},   {"mnuExpress", 5}, {"mnuCompat", 6},
    };
    for (const auto &[name, code] : items) {
        QAction *action = mnuHelp->addAction(frmRead::helpCaption(code));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, code = code] { showHelp(code); });
    }
    QAction *about = mnuHelp->addAction(QStringLiteral("О Программе"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &frmMain::mnuAbout_Click);
}

// The six text items of the help menu.
void frmMain::showHelp(quint8 readCode)
{
    saveMainPosition();
    Timer2->setInterval(0);
    Module1.ReadCode = readCode;
    frmRead reading(this);
    reading.exec();
}

void frmMain::mnuAbout_Click()
{
    saveMainPosition();
    Timer2->setInterval(0);
    frmAbout about(this);
    about.exec();
}

void frmMain::Form_Load()
{
    SharedState &m = Module1;

    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->geometry().size();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }

    setColours(centralWidget(), kLightBlue, kWindowBlue);
    setColours(fraMain, kLightBlue, kWindowBlue);
    setColours(lblFR, palette().color(QPalette::WindowText), kWindowBlue);
    for (QRadioButton *option : Option1)
        setColours(option, kLightBlue, kWindowBlue);
    setColours(lblName, kLightBlue);
    setColours(lblBirthDay, kLightBlue);

    for (int year = kFirstYear; year <= kLastYear; ++year)
        cmbYear->addItem(QString::number(year));
    cmbMon->addItems(kMonths);
    for (int day = 1; day <= 31; ++day)
        cmbDay->addItem(QString::number(day));
    // Filling a list selects its first item: the lists start with nothing selected and their prompt.
    const std::array<std::pair<QComboBox *, QString>, 3> prompts = {
        {{cmbDay, QStringLiteral("День")}, {cmbMon, QStringLiteral("Месяц")}, {cmbYear, QStringLiteral("Год")}}};
    for (const auto &[list, prompt] : prompts) {
        list->setCurrentIndex(-1);
        list->setEditText(prompt);
    }

    m.PulseLabel = lblFR;
    Timer2->setInterval(kPulseInterval);
    m.FadeGreen = 255;
    m.FadeBlue = 255;
    claimScroll(Timer1, this);
    Timer1->setInterval(kEffectInterval);
    m.AnimTitle = kTitle;
}

void frmMain::Option1_Click()
{
    SharedState &m = Module1;
    if (Option1[0]->isChecked()) {
        if (lblName->isVisible() && txtName->isVisible()) {
            lblName->hide();
            txtName->hide();
        }
        for (QWidget *w : {static_cast<QWidget *>(cmbDay), static_cast<QWidget *>(cmbMon),
                           static_cast<QWidget *>(cmbYear), static_cast<QWidget *>(lblBirthDay)})
            w->show();
        if (Timer2->interval() == 0)
            Timer2->setInterval(kPulseInterval);
        m.PulseLabel = lblBirthDay;
        return;
    }
    for (int i = 1; i < 4; ++i) {
        if (!Option1[i]->isChecked())
            continue;
        txtName->show();
        lblName->show();
        if (Timer2->interval() == 0)
            Timer2->setInterval(kPulseInterval);
        if (lblBirthDay->isVisible() && cmbDay->isVisible() && cmbMon->isVisible() && cmbYear->isVisible()) {
            cmbDay->hide();
            cmbMon->hide();
            cmbYear->hide();
            lblBirthDay->hide();
        }
        m.PulseLabel = lblName;
        txtName->setFocus();
        return;
    }
}

bool frmMain::txtName_KeyPress(QChar key)
{
    if (isNameCharacter(key))
        return true;
    showMessage(this, QStringLiteral("Смените раскладку клавиатуры!"), kError);
    return false;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != txtName)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts and keys without a character are not typed text.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || key->text().isEmpty() ||
            key->key() == Qt::Key_Delete)
            return false;
        for (const QChar c : key->text())
            if (!txtName_KeyPress(c))
                return true;
        return false;
    }
    if (event->type() == QEvent::InputMethod)
        return filterInputMethod(static_cast<QInputMethodEvent *>(event));
    return false;
}

// Text committed by an input method goes through the same filter as typed keys.
bool frmMain::filterInputMethod(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    QString kept;
    QChar refused;
    for (const QChar c : commit) {
        if (isNameCharacter(c))
            kept += c;
        else if (refused.isNull())
            refused = c;
    }
    if (refused.isNull())
        return false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(txtName, &filtered);
    txtName_KeyPress(refused); // one message for the whole commit
    return true;
}

void frmMain::cmbDay_Click()
{
    SharedState &m = Module1;
    m.DayText = cmbDay->currentText();
    m.DayDigit = dayDigit(m.DayText);
    cmdGo->setFocus();
}

void frmMain::cmbMon_Click()
{
    SharedState &m = Module1;
    m.MonthText = cmbMon->currentText();
    if (const int digit = monthDigit(cmbMon->currentIndex()); digit >= 0)
        m.MonthDigit = static_cast<quint8>(digit);
    cmdGo->setFocus();
}

void frmMain::cmbYear_Click()
{
    SharedState &m = Module1;
    m.YearText = cmbYear->currentText();
    m.YearDigit = yearDigit(m.YearText);
    cmdGo->setFocus();
}

void frmMain::saveMainPosition()
{
    const QPoint twips = positionInTwips(this);
    Module1.MainLeft = twips.x();
    Module1.MainTop = twips.y();
}

void frmMain::refuse(const QString &message, const QString &title, int pulseInterval)
{
    showMessage(this, message, title);
    Timer2->setInterval(pulseInterval);
}

void frmMain::cmdGo_Click()
{
    SharedState &m = Module1;
    saveMainPosition();
    Timer2->setInterval(0);

    const int option = selectedOption();
    if (option < 0) {
        refuse(kNothingSelected, kMissingData, kSlowPulseInterval);
        return;
    }
    if (option == 0) {
        if (cmbYear->currentIndex() < 0 || cmbMon->currentIndex() < 0 || cmbDay->currentIndex() < 0) {
            refuse(QStringLiteral("Неполная дата рождения!"), kMissingData, kPulseInterval);
            return;
        }
        FateNumberCompute();
        m.ReadCode = static_cast<quint8>(m.FateNumber + 10);
    } else {
        const QString name = txtName->text();
        if (name.isEmpty()) {
            refuse(QStringLiteral("А где имя то?"), kMissingData, kPulseInterval);
            return;
        }
        if (preparedName(name).size() > kLongestName) {
            refuse(QStringLiteral("Слишком длинное имя!"), kError, kPulseInterval);
            return;
        }
        FateNumberCounter(name);
        if (option == 1 && m.HeartNumber == 0) {
            refuse(QStringLiteral("Ни одной гласной!?"), kError, kPulseInterval);
            return;
        }
        if (option == 2 && m.IndividualityNumber == 0) {
            refuse(QStringLiteral("Ни одной согласной!?"), kError, kPulseInterval);
            return;
        }
        if (option == 3 && m.ExpressionNumber == 0) {
            refuse(QStringLiteral("Ни одной русской буквы!?"), kError, kPulseInterval);
            return;
        }
        const qint16 number = option == 1 ? m.HeartNumber : option == 2 ? m.IndividualityNumber : m.ExpressionNumber;
        m.ReadCode = static_cast<quint8>(number + 10 * (option + 1));
    }
    frmResult result(*this);
    result.exec();
}

int frmMain::selectedOption() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked())
            return i;
    return -1;
}

QString frmMain::dayListText() const
{
    return cmbDay->currentText();
}

QString frmMain::yearListText() const
{
    return cmbYear->currentText();
}

QString frmMain::nameText() const
{
    return txtName->text();
}

void frmMain::Timer1_Timer()
{
    ScrollTitleStep();
}

void frmMain::Timer2_Timer()
{
    PulseLabelStep();
}
