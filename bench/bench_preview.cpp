// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The Scheme Preview under the hand of a user: a main-window action with the preview open
// (counting the drawings and checks it causes), the same with a full color history, the drawing
// alone at the window's default size, the thumbnails of the arrangement board, the check pane,
// opening the window, and a scheme change on a marked room photo.

#include "windowbench.h"

#include "app/app.h"
#include "app/colorhistory.h"
#include "mainwindow/window1.h"
#include "preview/checkpane.h"
#include "preview/drawing.h"
#include "preview/photoview.h"
#include "preview/schemepreview.h"
#include "support/mainwindowcontrols.h"
#include "toolkit/commandrouter.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

using tintara::SchemePreview;
using tintara::Window1;
namespace preview = tintara::preview;

namespace {

constexpr int ActionsPerIteration = 10;

SchemePreview *openPreview()
{
    tintara::CommandRouter::instance().choose(QStringLiteral("SchemePreview"));
    SchemePreview *window = SchemePreview::existing();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    WindowBench::settle();
    return window;
}

void closePreview()
{
    if (SchemePreview *window = SchemePreview::existing())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

tintara::Scheme demoScheme()
{
    tintara::Scheme scheme;
    scheme.name = QStringLiteral("Demo Scheme");
    scheme.colors = {tintara::color::Rgb {252, 254, 202}, tintara::color::Rgb {230, 218, 12},
        tintara::color::Rgb {153, 78, 6}};
    scheme.notes
        = {QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QStringLiteral("Accent #2")};
    return scheme;
}

void stepTopSlider(Window1 *w, int &step)
{
    const int offset = step++ % 200;
    controls(w).Slider[0]->setValue(offset < 100 ? 50 + offset : 250 - offset);
}

// A Top slider step in Automatic mode while the preview follows: the action's own CPU (the
// main window's cascade, the color history, and the preview's setScheme with its thumbnails,
// its check and the newest chip of the history strip), then the painting, where the drawing is
// made once and the pane's layout is done. "renders" counts drawings per action, "checks" the
// checks of the scheme. The steps are one drag: the history's newest entry follows them.
void BM_PreviewFollowsTopSliderStepAutomatic(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    controls(w).Complement->setChecked(true);
    SchemePreview *preview = openPreview();
    int step = 0;
    qint64 actions = 0;
    const int rendersBefore = preview->renderCount();
    const int checksBefore = preview->checkCount();
    for (auto _ : state) {
        bench.iterate(state, ActionsPerIteration, {}, [&](int) { stepTopSlider(w, step); });
        actions += ActionsPerIteration;
    }
    bench.report(state);
    state.counters["renders"] = double(preview->renderCount() - rendersBefore) / double(actions);
    state.counters["checks"] = double(preview->checkCount() - checksBefore) / double(actions);
    closePreview();
}

// The same with a full history, each step a gesture of its own: every action adds an entry
// and drops the oldest, so the strip moves all hundred chips along by one.
void BM_PreviewFollowsTopSliderStepFullHistory(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    controls(w).Complement->setChecked(true);
    SchemePreview *preview = openPreview();
    int step = 0;
    const tintara::ColorHistory &history = tintara::App::instance()->colorHistory();
    while (history.history().entries().size() < size_t(tintara::SchemeHistory::Capacity)) {
        bench.platform().advanceClock(2000);
        stepTopSlider(w, step);
    }
    WindowBench::settle();
    qint64 actions = 0;
    const int rendersBefore = preview->renderCount();
    for (auto _ : state) {
        bench.iterate(
            state, ActionsPerIteration, [&](int) { bench.platform().advanceClock(2000); },
            [&](int) { stepTopSlider(w, step); });
        actions += ActionsPerIteration;
    }
    bench.report(state);
    state.counters["renders"] = double(preview->renderCount() - rendersBefore) / double(actions);
    state.counters["entries"] = double(history.history().entries().size());
    closePreview();
}

// The drawing alone, as the window makes it at its default size: the view is the first
// argument; the second is 0 for normal vision in daylight, 1 for tritanopia under warm light
// (the dearest transform: two planes after the light's matrix).
void BM_PreviewRender(benchmark::State &state)
{
    WindowBench bench;
    SchemePreview *preview = openPreview();
    const QSize size = preview->findChild<QWidget *>(QStringLiteral("Drawing"))->size();
    closePreview();
    const tintara::Scheme scheme = demoScheme();
    const auto view = preview::Views[size_t(state.range(0))];
    const bool simulated = state.range(1) != 0;
    const preview::ColorMapping seen = simulated
        ? preview::seeing(preview::Vision::Tritanopia, preview::Light::Warm)
        : preview::seeing(preview::Vision::Normal, preview::Light::Daylight);
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        const QImage image = preview::drawScheme(scheme, view, seen, size, 1);
        state.SetIterationTime(threadCpuSeconds() - start);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("%1 %2x%3%4")
                       .arg(preview::viewName(view))
                       .arg(size.width())
                       .arg(size.height())
                       .arg(simulated ? QStringLiteral(", tritanopia, warm light") : QString())
                       .toStdString());
}

// setScheme alone: the six thumbnails of the board and the spoken descriptions.
void BM_PreviewSetScheme(benchmark::State &state)
{
    WindowBench bench;
    SchemePreview *preview = openPreview();
    tintara::Scheme schemes[2] = {demoScheme(), demoScheme()};
    schemes[1].colors[0] = tintara::color::Rgb {10, 20, 30};
    int n = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        preview->setScheme(schemes[n++ % 2]);
        state.SetIterationTime(threadCpuSeconds() - start);
    }
    closePreview();
}

