// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmMain.h"

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "core/birthdate.h"
#include "core/letters.h"
#include "core/numbers.h"
#include "effects/ExposureGate.h"
#include "effects/effects.h"
#include "ui_frmMain.h"
#include "windows/FixedSize.h"
#include "windows/MessageBox.h"
#include "windows/frmAbout.h"
#include "windows/frmRead.h"
#include "windows/frmResult.h"
#include "windows/look.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {

const QString kTitle = QStringLiteral("Вестарь");
const QStringList kMonths = {
    QStringLiteral("января"),   QStringLiteral("февраля"), QStringLiteral("марта"),  QStringLiteral("апреля"),
    QStringLiteral("мая"),      QStringLiteral("июня"),    QStringLiteral("июля"),   QStringLiteral("августа"),
    QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря"),
};
// What the date lists show until an item is picked, and what a screen reader calls them whatever they show.
const std::array<QString, 3> kListPrompts = {QStringLiteral("День"), QStringLiteral("Месяц"), QStringLiteral("Год")};
constexpr qreal kInputPointSize = 9.75;
const QString kNothingSelected = QStringLiteral("Ничего не выбрано!");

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

// A style whose mark is larger than the form's leaves a caption less room: the option widens by what its caption
// lacks, up to `right`.
void widenForCaption(QRadioButton *option, int right)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    styleOption.text = option->text();
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
    constexpr int kSpare = 1; // the last letter's ink may reach past its advance
    const int lacking = option->fontMetrics().horizontalAdvance(option->text()) + kSpare - room.width();
    if (lacking > 0)
        option->resize(std::min(option->width() + lacking, right - option->x()), option->height());
}

// Typed text must never insert an item, and picks one only when it is that item's text exactly (typedPick):
// Qt's own handling would also take text that matches an item in another case.
void keepTypingOut(QComboBox *list)
{
    list->setCompleter(nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
}

// The date lists with the prompts they show while nothing is picked.
std::array<std::pair<QComboBox *, QString>, 3> datePrompts(const Ui::frmMain &ui)
{
    return {{{ui.cmbDay, kListPrompts[0]}, {ui.cmbMon, kListPrompts[1]}, {ui.cmbYear, kListPrompts[2]}}};
}

// Typed text is never used, so it is not left standing: the field shows the picked item, or the prompt.
void showPickedItem(QComboBox *list, const QString &prompt)
{
    list->setEditText(list->currentIndex() < 0 ? prompt : list->itemText(list->currentIndex()));
}

// Typed characters that the name field takes: Russian letters, control characters and the space.
bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451 || u <= 0x0020;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::frmMain>())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    keepFixedSize(this);
    setFont(arialFont());
    m_ui->setupUi(this);
    for (QWidget *input : {static_cast<QWidget *>(m_ui->txtName), static_cast<QWidget *>(m_ui->cmbDay),
                           static_cast<QWidget *>(m_ui->cmbMon), static_cast<QWidget *>(m_ui->cmbYear)}) {
        input->setFont(arialFont(kInputPointSize));
        input->setPalette(formPalette()); // black on white, as the lists' items
    }
    const std::array<QComboBox *, 3> lists = {m_ui->cmbDay, m_ui->cmbMon, m_ui->cmbYear};
    QStyle *listStyle = dateListStyle(this);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (listStyle)
            lists[i]->setStyle(listStyle);
        keepTypingOut(lists[i]);
        lists[i]->installEventFilter(this);
        lists[i]->lineEdit()->installEventFilter(this);
        lists[i]->setAccessibleName(kListPrompts[i]);
        // Orca speaks a label relation instead of the name: the heading comes after it, as the description.
        lists[i]->setAccessibleDescription(m_ui->lblBirthDay->text());
        connect(lists[i]->lineEdit(), &QLineEdit::returnPressed, this, [this, list = lists[i]] { typedPick(list); });
    }
    m_ui->txtName->installEventFilter(this);
    m_ui->fraMain->setAccessibleName(m_ui->lblFR->text());

    Option1 = new QButtonGroup(this);
    const std::array<QRadioButton *, 4> options = {m_ui->Option1_0, m_ui->Option1_1, m_ui->Option1_2, m_ui->Option1_3};
    QStyle *focusMark = optionStyle(this);
    for (const NumberKind kind : kNumberKinds) {
        QRadioButton *option = options[static_cast<std::size_t>(kind)];
        option->setText(kindRow(kind).caption);
        option->setStyle(focusMark); // light blue on the dark blue
        Option1->addButton(option, static_cast<int>(kind));
    }
    // The six text items are captioned by their texts' titles; "О Программе" is the form's.
    const std::array<QAction *, 6> textItems = {m_ui->mnuVibration, m_ui->mnuFate,    m_ui->mnuHeartWish,
                                                m_ui->mnuIndivid,   m_ui->mnuExpress, m_ui->mnuCompat};
    for (std::size_t i = 0; i < textItems.size(); ++i) {
        const HelpItem &item = helpItems()[i];
        textItems[i]->setText(item.caption);
        connect(textItems[i], &QAction::triggered, this, [this, code = item.code] { showHelp(code); });
    }

    Timer1 = windowTimer("Timer1", this);
    Timer2 = windowTimer("Timer2", this);
    connect(Timer1, &IntervalTimer::timeout, this, &frmMain::Timer1_Timer);
    connect(Timer2, &IntervalTimer::timeout, this, &frmMain::Timer2_Timer);
    connect(Option1, &QButtonGroup::idClicked, this, &frmMain::Option1_Click);
    connect(m_ui->cmdGo, &QPushButton::clicked, this, &frmMain::cmdGo_Click);
    connect(m_ui->txtName, &QLineEdit::returnPressed, this, &frmMain::cmdGo_Click);
    connect(m_ui->cmbDay, &QComboBox::activated, this, &frmMain::cmbDay_Click);
    connect(m_ui->cmbMon, &QComboBox::activated, this, &frmMain::cmbMon_Click);
    connect(m_ui->cmbYear, &QComboBox::activated, this, &frmMain::cmbYear_Click);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, &frmMain::openMenuBar);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_ui->cmdGo->setFocus();
    Form_Load();
}

