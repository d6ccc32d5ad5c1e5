// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchplatform.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace benchmark {
class State;
}

namespace tintara {
class App;
class Window1;
} // namespace tintara

/**
 * Watches the main window while a benchmark drives it: how often the handlers of the sliders,
 * value fields and Hex In fields run (one count per valueChanged or textChanged that reaches
 * them), and how many paint events each widget gets. It only listens; the window behaves as
 * it does without it.
 */
class ActionProbe : public QObject
{
public:
    explicit ActionProbe(tintara::Window1 *window);

    void reset();
    int handlerRuns() const { return m_handlerRuns; }
    int paints() const { return m_paints; }
    /** The most paint events one widget received since reset(). */
    int mostPaintsOfOneWidget() const;
    /** The names of the widgets painted since reset(), with their counts. */
    QString paintedWidgets() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_handlerRuns = 0;
    int m_paints = 0;
    QHash<QObject *, int> m_paintsPerWidget;
};

/**
 * The real program, offscreen: the application object with its menus, a quiet platform with a
 * temporary preferences folder, and the main window shown and exposed.
 */
class WindowBench
{
public:
    WindowBench();
    ~WindowBench();

    tintara::Window1 *window() const { return m_window; }
    ActionProbe &probe() { return *m_probe; }
    BenchPlatform &platform() { return m_platform; }

    /** Delivers posted events, so that every pending update() is painted. */
    static void settle();

    /**
     * Runs one benchmark iteration of `actions` user actions: for each, `prepare` (not timed,
     * its paints settled and not counted), then `act` timed in thread CPU time, then the paints
     * it caused. Sets the iteration's manual time to the mean CPU time of one action.
     */
    void iterate(benchmark::State &state, int actions, const std::function<void(int)> &prepare,
        const std::function<void(int)> &act);
    /** Reports the counters gathered by iterate(), per action. */
    void report(benchmark::State &state) const;

private:
    BenchPlatform m_platform;
    std::unique_ptr<tintara::App> m_app;
    tintara::Window1 *m_window = nullptr;
    std::unique_ptr<ActionProbe> m_probe;

    qint64 m_actions = 0;
    qint64 m_handlerRuns = 0;
    qint64 m_paints = 0;
    int m_mostPaintsOfOneWidget = 0;
    double m_paintSeconds = 0;
    bool m_listPaints = false;
};

/** CPU time this thread has used, in seconds. */
double threadCpuSeconds();

/** The main() of a benchmark binary that needs a QApplication (offscreen unless told). */
int runBenchmarks(int argc, char **argv);
