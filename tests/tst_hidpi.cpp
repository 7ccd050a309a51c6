// SPDX-License-Identifier: GPL-3.0-or-later
// At a device pixel ratio of 2: the pictures, the icon and the hand pointer at twice their pixels, drawn at their
// own size.

#include "core/Module1.h"
#include "tests/support.h"
#include "windows/frmAbout.h"
#include "windows/frmRead.h"
#include "windows/look.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

using support::child;

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fx.start()); }
    void cleanup() { m_fx.stop(); }

    void screenRatio();
    void backgroundAtDevicePixels();
    void iconAtDevicePixels_data();
    void iconAtDevicePixels();
    void handPointer();
    void handPointerHotSpot_data();
    void handPointerHotSpot();

private:
    support::MainFixture m_fx;
};

void HighDensityTest::screenRatio()
{
    QCOMPARE(m_fx.window->devicePixelRatioF(), 2.0);
}

// The window's background, grabbed at the screen's pixels, is the picture rendered at twice its size, pixel for
// pixel, not the small one enlarged.
void HighDensityTest::backgroundAtDevicePixels()
{
    Module1.ReadCode = 16;
    frmRead window(m_fx.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage grabbed = window.grab().toImage();
    QCOMPARE(grabbed.size(), QSize(768, 448));
    const QImage sharp(QStringLiteral(":/images/background@2x.png"));
    QCOMPARE(sharp.size(), QSize(780, 434));
    // Left of the text box (x 12 in the window's units) nothing covers the picture.
    for (int y = 0; y < sharp.height() && y < 370; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(grabbed.pixelColor(x, y), sharp.pixelColor(x, y));
    QCOMPARE(grabbed.pixelColor(10, 440), QColor(Qt::white));
}

// clang-format off
void HighDensityTest::iconAtDevicePixels_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64}) // the sizes whose double the icon also has
        QTest::addRow("%d", size) << size;
}
// clang-format on

void HighDensityTest::iconAtDevicePixels()
{
    QFETCH(int, size);
    const QPixmap pixmap = m_fx.window->windowIcon().pixmap(QSize(size, size), 2.0);
    QCOMPARE(pixmap.size(), QSize(size * 2, size * 2));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
}

// The pointer over the address is 32 units wide, 64 pixels, with its fingertip at the hot spot.
void HighDensityTest::handPointer()
{
    frmAbout window(m_fx.window.get());
    const QCursor cursor = child<QLabel>(&window, "Label4")->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
    QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(cursor.hotSpot(), QPoint(9, 1));
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(image.pixelColor(20, 4).alpha(), 255); // the finger, two pixels a unit
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);    // clear around it
}

// clang-format off
void HighDensityTest::handPointerHotSpot_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("X11, ratio 2: in the image's pixels") << 2.0 << "xcb" << QPoint(18, 2);
    QTest::newRow("X11, ratio 1") << 1.0 << "xcb" << QPoint(9, 1);
    QTest::newRow("Wayland, ratio 2: in the picture's units") << 2.0 << "wayland" << QPoint(9, 1);
    QTest::newRow("Windows, ratio 2") << 2.0 << "windows" << QPoint(9, 1);
}
// clang-format on

void HighDensityTest::handPointerHotSpot()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, platform);
    QTEST(::handPointer(ratio, platform).hotSpot(), "hotSpot");
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    return support::runSuite<HighDensityTest>(argc, argv);
}

#include "tst_hidpi.moc"
