// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a bare Qt window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Вестарь"));
    label.resize(384, 223);
    label.show();
    return QApplication::exec();
}
