// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets through QAccessible: the text fields' texts at every offset, attribute runs, the
// date lists driven by the keyboard, the spoken forms, the windows' descriptions and modal state.

#include "core/Module1.h"
#include "tests/support.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmRead.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

using support::child;

namespace {

const QString kContactAddress = QStringLiteral(VESTAR_CONTACT_EMAIL);

// A hang cannot be broken from inside the event loop it blocks: a thread of its own ends the suite instead,
// naming the call that did not return.
class HangWatchdog
{
public:
    explicit HangWatchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL: no answer from %s\n", m_step.c_str());
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~HangWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    void step(const QString &what)
    {
        const std::lock_guard lock(m_mutex);
        m_step = what.toStdString();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::string m_step;
    std::thread m_thread;
};

enum class Query { Before, At, After };

QString ask(QAccessibleTextInterface *text, Query query, int offset, QAccessible::TextBoundaryType type, int *start,
            int *end)
{
    switch (query) {
    case Query::Before:
        return text->textBeforeOffset(offset, type, start, end);
    case Query::At:
        return text->textAtOffset(offset, type, start, end);
    case Query::After:
        return text->textAfterOffset(offset, type, start, end);
    }
    return {};
}

// The piece of `segments` (words and the gaps between them, in order, covering the text) that holds the
// character at `offset`; past the last character, none: its index is the number of pieces.
int segmentAt(const QStringList &segments, int offset)
{
    int start = 0;
    for (int i = 0; i < segments.size(); ++i) {
        start += static_cast<int>(segments[i].size());
        if (offset < start)
            return i;
    }
    return static_cast<int>(segments.size());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textAtEveryOffset_data();
    void textAtEveryOffset();
    void attributeRunsCoverTheText_data();
    void attributeRunsCoverTheText();
    void listsNamedByPurpose();
    void arrowingPicksAndKeepsFocus();
    void popupPickMovesFocus();
    void typedPick_data();
    void typedPick();
    void promptEnteredByTab_data();
    void promptEnteredByTab();
    void typedOverPromptPicksOnEnter();
    void resultSpokenText_data();
    void resultSpokenText();
    void readingDescription_data();
    void readingDescription();
    void aboutTree();
    void failedMailHandOver();
    void modalWindows();

private:
    template <typename T> T *get(const char *name) { return m_fx.get<T>(name); }
    void chooseFate();
    // Tab from the month list into the day list, as the keyboard reaches it.
    bool tabIntoDay();
    // Clicks "Вычислить!" and returns the result window's explanation and caption.
    QStringList calculate();

    support::MainFixture m_fx;
};

void AccessibilityTest::init()
{
    QVERIFY(m_fx.start());
}

void AccessibilityTest::cleanup()
{
    m_fx.stop();
}

void AccessibilityTest::chooseFate()
{
    QTest::mouseClick(get<QRadioButton>("Option1_0"), Qt::LeftButton);
}

bool AccessibilityTest::tabIntoDay()
{
    auto *month = get<QComboBox>("cmbMon");
    month->setFocus();
    if (!QTest::qWaitFor([month] { return QApplication::focusWidget() == month; }))
        return false;
    QTest::keyClick(month, Qt::Key_Tab);
    return QTest::qWaitFor([this] { return QApplication::focusWidget() == get<QWidget>("cmbDay"); });
}

QStringList AccessibilityTest::calculate()
{
    QStringList shown;
    support::inspectModal([this] { QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton); },
                          [&](QWidget *result) {
                              if (auto *box = qobject_cast<QMessageBox *>(result)) { // not the result
                                  shown << box->text();
                                  return;
                              }
                              shown = child<QLabel>(result, "lblRes")->text().split(u'\n');
                              shown << child<QLabel>(result, "lblRes2")->text();
                          },
                          [](QWidget *result) { result->close(); });
    return shown;
}

// clang-format off
void AccessibilityTest::textAtEveryOffset_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("words"); // the text's words and gaps, as a screen reader steps through them
    const QList<std::pair<const char *, QStringList>> texts = {
        {"empty", {}},
        {"one letter", {"А"}},
        {"name and surname", {"Анна", " ", "Ахматова"}},
        {"trailing space", {"Анна", " "}},
        {"two spaces between words", {"Анна", "  ", "Ахматова"}},
        {"254 letters", {QString(254, u'я')}},
    };
    for (const char *field : {"txtName", "txtRead"})
        for (const auto &[name, words] : texts)
            QTest::addRow("%s, %s", field, name) << field << words;
}
// clang-format on

