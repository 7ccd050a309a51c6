// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SecondaryWindow.h"

#include "core/texts.h"
#include "windows/FixedSize.h"
#include "windows/look.h"

#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr qreal kReadingPointSize = 9;

} // namespace

SecondaryWindow::SecondaryWindow(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    keepFixedSize(this);
    setFont(arialFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void SecondaryWindow::paintEvent(QPaintEvent *)
{
    if (m_backgroundRatio != devicePixelRatioF()) {
        m_backgroundRatio = devicePixelRatioF();
        m_background = picture(QStringLiteral("background"), m_backgroundRatio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void SecondaryWindow::closeOn(QPushButton *back)
{
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void SecondaryWindow::finishTextBox(QPlainTextEdit *box)
{
    box->setFont(arialFont(kReadingPointSize));
    box->setTabStopDistance(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 5);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kTextBoxBackground);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

QString displayText(int id)
{
    return loadText(id).value_or(QString()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
