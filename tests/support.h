// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for driving the real windows headless, shared by the window suites.

#include "core/Module1.h"
#include "windows/application.h"
#include "windows/frmAbout.h"
#include "windows/frmCompat.h"
#include "windows/frmMain.h"
#include "windows/frmRead.h"
#include "windows/frmResult.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace support {

// Twips as the form gives them, in pixels at 96 dpi: 15 twips to the pixel, worked out here rather than by the
// program's own conversion.
inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

inline QPoint pixelPoint(int left, int top)
{
    return QPoint(left / 15, top / 15);
}

// Types text character by character (QTest::keyClicks cannot send Cyrillic).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The polls of whenModal still waiting; a test's cleanup cancels them so that none outlives the locals
// its handler refers to.
inline QList<QPointer<QTimer>> &pendingPolls()
{
    static QList<QPointer<QTimer>> polls;
    return polls;
}

inline void cancelPendingPolls()
{
    for (const QPointer<QTimer> &poll : pendingPolls())
        delete poll.data();
    pendingPolls().clear();
}

// Runs handler on the next modal window that is not `current`, once it shows. Schedule it before the
// click that opens the window: the click blocks inside that window's event loop. A poll of 0 ms looks on
// every pass of the event loop.
inline void whenModal(std::function<void(QWidget *)> handler, QWidget *current = nullptr, int pollMs = 5)
{
    auto *poll = new QTimer;
    poll->setInterval(pollMs);
    pendingPolls() << poll;
    QPointer<QWidget> previous = current ? current : QApplication::activeModalWidget();
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, previous, handler, tries] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal != previous.data() && modal->isVisible();
        if (found || ++*tries > 1000) {
            poll->stop();
            poll->deleteLater();
        }
        if (found)
            handler(modal);
    });
    poll->start();
}

// Runs `open`, which shows a modal window and waits in it; hands that window to `inspect` while `open` still
// waits, then to `close`. The window must have opened, and be gone once `open` returns.
inline void inspectModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inspect,
                         const std::function<void(QWidget *)> &close)
{
    bool inspected = false;
    bool returned = false;
    whenModal([&](QWidget *modal) {
        QVERIFY(!returned); // the opener waits for the window
        inspect(modal);
        inspected = true;
        close(modal);
    });
    open();
    returned = true;
    QVERIFY(inspected);
    QVERIFY(!QApplication::activeModalWidget());
}

struct Message
{
    QString title;
    QString text;
    bool seen = false;
};

// Reads the next message box and presses its OK button.
inline std::shared_ptr<Message> answerMessage()
{
    auto message = std::make_shared<Message>();
    whenModal([message](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        message->title = box->windowTitle();
        message->text = box->text();
        message->seen = box->icon() == QMessageBox::NoIcon && box->buttons().size() == 1;
        box->button(QMessageBox::Ok)->click();
    });
    return message;
}

// Closes every modal window, innermost first, so that a failing test never hangs the suite.
inline void closeAllModals()
{
    for (int i = 0; i < 10; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modal->close();
        QCoreApplication::processEvents();
    }
}

class Watchdog
{
public:
    explicit Watchdog(int ms = 10000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            qWarning("watchdog: closing modal windows left open");
            closeAllModals();
        });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

// Picks an item of a list as a user does: opens the list, moves to the item and presses Enter.
inline bool pick(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    if (index < 0)
        return false;
    list->showPopup();
    QAbstractItemView *view = list->view();
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    return QTest::qWaitFor([view] { return !view->isVisible(); }) && list->currentIndex() == index;
}

// Arial, which Linux draws with its metric twin Liberation Sans.
inline bool isArial(const QFont &font)
{
    return font.families().contains(QStringLiteral("Arial")) &&
           QFontInfo(font).family() == QStringLiteral("Liberation Sans");
}

// The relative luminance of a colour and the contrast ratio of two, as WCAG defines them.
inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of `text` against the pixels of `picture` inside `area`.
inline double lowestContrast(const QImage &picture, const QRect &area, const QColor &text)
{
    double lowest = 21;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            lowest = std::min(lowest, contrastRatio(picture.pixelColor(x, y), text));
    return lowest;
}

// A window's accessible tree as a screen reader walks it, depth first, the window first.
inline QList<QAccessibleInterface *> accessibleTree(QWidget *window)
{
    QList<QAccessibleInterface *> tree;
    QList<QAccessibleInterface *> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        if (!node)
            continue;
        tree << node;
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < node->childCount(); ++i)
            children << node->child(i);
        pending = children + pending;
    }
    return tree;
}

// The element of the tree that stands for the control of this object name; null where the tree has none.
inline QAccessibleInterface *accessibleControl(QWidget *window, const QString &name)
{
    for (QAccessibleInterface *node : accessibleTree(window))
        if (node->object() && node->object()->objectName() == name)
            return node;
    return nullptr;
}

// One line a element: role, object name, name and description, for failure messages.
inline QString describeTree(QWidget *window)
{
    QStringList lines;
    for (QAccessibleInterface *node : accessibleTree(window))
        lines << QStringLiteral("%1 %2 \"%3\" \"%4\"")
                     .arg(int(node->role()))
                     .arg(node->object() ? node->object()->objectName() : QString(), node->text(QAccessible::Name),
                          node->text(QAccessible::Description));
    return lines.join(u'\n');
}

// A secondary window by its name, opened from `opener` (the result window shows the Expression Number of
// «Иван»; the reading and compatibility windows show Module1's codes); none for any other name.
inline std::unique_ptr<QWidget> secondaryWindow(const QString &name, QWidget *opener)
{
    if (name == QLatin1String("frmResult"))
        return std::make_unique<frmResult>(ResultRequest{NumberKind::Expression, {}, {}, QStringLiteral("Иван")},
                                           opener);
    if (name == QLatin1String("frmRead"))
        return std::make_unique<frmRead>(opener);
    if (name == QLatin1String("frmCompat"))
        return std::make_unique<frmCompat>(opener);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<frmAbout>(opener);
    return nullptr;
}

template <typename T> T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// A fresh shared state and a main window for each test, with a watchdog for stray modal windows.
struct MainFixture
{
    std::unique_ptr<frmMain> window;
    std::unique_ptr<Watchdog> watchdog;

    // Only the fresh state and the watchdog, for a test that needs no main window.
    void reset()
    {
        Module1 = SharedState();
        watchdog = std::make_unique<Watchdog>();
    }

    // Built but not shown, for a test that watches what showing it does.
    void create()
    {
        reset();
        window = std::make_unique<frmMain>();
    }

    bool start()
    {
        create();
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    void stop()
    {
        cancelPendingPolls();
        closeAllModals();
        window.reset();
        watchdog.reset();
    }

    template <typename T> T *get(const char *name) const { return child<T>(window.get(), name); }
};

// A suite's main(): the application as QTEST_MAIN makes it, set up as the program's own main() sets it up.
template <typename Suite> int runSuite(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    setUpApplication();
    Suite suite;
    return QTest::qExec(&suite, argc, argv);
}

} // namespace support
