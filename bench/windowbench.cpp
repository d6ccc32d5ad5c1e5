// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowbench.h"

#include "app/app.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

using tintara::Window1;

// Reads only the CPU time of the calling thread, so time spent blocked in the event loop or used
// by other threads is not counted. Seconds and nanoseconds are merged into one double.
double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Every valueChanged and textChanged from the listed sliders and fields adds one to the handler
// count. The event filter goes on the window and on each child that exists at this point, so
// widgets created later are not watched.
ActionProbe::ActionProbe(Window1 *window)
{
    // One lambda serves all connections. Because the probe is their context object, the
    // connections end when the probe is destroyed.
    const auto count = [this] { ++m_handlerRuns; };
    for (QSlider *slider : controls(window).Slider)
        connect(slider, &QSlider::valueChanged, this, count);
    for (QLineEdit *field : controls(window).EditField)
        connect(field, &QLineEdit::textChanged, this, count);
    for (QLineEdit *field : controls(window).HexIn)
        connect(field, &QLineEdit::textChanged, this, count);
    window->installEventFilter(this);
    for (QWidget *widget : window->findChildren<QWidget *>())
        widget->installEventFilter(this);
}

void ActionProbe::reset()
{
    m_handlerRuns = 0;
    m_paints = 0;
    m_paintsPerWidget.clear();
}

// Returns 0 when nothing was painted since reset().
int ActionProbe::mostPaintsOfOneWidget() const
{
    int most = 0;
    for (int paints : m_paintsPerWidget)
        most = std::max(most, paints);
    return most;
}

// Builds entries of the form name, "x", count. Widgets without an objectName show their class
// name, for example "QSliderx3". The list is sorted so the output does not depend on hash order.
QString ActionProbe::paintedWidgets() const
{
    QStringList names;
    for (auto painted = m_paintsPerWidget.cbegin(); painted != m_paintsPerWidget.cend();
         ++painted) {
        const QString name = painted.key()->objectName();
        names << QStringLiteral("%1x%2")
                     .arg(name.isEmpty()
                             ? QString::fromLatin1(painted.key()->metaObject()->className())
                             : name)
                     .arg(painted.value());
    }
    names.sort();
    return names.join(QLatin1Char(' '));
}

// Returns false, so every event still reaches its widget and the probe only counts.
bool ActionProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        ++m_paints;
        ++m_paintsPerWidget[watched];
    }
    return false;
}

// The platform is installed before the App is built. Events are processed in 10 ms slices until
// the window is exposed, with no limit on the wait. The probe is created after settle() so that
// start-up paints are not counted.
WindowBench::WindowBench()
{
    tintara::Platform::install(&m_platform);
    m_app = std::make_unique<tintara::App>();
    m_window = Window1::instance();
    m_window->show();
    while (!m_window->windowHandle() || !m_window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
    m_probe = std::make_unique<ActionProbe>(m_window);
    // TINTARA_BENCH_LIST_PAINTS=1 names the widgets each case's first action paints.
    m_listPaints = qEnvironmentVariableIntValue("TINTARA_BENCH_LIST_PAINTS") != 0;
}

// Teardown runs in reverse order. The probe goes first so its counters stop before close() paints.
// Deferred deletes are flushed while the App still exists, and the platform is uninstalled last.
WindowBench::~WindowBench()
{
    m_probe.reset();
    m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    tintara::Platform::install(nullptr);
}

// Each round first delivers posted events, then processes what those produced. Four rounds let a
// layout request and the paints it triggers finish.
void WindowBench::settle()
{
    // Updates are requested through the window's update timer, which runs at once here
    // (QT_QPA_UPDATE_IDLE_TIME=0); a few rounds take layout requests and their paints along.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The probe is reset after prepare and its settle(), so only act's own work is counted. act's CPU
// time goes into the iteration time, and the settle() that follows goes into m_paintSeconds. For
// example, 3 actions taking 0.006 s of CPU in total give an iteration time of 0.002 s.
void WindowBench::iterate(benchmark::State &state, int actions,
    const std::function<void(int)> &prepare, const std::function<void(int)> &act)
{
    double actionSeconds = 0;
    for (int a = 0; a < actions; ++a) {
        if (prepare) {
            prepare(a);
            settle();
        }
        m_probe->reset();
        const double start = threadCpuSeconds();
        act(a);
        const double acted = threadCpuSeconds();
        settle();
        m_paintSeconds += threadCpuSeconds() - acted;
        actionSeconds += acted - start;
        ++m_actions;
        m_handlerRuns += m_probe->handlerRuns();
        m_paints += m_probe->paints();
        // m_actions keeps counting across iterations, so only the very first action of the whole
        // benchmark is listed.
        if (m_listPaints && m_actions == 1)
            std::fprintf(stderr, "painted: %s\n", qPrintable(m_probe->paintedWidgets()));
        m_mostPaintsOfOneWidget
            = std::max(m_mostPaintsOfOneWidget, m_probe->mostPaintsOfOneWidget());
    }
    state.SetIterationTime(actionSeconds / actions);
}

// Counters are totals divided by the action count, with a floor of 1 so that no actions report
// zeros. The exception is max_paints_per_widget, which is the largest single-action value.
// paint_cpu_us is in microseconds: 0.003 s over 1000 actions gives 3.
void WindowBench::report(benchmark::State &state) const
{
    const double actions = double(std::max<qint64>(m_actions, 1));
    state.counters["handlers"] = double(m_handlerRuns) / actions;
    state.counters["paints"] = double(m_paints) / actions;
    state.counters["max_paints_per_widget"] = m_mostPaintsOfOneWidget;
    state.counters["paint_cpu_us"] = m_paintSeconds / actions * 1e6;
}

namespace {
// The offscreen platform warns about every window it cannot size from hints.
void quietOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Drops only messages containing this phrase and passes every other message to Qt's default
    // output.
    if (message.contains(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}
} // namespace

// The handler and the environment variables are set before QApplication exists, because the
// platform is chosen when it is constructed. An offscreen platform is used only when
// QT_QPA_PLATFORM is unset.
int runBenchmarks(int argc, char **argv)
{
    qInstallMessageHandler(quietOffscreenNoise);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    // Keeps the application alive when WindowBench's destructor closes the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication has already taken its own arguments out of argc and argv, so the benchmark
    // library sees only the rest. Any unknown argument ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