// Every boundary, before, at and after every offset from 0 to the length, returns, and gives a piece of the
// text with its true offsets; words step through the words and gaps, and past the end there is no word.
void AccessibilityTest::textAtEveryOffset()
{
    QFETCH(QString, field);
    QFETCH(QStringList, words);
    const QString text = words.join(QString());
    std::unique_ptr<frmRead> reading;
    QWidget *widget = nullptr;
    if (field == "txtName") {
        QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
        auto *name = get<QLineEdit>("txtName");
        name->setText(text);
        widget = name;
    } else {
        Module1.ReadCode = 16;
        reading = std::make_unique<frmRead>(m_fx.window.get());
        auto *box = child<QPlainTextEdit>(reading.get(), "txtRead");
        box->setPlainText(text);
        widget = box;
    }
    QAccessibleTextInterface *textInterface = QAccessible::queryAccessibleInterface(widget)->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), text.size());

    const int length = static_cast<int>(text.size());
    const std::vector<std::pair<QAccessible::TextBoundaryType, const char *>> types = {
        {QAccessible::CharBoundary, "character"},      {QAccessible::WordBoundary, "word"},
        {QAccessible::SentenceBoundary, "sentence"},   {QAccessible::LineBoundary, "line"},
        {QAccessible::ParagraphBoundary, "paragraph"}, {QAccessible::NoBoundary, "whole text"}};
    HangWatchdog watchdog(std::chrono::seconds(20));
    for (const auto &[type, typeName] : types)
        for (const Query query : {Query::Before, Query::At, Query::After})
            for (int offset = 0; offset <= length; ++offset) {
                const QString what = QStringLiteral("%1 %2 %3 at offset %4 of \"%5\"")
                                         .arg(field, typeName)
                                         .arg(int(query))
                                         .arg(offset)
                                         .arg(text.left(20));
                watchdog.step(what);
                int start = -3;
                int end = -3;
                const QString piece = ask(textInterface, query, offset, type, &start, &end);
                if (!piece.isEmpty()) {
                    QVERIFY2(start >= 0 && start <= end && end <= length, qPrintable(what));
                    QVERIFY2(piece == text.mid(start, end - start), qPrintable(what));
                }
                if (type != QAccessible::WordBoundary)
                    continue;
                const int at = segmentAt(words, offset);
                int expected = query == Query::Before ? at - 1 : query == Query::At ? at : at + 1;
                // Before the end comes the last word, not a gap after it.
                while (offset == length && query == Query::Before && expected > 0 &&
                       words[expected].trimmed().isEmpty())
                    --expected;
                QVERIFY2(piece == words.value(expected), qPrintable(what + ": " + piece));
            }
}

void AccessibilityTest::attributeRunsCoverTheText_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name field") << "txtName";
    QTest::newRow("a list's field") << "cmbYear";
}

// Orca builds a line from its attribute runs: a run of no characters loses a letter.
void AccessibilityTest::attributeRunsCoverTheText()
{
    QFETCH(QString, field);
    const QString text = QStringLiteral("Анна Ахматова");
    QLineEdit *edit = nullptr;
    if (field == "txtName") {
        QTest::mouseClick(get<QRadioButton>("Option1_3"), Qt::LeftButton);
        edit = get<QLineEdit>("txtName");
    } else {
        chooseFate();
        edit = get<QComboBox>(qPrintable(field))->lineEdit();
    }
    edit->setText(text);
    QAccessibleTextInterface *textInterface = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(textInterface);
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -3;
        int end = -3;
        textInterface->attributes(offset, &start, &end);
        QVERIFY2(start <= qMin(offset, int(text.size()) - 1) && end > start, qPrintable(QString::number(offset)));
        QCOMPARE(textInterface->text(start, end), text.mid(start, end - start));
    }
    int start = -3;
    int end = -3;
    textInterface->attributes(0, &start, &end);
    QCOMPARE(textInterface->text(start, end), text);
}

// Each list is named by its purpose whatever it shows, shows its value as the value, and is described by the
// heading above the lists.
void AccessibilityTest::listsNamedByPurpose()
{
    chooseFate();
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
    const std::vector<std::tuple<const char *, QString, QString>> lists = {
        {"cmbDay", "День", "6"}, {"cmbMon", "Месяц", "Месяц"}, {"cmbYear", "Год", "Год"}};
    for (const auto &[name, purpose, value] : lists) {
        QAccessibleInterface *list = support::accessibleControl(m_fx.window.get(), name);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), purpose);
        QCOMPARE(list->text(QAccessible::Value), value);
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Выберите свой день рождения:"));
    }
}

