// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmResult.h"

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "effects/ExposureGate.h"
#include "effects/effects.h"
#include "ui_frmResult.h"
#include "windows/frmRead.h"
#include "windows/look.h"

namespace {

// Plain line breaks, which a screen reader reads as such.
const QString kLineBreak = QStringLiteral("\n");
// Below this the explanation of a very long name is clipped rather than shrunk further.
constexpr qreal kSmallestPointSize = 5;
constexpr qreal kExplanationPointSize = 12;
constexpr qreal kCaptionPointSize = 18;

QString fateExplanation(const ResultRequest &request, const SharedState &m)
{
    return QStringList{QStringLiteral("Число Судьбы человека, родившегося ") + m.DayText + u' ' + m.MonthText + u' ' +
                           m.YearText + QStringLiteral(" года,") + QStringLiteral(" вычисляется сложением цифр "),
                       request.dayListText + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                           QStringLiteral(" + ") + request.yearListText + QStringLiteral(" >>"),
                       QString::number(m.DayDigit) + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                           QStringLiteral(" + ") + QString::number(m.YearDigit) + QStringLiteral(" >>"),
                       QString::number(m.FateNumber)}
        .join(kLineBreak);
}

QString nameExplanation(const ResultRequest &request, const SharedState &m)
{
    const KindRow &row = kindRow(request.kind);
    const LetterSum sum = letterSumOf(request.kind, m);
    return QStringList{row.caption + QStringLiteral(" вычисляется сложением ") +
                           QStringLiteral("чисел, соответствующих") + u' ' + row.letterWord +
                           QStringLiteral(" буквам имени, ") + QStringLiteral("в данном случае:"),
                       request.name + QStringLiteral(" >>"), sum.letters.join(QString()) + QStringLiteral(" >>"),
                       sum.digits.join(QString()) + QStringLiteral(" >>"), QString::number(numberOf(request.kind, m))}
        .join(kLineBreak);
}

} // namespace

frmResult::frmResult(const ResultRequest &request, QWidget *parent)
    : SecondaryWindow(parent), m_ui(std::make_unique<Ui::frmResult>())
{
    m_ui->setupUi(this);
    m_ui->lblRes->setFont(arialFont(kExplanationPointSize));
    m_ui->lblRes2->setFont(arialFont(kCaptionPointSize));
    closeOn(m_ui->cmdBack);
    Timer2 = windowTimer("Timer2", this);
    m_ui->cmdRead->setFocus();
    connect(m_ui->cmdRead, &QPushButton::clicked, this, &frmResult::cmdRead_Click);
    connect(Timer2, &IntervalTimer::timeout, this, &frmResult::Timer2_Timer);

    Form_Load(request);
}

frmResult::~frmResult() = default;

void frmResult::Form_Load(const ResultRequest &request)
{
    const SharedState &m = Module1;
    moveBesideOpener(this, parentWidget(), {m.MainLeft, m.MainTop}, kResultOffset);
    setTextColour(m_ui->lblRes, kLightBlue);
    setTextColour(m_ui->lblRes2, kResultPurple);

    setWindowTitle(kindRow(request.kind).caption + QStringLiteral(" = ") + QString::number(numberOf(request.kind, m)));
    m_ui->lblRes->setText(request.kind == NumberKind::Fate ? fateExplanation(request, m) : nameExplanation(request, m));
    m_ui->lblRes->shrinkToFit(m_ui->lblRes2->y() - m_ui->lblRes->y(), arialFont(kSmallestPointSize).pointSizeF());
    m_ui->lblRes2->setText(windowTitle());
    startTitleScroll(Timer2, this, windowTitle());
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
