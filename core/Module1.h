// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QLabel;
class QPlainTextEdit;
class QWidget;
class IntervalTimer;

// The one set of fields through which the windows pass the date, the computed numbers, the letter arrays,
// the text to show, the main window's saved position and the state of the window effects.
// Each letter array has an empty element 0; the data start at index 1.
// The control references are QPointers, so a control of a closed window reads as null, never as freed memory.
struct SharedState
{
    // Birth date
    QString DayText;
    QString MonthText;
    QString YearText;
    quint8 DayDigit = 0;
    quint8 MonthDigit = 0;
    quint8 YearDigit = 0;
    quint8 FateNumber = 0;

    // Name analysis
    quint8 LetterCount = 0;
    quint8 VowelCount = 0;
    quint8 ConsonantCount = 0;
    qint16 ExpressionNumber = 0;
    qint16 HeartNumber = 0;
    qint16 IndividualityNumber = 0;
    QStringList Letters;
    QStringList Vowels;
    QStringList Consonants;
    QStringList LetterDigits;
    QStringList VowelDigits;
    QStringList ConsonantDigits;

    // Text selection
    quint8 ReadCode = 0;
    quint8 CompatCode = 0;

    // Saved position of the main window, in twips
    qint32 MainLeft = 0;
    qint32 MainTop = 0;

    // Window effects
    QString AnimTitle;
    QString AnimCaption;
    qint16 AnimStep = 0;
    QPointer<IntervalTimer> AnimTimer;
    QPointer<QWidget> AnimForm;
    QPointer<QPlainTextEdit> FadeBox;
    QPointer<QLabel> PulseLabel;
    qint16 FadeRed = 0;
    qint16 FadeGreen = 0;
    qint16 FadeBlue = 0;
    quint8 PulsePhase = 0;
};

extern SharedState Module1;