// Down and Up in a closed list pick the next item there and then, with the digits the pick gives, and the
// focus stays in the list; the result proves which day was used.
void AccessibilityTest::arrowingPicksAndKeepsFocus()
{
    chooseFate();
    auto *day = get<QComboBox>("cmbDay");
    auto *month = get<QComboBox>("cmbMon");
    auto *year = get<QComboBox>("cmbYear");
    QVERIFY(support::pick(month, "июня"));
    QVERIFY(support::pick(year, "1965"));
    day->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), day);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(day, Qt::Key_Down); // 1, 2, 3
    QTest::keyClick(day, Qt::Key_Up);       // 2
    QCOMPARE(QApplication::focusWidget(), day);
    QCOMPARE(day->currentText(), QStringLiteral("2"));
    QCOMPARE(Module1.DayText, QStringLiteral("2"));
    QCOMPARE(Module1.DayDigit, 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(day)->text(QAccessible::Value), QStringLiteral("2"));
    QTest::keyClick(day, Qt::Key_PageDown); // 12
    QCOMPARE(Module1.DayDigit, 3);
    QCOMPARE(QApplication::focusWidget(), day);

    // 12: 1 + 2 = 3; июня: 6; 1965: 21 -> 3; 3 + 6 + 3 = 12 -> 3
    QCOMPARE(calculate(),
             (QStringList{"Число Судьбы человека, родившегося 12 июня 1965 года, вычисляется сложением цифр ",
                          "12 + 6 + 1965 >>", "3 + 6 + 3 >>", "3", "Число Судьбы = 3"}));
}

// Picked from the open list, the item moves the focus on to "Вычислить!", as designed.
void AccessibilityTest::popupPickMovesFocus()
{
    chooseFate();
    auto *month = get<QComboBox>("cmbMon");
    month->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), month);
    QVERIFY(support::pick(month, "октября"));
    QCOMPARE(Module1.MonthDigit, 1);
    QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));
}

// clang-format off
void AccessibilityTest::typedPick_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // Enter in the list; otherwise Tab leaves it
    QTest::addColumn<bool>("pickedBefore"); // 15 июня 1965 picked first
    QTest::addColumn<QStringList>("result"); // the explanation and the caption, or the message
    const QString first = QStringLiteral("Число Судьбы человека, родившегося %1 года, вычисляется сложением цифр ");
    for (const bool enter : {true, false}) {
        const char *how = enter ? "Enter" : "Tab";
        // 1989: 27 -> 9; 15: 6; июня: 6; 6 + 6 + 9 = 21 -> 3
        QTest::addRow("a year, %s", how) << "cmbYear" << "1989" << enter << true
            << QStringList{first.arg("15 июня 1989"), "15 + 6 + 1989 >>", "6 + 6 + 9 >>", "3", "Число Судьбы = 3"};
        // 2: 2; июня: 6; 1965: 3; 2 + 6 + 3 = 11 -> 2
        QTest::addRow("a day, %s", how) << "cmbDay" << "2" << enter << true
            << QStringList{first.arg("2 июня 1965"), "2 + 6 + 1965 >>", "2 + 6 + 3 >>", "2", "Число Судьбы = 2"};
        // мая: 5; 6 + 5 + 3 = 14 -> 5
        QTest::addRow("a month, %s", how) << "cmbMon" << "мая" << enter << true
            << QStringList{first.arg("15 мая 1965"), "15 + 5 + 1965 >>", "6 + 5 + 3 >>", "5", "Число Судьбы = 5"};
        QTest::addRow("a year with nothing picked, %s", how) << "cmbYear" << "1989" << enter << false
            << QStringList{first.arg("15 июня 1989"), "15 + 6 + 1989 >>", "6 + 6 + 9 >>", "3", "Число Судьбы = 3"};
        QTest::addRow("no such year, %s", how) << "cmbYear" << "1899" << enter << true
            << QStringList{first.arg("15 июня 1965"), "15 + 6 + 1965 >>", "6 + 6 + 3 >>", "6", "Число Судьбы = 6"};
        QTest::addRow("a month in capitals, %s", how) << "cmbMon" << "Мая" << enter << true
            << QStringList{first.arg("15 июня 1965"), "15 + 6 + 1965 >>", "6 + 6 + 3 >>", "6", "Число Судьбы = 6"};
        QTest::addRow("no such year with nothing picked, %s", how) << "cmbYear" << "abc" << enter << false
            << QStringList{"Неполная дата рождения!"};
    }
}
// clang-format on