frmMain::~frmMain() = default;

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

void frmMain::openMenuBar()
{
    menuBar()->setActiveAction(m_ui->mnuHelp->menuAction());
}

void frmMain::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(centredFramePosition(screen->geometry(), frameGeometry().size()));
}

// The window system frames the window only once it is shown: then it is centred again, frame and all.
void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (QWindow *handle = windowHandle(); handle && !m_framed)
        handle->installEventFilter(this);
}

void frmMain::Form_Load()
{
    SharedState &m = Module1;

    adjustSize();
    centreOnScreen();

    setColours(centralWidget(), kLightBlue, kWindowBlue);
    setColours(m_ui->fraMain, kLightBlue, kWindowBlue);
    setColours(m_ui->lblFR, palette().color(QPalette::WindowText), kWindowBlue);
    for (QAbstractButton *option : Option1->buttons()) {
        option->setPalette(formPalette()); // white marks under a dark theme too
        setColours(option, kLightBlue, kWindowBlue);
        widenForCaption(static_cast<QRadioButton *>(option), m_ui->cmdGo->x());
    }
    setColours(m_ui->lblName, kLightBlue);
    setColours(m_ui->lblBirthDay, kLightBlue);

    for (int year = kFirstYear; year <= kLastYear; ++year)
        m_ui->cmbYear->addItem(QString::number(year));
    m_ui->cmbMon->addItems(kMonths);
    for (int day = 1; day <= 31; ++day)
        m_ui->cmbDay->addItem(QString::number(day));
    // Filling a list selects its first item: the lists start with nothing selected and their prompt.
    for (const auto &[list, prompt] : datePrompts(*m_ui)) {
        list->setCurrentIndex(-1);
        showPickedItem(list, prompt);
    }

    m.PulseLabel = m_ui->lblFR;
    Timer2->setInterval(kPulseInterval);
    m.FadeGreen = 255;
    m.FadeBlue = 255;
    startTitleScroll(Timer1, this, kTitle);
}

