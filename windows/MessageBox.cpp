#include "windows/MessageBox.h"

#include "windows/look.h"

#include <QMessageBox>

void showMessage(QWidget *parent, const QString &message, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("msgBox"));
    box.setFont(arialFont());
    box.exec();
}
