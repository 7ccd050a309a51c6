// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

namespace {

constexpr int kCompatibilityBase = 100;

int tensOf(NumberKind kind)
{
    return 10 * (static_cast<int>(kind) + 1);
}

} // namespace

const KindRow &kindRow(NumberKind kind)
{
    static const std::array<KindRow, 4> rows = {{
        {QStringLiteral("Число Судьбы"), QStringLiteral("О Числе Судьбы"), QString()},
        {QStringLiteral("Число Желаний Сердца"), QStringLiteral("О Числе Желаний Сердца"), QStringLiteral("гласным")},
        {QStringLiteral("Число Индивидуальности"), QStringLiteral("О Числе Индивидуальности"),
         QStringLiteral("согласным")},
        {QStringLiteral("Число Выражения"), QStringLiteral("О Числе Выражения"), QStringLiteral("всем")},
    }};
    return rows[static_cast<std::size_t>(kind)];
}

std::optional<NumberKind> kindOfOption(int option)
{
    if (option < 0 || option >= int(kNumberKinds.size()))
        return std::nullopt;
    return kNumberKinds[static_cast<std::size_t>(option)];
}

qint16 numberOf(NumberKind kind, const SharedState &state)
{
    switch (kind) {
    case NumberKind::Fate:
        return state.FateNumber;
    case NumberKind::HeartsDesire:
        return state.HeartNumber;
    case NumberKind::Individuality:
        return state.IndividualityNumber;
    case NumberKind::Expression:
        return state.ExpressionNumber;
    }
    return 0;
}

LetterSum letterSumOf(NumberKind kind, const SharedState &state)
{
    switch (kind) {
    case NumberKind::Fate:
        break;
    case NumberKind::HeartsDesire:
        return {state.Vowels, state.VowelDigits};
    case NumberKind::Individuality:
        return {state.Consonants, state.ConsonantDigits};
    case NumberKind::Expression:
        return {state.Letters, state.LetterDigits};
    }
    return {};
}

quint8 readingCode(NumberKind kind, int number)
{
    return static_cast<quint8>(tensOf(kind) + number);
}

std::optional<CodeMeaning> meaningOf(int code)
{
    if (const QString help = helpCaption(code); !help.isEmpty())
        return CodeMeaning{help, kHelpOffset, false};
    for (const NumberKind kind : kNumberKinds) {
        const int number = code - tensOf(kind);
        if (number >= 1 && number <= 9)
            return CodeMeaning{kindRow(kind).readingTitle + u' ' + QString::number(number), kReadingOffset,
                               kind == NumberKind::Fate};
    }
    return std::nullopt;
}

quint8 compatibilityCode(int readCode)
{
    return static_cast<quint8>(readCode - tensOf(NumberKind::Fate) + kCompatibilityBase);
}

std::optional<QString> compatibilityTitle(int compatCode)
{
    const int number = compatCode - kCompatibilityBase;
    if (number < 1 || number > 9)
        return std::nullopt;
    return kindRow(NumberKind::Fate).caption + u' ' + QString::number(number) + QStringLiteral(" - Совместимость");
}

const std::array<HelpItem, 6> &helpItems()
{
    static const std::array<HelpItem, 6> items = {{
        {2, QStringLiteral("О Вибрации Имени")},
        {1, kindRow(NumberKind::Fate).readingTitle},
        {3, kindRow(NumberKind::HeartsDesire).readingTitle},
        {4, kindRow(NumberKind::Individuality).readingTitle},
        {5, kindRow(NumberKind::Expression).readingTitle},
        {6, QStringLiteral("О Совместимости Чисел")},
    }};
    return items;
}

QString helpCaption(int code)
{
    for (const HelpItem &item : helpItems())
        if (item.code == code)
            return item.caption;
    return QString();
}