void frmMain::Option1_Click()
{
    SharedState &m = Module1;
    const std::optional<NumberKind> kind = kindOfOption(Option1->checkedId());
    if (!kind)
        return;
    Ui::frmMain &ui = *m_ui;
    if (kind == NumberKind::Fate) {
        if (ui.lblName->isVisible() && ui.txtName->isVisible()) {
            ui.lblName->hide();
            ui.txtName->hide();
        }
        for (QWidget *w : {static_cast<QWidget *>(ui.cmbDay), static_cast<QWidget *>(ui.cmbMon),
                           static_cast<QWidget *>(ui.cmbYear), static_cast<QWidget *>(ui.lblBirthDay)})
            w->show();
        if (Timer2->interval() == 0)
            Timer2->setInterval(kPulseInterval);
        m.PulseLabel = ui.lblBirthDay;
        return;
    }
    ui.txtName->show();
    ui.lblName->show();
    if (Timer2->interval() == 0)
        Timer2->setInterval(kPulseInterval);
    if (ui.lblBirthDay->isVisible() && ui.cmbDay->isVisible() && ui.cmbMon->isVisible() && ui.cmbYear->isVisible()) {
        ui.cmbDay->hide();
        ui.cmbMon->hide();
        ui.cmbYear->hide();
        ui.lblBirthDay->hide();
    }
    m.PulseLabel = ui.lblName;
    ui.txtName->setFocus();
}

bool frmMain::txtName_KeyPress(QChar key)
{
    if (isNameCharacter(key))
        return true;
    showMessage(this, QStringLiteral("Смените раскладку клавиатуры!"), kErrorTitle);
    return false;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        m_framed = true;
        if (frameGeometry().size() != size())
            centreOnScreen();
        return false;
    }
    for (const auto &[list, prompt] : datePrompts(*m_ui)) {
        if (watched == list->lineEdit() && event->type() == QEvent::MouseButtonPress && m_promptToReplace == list)
            m_promptToReplace = nullptr; // a click puts the cursor into the prompt
        if (watched != list)
            continue;
        if (event->type() == QEvent::FocusIn && enterPromptUnselected(list, prompt, static_cast<QFocusEvent *>(event)))
            return true;
        if (event->type() == QEvent::KeyPress && arrowThroughList(list, static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
            typeOverPrompt(list, prompt, event);
        if (event->type() == QEvent::FocusOut) {
            if (m_promptToReplace == list)
                m_promptToReplace = nullptr;
            typedPick(list, false);
            showPickedItem(list, prompt);
        }
    }
    if (watched != m_ui->txtName)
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
    QCoreApplication::sendEvent(m_ui->txtName, &filtered);
    txtName_KeyPress(refused); // one message for the whole commit
    return true;
}

void frmMain::cmbDay_Click()
{
    SharedState &m = Module1;
    m.DayText = m_ui->cmbDay->currentText();
    m.DayDigit = dayDigit(m.DayText);
    goOnToCalculate();
}

void frmMain::cmbMon_Click()
{
    SharedState &m = Module1;
    m.MonthText = m_ui->cmbMon->currentText();
    if (const int digit = monthDigit(m_ui->cmbMon->currentIndex()); digit >= 0)
        m.MonthDigit = static_cast<quint8>(digit);
    goOnToCalculate();
}

void frmMain::cmbYear_Click()
{
    SharedState &m = Module1;
    m.YearText = m_ui->cmbYear->currentText();
    m.YearDigit = yearDigit(m.YearText);
    goOnToCalculate();
}

// After a pick the focus goes to "Вычислить!", except while arrowing through a closed list.
void frmMain::goOnToCalculate()
{
    if (!m_keepFocus)
        m_ui->cmdGo->setFocus();
}

void frmMain::runPickHandler(QComboBox *list, bool keepFocus)
{
    m_keepFocus = keepFocus;
    if (list == m_ui->cmbDay)
        cmbDay_Click();
    else if (list == m_ui->cmbMon)
        cmbMon_Click();
    else if (list == m_ui->cmbYear)
        cmbYear_Click();
    m_keepFocus = false;
}

// Up and Down in a closed list pick the item above or below, Page Up and Page Down the one ten away, and the
// focus stays: otherwise the first arrow would throw it to "Вычислить!" before the value is heard.
bool frmMain::arrowThroughList(QComboBox *list, const QKeyEvent *key)
{
    if (list->view()->isVisible() || key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_PageUp:
        step = -10;
        break;
    case Qt::Key_PageDown:
        step = 10;
        break;
    default:
        return false;
    }
    const int from = list->currentIndex();
    const int to = from < 0 ? 0 : std::clamp(from + step, 0, list->count() - 1);
    if (to != from) {
        list->setCurrentIndex(to);
        runPickHandler(list, true);
    }
    return true;
}

// Entered by Tab, Shift+Tab or a shortcut, a line edit selects its text. The prompt is left unselected: a screen
// reader would say it as the selection, then as the list's name, then as the field's text.
bool frmMain::enterPromptUnselected(QComboBox *list, const QString &prompt, const QFocusEvent *focus)
{
    const Qt::FocusReason reason = focus->reason();
    if (list->currentIndex() >= 0 || list->currentText() != prompt ||
        (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason))
        return false;
    m_promptToReplace = list;
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(list, &unselected);
    return true;
}

// What would have replaced the selected prompt replaces the unselected one: a typed character, Backspace, Delete,
// a paste or an input method's text. Any other key, as it would have ended the selection, leaves the prompt as
// ordinary text.
void frmMain::typeOverPrompt(QComboBox *list, const QString &prompt, QEvent *event)
{
    if (m_promptToReplace != list)
        return;
    bool replaces = false;
    if (event->type() == QEvent::InputMethod) {
        replaces = !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty();
    } else {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
            return; // not yet a key that acts
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            replaces = true;
            break;
        default:
            replaces = key->matches(QKeySequence::Paste) ||
                       (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                        !key->text().isEmpty() && key->text().front().isPrint());
        }
    }
    m_promptToReplace = nullptr;
    if (list->currentIndex() >= 0 || list->currentText() != prompt)
        return;
    if (replaces)
        list->clearEditText();
    else if (event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent *>(event)->matches(QKeySequence::MoveToPreviousChar))
        list->lineEdit()->setCursorPosition(0); // Left from a selection goes to its start
}