// Text typed into a list that is one of its items picks it, on Enter or when the focus leaves the list, as a
// click would; any other text gives way to the item picked before.
void AccessibilityTest::typedPick()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(bool, pickedBefore);
    QFETCH(QStringList, result);
    chooseFate();
    const std::vector<std::pair<QString, QString>> picks = {{"cmbDay", "15"}, {"cmbMon", "июня"}, {"cmbYear", "1965"}};
    for (const auto &[name, item] : picks)
        if (pickedBefore || name != list)
            QVERIFY(support::pick(get<QComboBox>(qPrintable(name)), item));
    auto *field = get<QComboBox>(qPrintable(list));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->lineEdit()->selectAll();
    support::typeText(field->lineEdit(), typed);
    const bool typedAnItem = field->findText(typed) >= 0;
    QTest::keyClick(field, enter ? Qt::Key_Return : Qt::Key_Tab);
    if (enter)
        QCOMPARE(QApplication::focusWidget(), typedAnItem ? get<QWidget>("cmdGo") : field);
    else
        QVERIFY(QApplication::focusWidget() != field);
    if (result.size() == 1) {
        auto message = support::answerMessage();
        QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
        QVERIFY(message->seen);
        QCOMPARE(message->text, result.first());
        return;
    }
    QCOMPARE(calculate(), result);
}

// clang-format off
void AccessibilityTest::promptEnteredByTab_data()
{
    QTest::addColumn<QString>("picked"); // the day picked before, or none: the list shows "День"
    QTest::addColumn<QString>("selected"); // what the field reports selected once Tab has entered it
    QTest::addColumn<QString>("keys"); // typed, or one named key
    QTest::addColumn<QString>("shown"); // the field's text afterwards
    QTest::newRow("prompt, 1 typed") << "" << "" << "1" << "1";
    QTest::newRow("prompt, 12 typed") << "" << "" << "12" << "12";
    QTest::newRow("prompt, Backspace") << "" << "" << "Backspace" << "";
    QTest::newRow("prompt, Delete") << "" << "" << "Delete" << "";
    QTest::newRow("prompt, Down") << "" << "" << "Down" << "1";
    QTest::newRow("prompt, End and then 1") << "" << "" << "End 1" << "День1";
    QTest::newRow("prompt, Left and then 1") << "" << "" << "Left 1" << "1День";
    QTest::newRow("prompt, a click before it and then 1") << "" << "" << "Click 1" << "1День";
    QTest::newRow("6 picked, 1 typed") << "6" << "6" << "1" << "1";
}
// clang-format on

// Entering the day list with Tab while it shows its prompt leaves the prompt unselected (a screen reader would
// say it once more as the selection); a picked day is selected as before. Typing goes on as if the prompt were
// selected: the first character or Backspace replaces it.
void AccessibilityTest::promptEnteredByTab()
{
    QFETCH(QString, picked);
    QFETCH(QString, selected);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    chooseFate();
    auto *day = get<QComboBox>("cmbDay");
    if (!picked.isEmpty())
        QVERIFY(support::pick(day, picked));
    QVERIFY(tabIntoDay());

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(day);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("День"));
    QAccessibleInterface *field = list->focusChild();
    QVERIFY(field);
    QCOMPARE(field->object(), day->lineEdit());
    QAccessibleTextInterface *text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), picked.isEmpty() ? QStringLiteral("День") : picked);
    QString reported;
    for (int i = 0; i < text->selectionCount(); ++i) {
        int start = -1;
        int end = -1;
        text->selection(i, &start, &end);
        reported += text->text(start, end);
    }
    QCOMPARE(reported, selected);
    QCOMPARE(day->lineEdit()->selectedText(), selected);

    const std::map<QString, Qt::Key> named = {{"Backspace", Qt::Key_Backspace},
                                              {"Delete", Qt::Key_Delete},
                                              {"Down", Qt::Key_Down},
                                              {"End", Qt::Key_End},
                                              {"Left", Qt::Key_Left}};
    for (const QString &part : keys.split(u' ')) {
        if (part == "Click")
            QTest::mouseClick(day->lineEdit(), Qt::LeftButton, {}, QPoint(1, day->lineEdit()->height() / 2));
        else if (const auto key = named.find(part); key != named.end())
            QTest::keyClick(day, key->second);
        else
            support::typeText(day, part);
    }
    QCOMPARE(day->currentText(), shown);
    QCOMPARE(text->text(0, text->characterCount()), shown);
}

