#pragma once

#include "Module1.h"
#include "frmMain.h"
#include "support.h"

#include <memory>

// A fresh shared state and a shown main window for each test, with a watchdog for stray modal windows.
struct MainFixture
{
    std::unique_ptr<frmMain> window;
    std::unique_ptr<support::Watchdog> watchdog;

    bool start()
    {
        Module1 = SharedState();
        watchdog = std::make_unique<support::Watchdog>();
        window = std::make_unique<frmMain>();
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    void stop()
    {
        support::cancelPendingPolls();
        support::closeAllModals();
        window.reset();
        watchdog.reset();
    }

    template <typename T> T *get(const char *name) const { return support::child<T>(window.get(), name); }
};
