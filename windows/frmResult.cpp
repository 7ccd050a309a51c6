#include "frmResult.h"

#include "IntervalTimer.h"
#include "Module1.h"
#include "controls.h"
#include "effects.h"
#include "frmMain.h"
#include "frmRead.h"
#include "look.h"
#include "platform.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QLabel *label(QWidget *parent, const char *name, QRect twips, qreal pointSize, const QColor &colour)
{
    auto *widget = new QLabel(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twips);
    widget->setFont(arialFont(pointSize));
    widget->setTextFormat(Qt::PlainText); // a pasted name is shown, never interpreted
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(widget, colour);
    return widget;
}

struct NameKind
{
    const char *caption;
    const char *sumOf;
    const char *letters;
};

// Heart's Desire, Individuality and Expression, by option index 1..3.
constexpr NameKind kNameKinds[] = {
    {"Число Желаний Сердца", "Число Желаний Сердца вычисляется сложением ", " гласным буквам имени, "},
    {"Число Индивидуальности", "Число Индивидуальности вычисляется сложением ", " согласным буквам имени, "},
    {"Число Выражения", "Число Выражения вычисляется сложением ", " всем буквам имени, "},
};

QString nameExplanation(const NameKind &kind, const QString &name, const QStringList &letters,
                        const QStringList &digits, qint16 number)
{
    return QStringList{QString::fromUtf8(kind.sumOf) + QStringLiteral("чисел, соответствующих") +
                           QString::fromUtf8(kind.letters) + QStringLiteral("в данном случае:"),
                       name + QStringLiteral(" >>"), letters.join(QString()) + QStringLiteral(" >>"),
                       digits.join(QString()) + QStringLiteral(" >>"), QString::number(number)}
        .join(kLineBreak);
}

} // namespace

frmResult::frmResult(const frmMain &main) : QDialog(const_cast<frmMain *>(&main))
{
    setObjectName(QStringLiteral("frmResult"));
    makeFixedWindow(this, 5760, 3360);
    addBackdrop(this);

    lblRes = label(this, "lblRes", twipsRect(300, 240, 5175, 2055), 12, kLightBlue);
    lblRes->setWordWrap(true);
    lblRes2 = label(this, "lblRes2", twipsRect(240, 2220, 5235, 495), 18, kResultPurple);
    cmdBack = backButton(this, twipsRect(180, 2820, 1215, 375));
    cmdRead = new QPushButton(QStringLiteral("Прочитать"), this);
    cmdRead->setObjectName(QStringLiteral("cmdRead"));
    cmdRead->setGeometry(twipsRect(4380, 2820, 1215, 375));
    Timer2 = new IntervalTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    setTabOrder(cmdRead, cmdBack);
    cmdRead->setFocus();
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdRead, &QPushButton::clicked, this, &frmResult::cmdRead_Click);
    connect(Timer2, &IntervalTimer::timeout, this, &frmResult::Timer2_Timer);

    Form_Load(main);
}

void frmResult::Form_Load(const frmMain &main)
{
    const SharedState &m = Module1;
    moveToTwips(this, m.MainLeft + kResultOffset, m.MainTop + kResultOffset);

    const int option = main.selectedOption();
    if (option == 0) {
        setWindowTitle(QStringLiteral("Число Судьбы = ") + QString::number(m.FateNumber));
        lblRes->setText(
            QStringList{QStringLiteral("Число Судьбы человека, родившегося ") + m.DayText + u' ' + m.MonthText + u' ' +
                            m.YearText + QStringLiteral(" года,") + QStringLiteral(" вычисляется сложением цифр "),
                        main.dayListText() + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                            QStringLiteral(" + ") + main.yearListText() + QStringLiteral(" >>"),
                        QString::number(m.DayDigit) + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                            QStringLiteral(" + ") + QString::number(m.YearDigit) + QStringLiteral(" >>"),
                        QString::number(m.FateNumber)}
                .join(kLineBreak));
    } else if (option > 0) {
        const NameKind &kind = kNameKinds[option - 1];
        const QStringList *letters[] = {&m.Vowels, &m.Consonants, &m.Letters};
        const QStringList *digits[] = {&m.VowelDigits, &m.ConsonantDigits, &m.LetterDigits};
        const qint16 numbers[] = {m.HeartNumber, m.IndividualityNumber, m.ExpressionNumber};
        setWindowTitle(QString::fromUtf8(kind.caption) + QStringLiteral(" = ") + QString::number(numbers[option - 1]));
        lblRes->setText(
            nameExplanation(kind, main.nameText(), *letters[option - 1], *digits[option - 1], numbers[option - 1]));
    }
    if (option >= 0)
        lblRes2->setText(windowTitle());

    claimScroll(Timer2, this);
    Timer2->setInterval(kEffectInterval);
    Module1.AnimTitle = windowTitle();
}

void frmResult::cmdRead_Click()
{
    frmRead reading(this);
    reading.exec();
}

void frmResult::Timer2_Timer()
{
    ScrollTitleStep();
}