// "1" typed over the prompt is day 1, picked by Enter: the result's date line shows it.
void AccessibilityTest::typedOverPromptPicksOnEnter()
{
    chooseFate();
    auto *day = get<QComboBox>("cmbDay");
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));
    QVERIFY(tabIntoDay());
    support::typeText(day, "1");
    QCOMPARE(day->currentText(), QStringLiteral("1"));
    QTest::keyClick(day, Qt::Key_Return);
    QCOMPARE(day->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), get<QWidget>("cmdGo"));
    // 1: 1; июня: 6; 1965: 21 -> 3; 1 + 6 + 3 = 10 -> 1
    QCOMPARE(calculate(),
             (QStringList{"Число Судьбы человека, родившегося 1 июня 1965 года, вычисляется сложением цифр ",
                          "1 + 6 + 1965 >>", "1 + 6 + 3 >>", "1", "Число Судьбы = 1"}));
}

// clang-format off
void AccessibilityTest::resultSpokenText_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Fate") << 0 << ""
        << "Число Судьбы человека, родившегося 6 июня 1965 года, вычисляется сложением цифр \n6 + 6 + 1965 даёт\n6 + 6 + 3 даёт\n6";
    QTest::newRow("Heart's Desire") << 1 << "Анна Ахматова"
        << "Число Желаний Сердца вычисляется сложением чисел, соответствующих гласным буквам имени, в данном случае:\n"
           "Анна Ахматова даёт\nа, а, а, а, о, а даёт\n1, 1, 1, 1, 7, 1 даёт\n3";
    QTest::newRow("Expression, with the space") << 3 << "Иван Петров"
        << "Число Выражения вычисляется сложением чисел, соответствующих всем буквам имени, в данном случае:\n"
           "Иван Петров даёт\nи, в, а, н, п, е, т, р, о, в даёт\n1, 3, 1, 6, 8, 6, 2, 9, 7, 3 даёт\n1";
}
// clang-format on

// The explanation is read aloud in words, its rows letter by letter and digit by digit; it is drawn, and
// given as text, exactly as before.
void AccessibilityTest::resultSpokenText()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QTest::mouseClick(get<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(option))), Qt::LeftButton);
    if (option == 0) {
        QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
        QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
        QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));
    } else {
        get<QLineEdit>("txtName")->setText(name);
    }
    support::inspectModal([this] { QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton); },
                          [&](QWidget *result) {
                              auto *label = child<QLabel>(result, "lblRes");
                              QAccessibleInterface *explanation = QAccessible::queryAccessibleInterface(label);
                              QCOMPARE(explanation->text(QAccessible::Name), spoken);
                              QVERIFY(label->text().contains(QStringLiteral(" >>")));
                              QVERIFY(!label->text().contains(QStringLiteral("даёт")));
                              QAccessibleTextInterface *text = explanation->textInterface();
                              QVERIFY(text);
                              QCOMPARE(text->text(0, text->characterCount()), label->text());
                          },
                          [](QWidget *result) { result->close(); });
}

// clang-format off
void AccessibilityTest::readingDescription_data()
{
    QTest::addColumn<QString>("item"); // a help item, or empty for the Fate reading from the result window
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Fate reading 6") << "" << "ЧИСЛО СУДЬБЫ = 6" << "cmdCompat";
    QTest::newRow("help: О Числе Судьбы") << "mnuFate" << "ВАША СУДЬБА" << "cmdBack";
    QTest::newRow("help: О Вибрации Имени") << "mnuVibration" << "ЧИСЛОВАЯ ВИБРАЦИЯ ИМЕНИ" << "cmdBack";
}
// clang-format on

// The reading window tells what text it holds as it opens; the focus stays where it was.
void AccessibilityTest::readingDescription()
{
    QFETCH(QString, item);
    QFETCH(QString, description);
    QFETCH(QString, focus);
    bool inspected = false;
    const auto inspect = [&](QWidget *reading) {
        QCOMPARE(reading->objectName(), QStringLiteral("frmRead"));
        QCOMPARE(QAccessible::queryAccessibleInterface(reading)->text(QAccessible::Description), description);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(reading, qPrintable(focus)));
        inspected = true;
        reading->close();
    };
    if (item.isEmpty()) {
        chooseFate();
        QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
        QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
        QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));
        support::whenModal([&](QWidget *result) {
            support::whenModal(inspect, result);
            QTest::mouseClick(child<QWidget>(result, "cmdRead"), Qt::LeftButton);
            result->close();
        });
        QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
    } else {
        support::whenModal(inspect);
        get<QAction>(qPrintable(item))->trigger();
    }
    QVERIFY(inspected);
}

