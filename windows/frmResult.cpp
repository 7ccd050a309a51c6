// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmResult.h"

#include "core/IntervalTimer.h"
#include "core/Module1.h"
#include "effects/ExposureGate.h"
#include "effects/effects.h"
#include "ui_frmResult.h"
#include "windows/accessibility.h"
#include "windows/frmRead.h"
#include "windows/look.h"

namespace {

// Plain line breaks, which a screen reader reads as such.
const QString kLineBreak = QStringLiteral("\n");
// Below this the explanation of a very long name is clipped rather than shrunk further.
constexpr qreal kSmallestPointSize = 5;
const QString kYields = QStringLiteral(" >>");
// What a screen reader says for the arrow: read as symbols it is "больше больше".
const QString kSpokenYields = QStringLiteral(" даёт");
constexpr qreal kExplanationPointSize = 12;
constexpr qreal kCaptionPointSize = 18;

// The explanation as it is drawn, and as it is read aloud.
struct Explanation
{
    QStringList shown;
    QStringList spoken;
};

// A row of letters or digits is read one by one, not as a word or a number; the spaces of a name are left out.
QString spelledOut(const QStringList &row)
{
    QStringList items;
    for (const QString &item : row)
        if (!item.trimmed().isEmpty())
            items << item;
    return items.join(QStringLiteral(", "));
}

Explanation fateExplanation(const ResultRequest &request, const SharedState &m)
{
    const QString sum = request.dayListText + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                        QStringLiteral(" + ") + request.yearListText;
    const QString digits = QString::number(m.DayDigit) + QStringLiteral(" + ") + QString::number(m.MonthDigit) +
                           QStringLiteral(" + ") + QString::number(m.YearDigit);
    const QString first = QStringLiteral("Число Судьбы человека, родившегося ") + m.DayText + u' ' + m.MonthText +
                          u' ' + m.YearText + QStringLiteral(" года,") + QStringLiteral(" вычисляется сложением цифр ");
    const QString number = QString::number(m.FateNumber);
    return {{first, sum + kYields, digits + kYields, number},
            {first, sum + kSpokenYields, digits + kSpokenYields, number}};
}

Explanation nameExplanation(const ResultRequest &request, const SharedState &m)
{
    const KindRow &row = kindRow(request.kind);
    const LetterSum sum = letterSumOf(request.kind, m);
    const QString first = row.caption + QStringLiteral(" вычисляется сложением ") +
                          QStringLiteral("чисел, соответствующих") + u' ' + row.letterWord +
                          QStringLiteral(" буквам имени, ") + QStringLiteral("в данном случае:");
    const QString number = QString::number(numberOf(request.kind, m));
    return {{first, request.name + kYields, sum.letters.join(QString()) + kYields, sum.digits.join(QString()) + kYields,
             number},
            {first, request.name + kSpokenYields, spelledOut(sum.letters) + kSpokenYields,
             spelledOut(sum.digits) + kSpokenYields, number}};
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
    const Explanation explanation =
        request.kind == NumberKind::Fate ? fateExplanation(request, m) : nameExplanation(request, m);
    m_ui->lblRes->setText(explanation.shown.join(kLineBreak));
    setSpokenText(m_ui->lblRes, explanation.spoken.join(kLineBreak));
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
