#include "controls.h"

#include "look.h"
#include "platform.h"
#include "texts.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPushButton *backButton(QWidget *window, QRect geometry)
{
    auto *button = new QPushButton(QStringLiteral("Назад"), window);
    button->setObjectName(QStringLiteral("cmdBack"));
    button->setGeometry(geometry);
    return button;
}

QPlainTextEdit *readingBox(QWidget *window, const char *name)
{
    auto *box = new QPlainTextEdit(window);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twipsRect(180, 180, 5415, 2475));
    box->setFont(arialFont(9));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabStopDistance(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 5);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kTextBoxBackground);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

QString displayText(int id)
{
    return loadText(id).value_or(QString()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