// The about text is read without its rows of asterisks, which its text still holds; the address is a link
// named by the address, which a press opens.
void AccessibilityTest::aboutTree()
{
    frmAbout window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString tree = support::describeTree(&window);
    QAccessibleInterface *text = support::accessibleControl(&window, "Label1");
    QVERIFY2(text, qPrintable(tree));
    QCOMPARE(text->text(QAccessible::Name),
             QStringLiteral("Vestar\nVersion " VESTAR_VERSION "\nГод выпуска: 2026\nРазработчики «Вестаря»"));
    QAccessibleTextInterface *shown = text->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->text(0, shown->characterCount()).split(u'\n').size(), 6);
    QVERIFY(shown->text(0, shown->characterCount()).startsWith(QStringLiteral("*****************************\n")));

    QAccessibleInterface *address = support::accessibleControl(&window, "Label4");
    QVERIFY2(address, qPrintable(tree));
    QCOMPARE(address->role(), QAccessible::Link);
    QCOMPARE(address->text(QAccessible::Name), kContactAddress);
    QAccessibleActionInterface *action = address->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Here nothing takes a mail hand-over: the press leads to the message.
    auto message = std::make_shared<support::Message>();
    support::whenModal(
        [message](QWidget *box) {
            message->text = static_cast<QMessageBox *>(box)->text();
            box->close();
        },
        &window);
    action->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(message->text.contains(kContactAddress));
}

// Where no program takes the address, a message says so and shows the address, and copies it on request.
void AccessibilityTest::failedMailHandOver()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
    frmAbout window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString title;
    QString text;
    QStringList buttons;
    support::whenModal(
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            QPushButton *copy = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                buttons << button->text();
                if (button->text() == QStringLiteral("Скопировать адрес"))
                    copy = static_cast<QPushButton *>(button);
            }
            QVERIFY(copy);
            copy->click();
        },
        &window);
    QTest::mouseClick(child<QWidget>(&window, "Label4"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Письмо не открылось"));
    QCOMPARE(text, QStringLiteral("Почтовая программа не нашлась. Напишите нам сами по адресу:\n") + kContactAddress);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), kContactAddress);
    QVERIFY(window.isVisible());
}

// Every window opened over another reports that it is modal, message boxes too.
void AccessibilityTest::modalWindows()
{
    QStringList modal;
    const auto note = [&](QWidget *window) {
        if (QAccessible::queryAccessibleInterface(window)->state().modal)
            modal << window->objectName();
    };
    // A message.
    support::whenModal([&](QWidget *box) {
        note(box);
        box->close();
    });
    QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
    // The result, its reading and the compatibility text, each opened from the one before.
    chooseFate();
    QVERIFY(support::pick(get<QComboBox>("cmbDay"), "6"));
    QVERIFY(support::pick(get<QComboBox>("cmbMon"), "июня"));
    QVERIFY(support::pick(get<QComboBox>("cmbYear"), "1965"));
    std::function<void(QWidget *)> walk = [&](QWidget *window) {
        note(window);
        const char *next = window->objectName() == "frmResult" ? "cmdRead"
                           : window->objectName() == "frmRead" ? "cmdCompat"
                                                               : nullptr;
        if (next) {
            support::whenModal(walk, window);
            QTest::mouseClick(child<QWidget>(window, next), Qt::LeftButton);
        }
        window->close();
    };
    support::whenModal(walk);
    QTest::mouseClick(get<QPushButton>("cmdGo"), Qt::LeftButton);
    // The about window.
    support::whenModal([&](QWidget *window) {
        note(window);
        window->close();
    });
    get<QAction>("mnuAbout")->trigger();
    QCOMPARE(modal, (QStringList{"msgBox", "frmResult", "frmRead", "frmCompat", "frmAbout"}));
    QVERIFY(!QAccessible::queryAccessibleInterface(m_fx.window.get())->state().modal);
}

int main(int argc, char *argv[])
{
    return support::runSuite<AccessibilityTest>(argc, argv);
}

#include "tst_accessibility.moc"
