#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, memory, idle CPU and wake-ups, and click-to-window latency of Vestar against a bare Qt window.

Runs on an X display (Xvfb) with python3-xlib: a window is shown when its top-level window is mapped (MapNotify)
and the program has drawn its first frame into it (the first DAMAGE report after which the window holds more
than the server's uniform fill); clicks and keys are sent through XTEST; memory, CPU time and context switches
come from /proc. Idle figures are taken with the main window shown, then with it unmapped by the benchmark, as a
window manager unmaps a window it minimises or moves to another desktop (Xvfb has no window manager).
"""
import argparse
import os
import statistics
import subprocess
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest


def cpu_seconds(pid):
    """CPU time of all the process's threads, from the scheduler's nanosecond counters."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e9


def wakeups(pid):
    """Voluntary context switches of all the process's threads: each is a thread going to sleep until something
    wakes it (/proc/PID/status counts the main thread alone)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches:"):
                    total += int(line.split()[1])
    return total


def idle_rates(pid, seconds):
    """CPU in % of a core and wake-ups per second over the given idle time."""
    c0, w0, t0 = cpu_seconds(pid), wakeups(pid), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - t0
    return (cpu_seconds(pid) - c0) / elapsed * 100, (wakeups(pid) - w0) / elapsed


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.damage_query_version()
        self.d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def events(self, timeout, waiting_for):
        """The X events as they come, each with the time it was read, until the timeout."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.d.pending_events():
                yield self.d.next_event(), time.monotonic()
            else:
                time.sleep(0.0002)
        raise TimeoutError(waiting_for)

    def wait_map(self, timeout=10.0):
        """The next top-level window (not a popup) that is mapped, and when."""
        for e, seen in self.events(timeout, "no window was shown"):
            if e.type == X.MapNotify and not e.override:
                return e.window, seen

    def painted(self, window):
        """Whether the window shows more than one colour: the server's own fill of a newly mapped window is
        uniform, the program's first frame is not."""
        g = window.get_geometry()
        data = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
        return data.count(data[:4]) * 4 != len(data)

    def wait_drawn(self, window, timeout=10.0):
        """When the window first shows the program's drawing after being mapped."""
        report = window.damage_create(damage.DamageReportRawRectangles)
        self.d.sync()
        try:
            if self.painted(window):
                return time.monotonic()
            for e, seen in self.events(timeout, "the window drew nothing"):
                if type(e).__name__ == "DamageNotify" and e.drawable.id == window.id and self.painted(window):
                    return seen
        finally:
            self.d.damage_destroy(report)
            self.d.sync()

    def unmap(self, window, timeout=5.0):
        window.unmap()
        self.d.sync()
        for e, _ in self.events(timeout, "the window stayed mapped"):
            if e.type == X.UnmapNotify and e.window.id == window.id:
                return

    def wait_popup(self, timeout=5.0):
        for e, _ in self.events(timeout, "no popup"):
            if e.type == X.MapNotify and e.override:
                return

    def origin(self, window):
        g = window.get_geometry()
        t = self.root.translate_coords(window, 0, 0)
        return t.x, t.y, g.width, g.height

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        time.sleep(0.03)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        return time.monotonic()

    def key(self, name, shift=False):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        shift_code = self.d.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
        if shift:
            xtest.fake_input(self.d, X.KeyPress, shift_code)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if shift:
            xtest.fake_input(self.d, X.KeyRelease, shift_code)
        self.d.sync()
        return time.monotonic()


def start(screen, program):
    """Starts the program; returns it, its window, and the milliseconds to the map and to the first frame."""
    screen.drain()
    t0 = time.monotonic()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window, mapped = screen.wait_map()
    drawn = screen.wait_drawn(window)
    return proc, window, ((mapped - t0) * 1000, (drawn - t0) * 1000)


def stop(proc):
    proc.terminate()
    proc.wait(5)


def measure_start(screen, program, idle):
    proc, window, (mapped_ms, drawn_ms) = start(screen, program)
    time.sleep(0.7)
    rss = rss_mib(proc.pid)
    cpu_shown, wakeups_shown = idle_rates(proc.pid, idle)
    screen.unmap(window)
    time.sleep(0.5)
    cpu_unmapped, wakeups_unmapped = idle_rates(proc.pid, idle)
    stop(proc)
    return drawn_ms, mapped_ms, rss, cpu_shown, wakeups_shown, cpu_unmapped, wakeups_unmapped


def measure_clicks(screen, program, rounds):
    """Click-to-shown for each window the main window's controls open, in milliseconds."""
    proc, main, _ = start(screen, program)
    time.sleep(0.8)
    x, y, _, _ = screen.origin(main)
    client_y = y + 21  # below the menu bar
    lat = {}

    def shown_after(t_click, name):
        window, _ = screen.wait_map()
        t_shown = screen.wait_drawn(window)
        lat.setdefault(name, []).append((t_shown - t_click) * 1000)
        time.sleep(0.45)  # let the title scroll and the fade finish

    for _ in range(rounds):
        for item, name in ((0, "help: О Вибрации Имени"), (5, "help: О Совместимости Чисел"), (6, "about")):
            screen.drain()
            screen.click(x + 25, y + 10)
            screen.wait_popup()
            time.sleep(0.15)
            shown_after(screen.click(x + 60, y + 21 + 12 + 22 * item), name)
            screen.key("Escape")
            time.sleep(0.2)

        # Fate Number for 1 January 1900 by keyboard, then result, reading and compatibility.
        screen.click(x + 40, client_y + 76 + 16 + 12)  # Option1_0
        time.sleep(0.1)
        screen.key("Tab", shift=True)  # to cmbDay
        screen.key("Down")  # picks day 1, focus back on "Вычислить!"
        screen.key("Tab")  # cmbYear
        screen.key("Down")
        screen.key("Tab")
        screen.key("Tab")  # cmbMon
        screen.key("Down")
        time.sleep(0.1)
        screen.drain()
        shown_after(screen.key("space"), "result")
        screen.drain()
        shown_after(screen.key("space"), "reading")
        screen.drain()
        shown_after(screen.key("space"), "compatibility")
        for _ in range(3):
            screen.key("Escape")
            time.sleep(0.15)
    stop(proc)
    return lat


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vestar", required=True)
    ap.add_argument("--bare", required=True)
    ap.add_argument("--runs", type=int, default=9)
    ap.add_argument("--idle", type=float, default=5.0)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--names", default="vestar,bare Qt", help="column titles; for paired runs of two builds")
    a = ap.parse_args()
    names = a.names.split(",")

    screen = Screen()
    results = {"vestar": [], "bare": []}
    for _ in range(a.runs):
        for name, program in (("bare", a.bare), ("vestar", a.vestar)):
            results[name].append(measure_start(screen, program, a.idle))
            time.sleep(0.2)

    def med(name, i):
        return statistics.median(r[i] for r in results[name])

    def spread(name, i):
        values = [r[i] for r in results[name]]
        return f"{min(values):.2f}-{max(values):.2f}"

    print(f"medians of {a.runs} runs each, idle figures over {a.idle:g} s; wake-ups are voluntary context switches")
    print(f"{'':34}{names[0]:>10}{names[1]:>10}{'ratio':>8}{names[0] + ' min-max':>17}{names[1] + ' min-max':>18}")
    rows = (("start to first frame", "ms"), ("start to mapped", "ms"), ("resident memory", "MiB"),
            ("idle CPU, shown", "% core"), ("wake-ups, shown", "/s"),
            ("idle CPU, unmapped", "% core"), ("wake-ups, unmapped", "/s"))
    for i, (label, unit) in enumerate(rows):
        v, b = med("vestar", i), med("bare", i)
        ratio = f"{v / b:8.2f}" if b > 0.05 else f"{'-':>8}"
        ranges = f"{spread('vestar', i):>17}{spread('bare', i):>18}"
        print(f"{label + ' (' + unit + ')':34}{v:10.2f}{b:10.2f}{ratio}{ranges}")

    if not a.rounds:
        return
    lat = measure_clicks(screen, a.vestar, a.rounds)
    print(f"\nclick to window shown (ms), {a.rounds} rounds")
    print(f"{'':30}{'median':>8}{'max':>8}")
    for name, values in lat.items():
        print(f"{name:30}{statistics.median(values):8.2f}{max(values):8.2f}")


if __name__ == "__main__":
    main()