// Text typed into a list that is exactly one of its items picks that item, as clicking it would; on Enter the
// focus moves on as after a click, when the focus leaves the list it goes where it was sent.
void frmMain::typedPick(QComboBox *list, bool moveFocus)
{
    const QString typed = list->currentText();
    const int index = list->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 || (!moveFocus && index == list->currentIndex()))
        return;
    list->setCurrentIndex(index);
    runPickHandler(list, !moveFocus);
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
    for (const auto &[list, prompt] : datePrompts(*m_ui)) {
        typedPick(list, false);
        showPickedItem(list, prompt);
    }
    saveMainPosition();
    Timer2->setInterval(0);

    const std::optional<NumberKind> kind = kindOfOption(Option1->checkedId());
    if (!kind) {
        refuse(kNothingSelected, kMissingDataTitle, kSlowPulseInterval);
        return;
    }
    if (kind == NumberKind::Fate) {
        if (m_ui->cmbYear->currentIndex() < 0 || m_ui->cmbMon->currentIndex() < 0 || m_ui->cmbDay->currentIndex() < 0) {
            refuse(QStringLiteral("Неполная дата рождения!"), kMissingDataTitle, kPulseInterval);
            return;
        }
        FateNumberCompute();
    } else if (const std::optional<Refusal> refusal = calculateNameNumber(*kind, m_ui->txtName->text())) {
        refuse(refusal->message, refusal->title, kPulseInterval);
        return;
    }
    m.ReadCode = readingCode(*kind, numberOf(*kind, m));
    frmResult result({*kind, m_ui->cmbDay->currentText(), m_ui->cmbYear->currentText(), m_ui->txtName->text()}, this);
    result.exec();
}

void frmMain::Timer1_Timer()
{
    ScrollTitleStep();
}

void frmMain::Timer2_Timer()
{
    PulseLabelStep();
}