// The check pane alone, all three colors moving at each call: the check and every label
// whose text changes. The layout and painting that follow are not timed.
void BM_CheckPaneSetScheme(benchmark::State &state)
{
    WindowBench bench;
    SchemePreview *preview = openPreview();
    auto *pane = preview->findChild<preview::CheckPane *>(QStringLiteral("CheckPane"));
    tintara::Scheme schemes[2] = {demoScheme(), demoScheme()};
    schemes[1].colors = {tintara::color::Rgb {10, 20, 30}, tintara::color::Rgb {200, 80, 60},
        tintara::color::Rgb {0, 153, 34}};
    int n = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        pane->setScheme(schemes[n++ % 2]);
        state.SetIterationTime(threadCpuSeconds() - start);
        WindowBench::settle();
    }
    closePreview();
}

// Show Preview with the main window open: building the window, its first drawing and its first
// paint; closing it again is not timed.
void BM_OpenPreview(benchmark::State &state)
{
    WindowBench bench;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        SchemePreview *preview = openPreview();
        state.SetIterationTime(threadCpuSeconds() - start);
        benchmark::DoNotOptimize(preview);
        closePreview();
        WindowBench::settle();
    }
}

} // namespace

// A scheme change on the Photo view, with a photo of the working copy's full size (1280 x 780)
// marked with four strokes: setScheme (the photo marked out of date, the six thumbnails from the
// small copy, the check) and the photo recolored for the next paint; the painting is not timed.
// The argument is 0 for normal vision in daylight, 1 for tritanopia under warm light.
void BM_PhotoSchemeChange(benchmark::State &state)
{
    WindowBench bench;
    SchemePreview *preview = openPreview();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("room.png"));
    QImage room(1280, 780, QImage::Format_RGB32);
    {
        QPainter painter(&room);
        QLinearGradient wall(0, 0, 1280, 0);
        wall.setColorAt(0, QColor(150, 140, 120));
        wall.setColorAt(1, QColor(230, 220, 200));
        painter.fillRect(0, 0, 800, 500, wall);
        painter.fillRect(800, 0, 480, 500, QColor(120, 150, 175));
        painter.fillRect(0, 500, 1280, 80, QColor(120, 70, 40));
        painter.fillRect(0, 580, 1280, 200, QColor(80, 110, 60));
    }
    room.save(path);
    preview->showPhoto();
    preview::PhotoView *photo = preview->photoView();
    photo->openPhoto(path);
    using Stroke = preview::PhotoView::Stroke;
    photo->addStroke(Stroke {preview::Mark::Top, 6, {{100, 250}, {700, 250}}});
    photo->addStroke(Stroke {preview::Mark::Left, 6, {{900, 250}, {1200, 250}}});
    photo->addStroke(Stroke {preview::Mark::Right, 6, {{100, 540}, {1200, 540}}});
    photo->addStroke(Stroke {preview::Mark::Keep, 6, {{100, 680}, {1200, 680}}});
    if (state.range(0) != 0) {
        preview->findChild<QComboBox *>(QStringLiteral("Vision"))
            ->setCurrentIndex(int(std::find(preview::Visions.begin(), preview::Visions.end(),
                                      preview::Vision::Tritanopia)
                - preview::Visions.begin()));
        preview->findChild<QComboBox *>(QStringLiteral("Light"))
            ->setCurrentIndex(
                int(std::find(preview::Lights.begin(), preview::Lights.end(), preview::Light::Warm)
                    - preview::Lights.begin()));
    }
    WindowBench::settle();
    const QWidget *canvas = photo->findChild<QWidget *>(QStringLiteral("Photo"));
    const QSize screen
        = QSizeF(photo->photo().size())
              .scaled(QSizeF(canvas->size()) * canvas->devicePixelRatioF(), Qt::KeepAspectRatio)
              .toSize();
    tintara::Scheme schemes[2] = {demoScheme(), demoScheme()};
    schemes[1].colors[0] = tintara::color::Rgb {10, 20, 30};
    int n = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        preview->setScheme(schemes[n++ % 2]);
        // As the canvas paints it: at its size on screen.
        benchmark::DoNotOptimize(photo->shownAt(screen).constBits());
        state.SetIterationTime(threadCpuSeconds() - start);
    }
    state.SetLabel(QStringLiteral("%1x%2 shown at %3x%4%5")
                       .arg(photo->photo().width())
                       .arg(photo->photo().height())
                       .arg(screen.width())
                       .arg(screen.height())
                       .arg(state.range(0) ? QStringLiteral(", tritanopia, warm light") : QString())
                       .toStdString());
    closePreview();
}

BENCHMARK(BM_PreviewFollowsTopSliderStepAutomatic)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_PreviewFollowsTopSliderStepFullHistory)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_PreviewRender)->ArgsProduct({{0, 1, 2}, {0, 1}})->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_PreviewSetScheme)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_CheckPaneSetScheme)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_OpenPreview)->UseManualTime()->MinTime(0.2);
BENCHMARK(BM_PhotoSchemeChange)->Arg(0)->Arg(1)->UseManualTime()->MinTime(0.05);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
