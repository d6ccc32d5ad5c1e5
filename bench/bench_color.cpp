// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The color science without any window: the whole check of a scheme, CIEDE2000, the vision and
// light transform per pixel, per image and per palette, a board of suggestions, and the nearest
// name of a color.

#include "color/colorimetry.h"
#include "color/names.h"
#include "color/scales.h"
#include "color/vision.h"
#include "scheme/check.h"
#include "scheme/history.h"
#include "scheme/suggest.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>

#include <cstdint>
#include <vector>

using namespace tintara;
using namespace tintara::color;

namespace {

Scheme seaAndSand()
{
    Scheme scheme;
    scheme.name = QStringLiteral("Sea and sand");
    scheme.colors = {Rgb {0xD9, 0xD0, 0xC1}, Rgb {0x2F, 0x5D, 0x8A}, Rgb {0xC8, 0x55, 0x3D}};
    return scheme;
}

// Budget: under 0.2 ms a call.
void BM_CheckScheme(benchmark::State &state)
{
    const Scheme scheme = seaAndSand();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkScheme(scheme));
}

// What the Color Scales window computes for each step of a drag: the four scales of a scheme and
// every grid it shows. Budget: under 2 ms a call. The background argument: 0 white, 1 #121212.
void BM_SchemeScalesAndGrids(benchmark::State &state)
{
    const Scheme scheme = seaAndSand();
    const ScaleOptions options {state.range(0) == 0 ? Rgb {255, 255, 255} : Rgb {18, 18, 18}};
    for (auto _ : state) {
        const SchemeScales scales = schemeScales(scheme.colors, options);
        for (const ColorScale &scale : scales) {
            benchmark::DoNotOptimize(contrastGrid(scale, scale));
            benchmark::DoNotOptimize(contrastGrid(scale, scales[3]));
        }
    }
}

// What "Copy Report" adds on top of the check.
void BM_CheckSchemeAndReports(benchmark::State &state)
{
    const Scheme scheme = seaAndSand();
    for (auto _ : state) {
        const SchemeCheck check = checkScheme(scheme);
        benchmark::DoNotOptimize(plainTextReport(check));
        benchmark::DoNotOptimize(markdownReport(check));
    }
}

void BM_DeltaE2000(benchmark::State &state)
{
    const Lab pairs[][2] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}},
        {{50, 2.5, 0}, {73, 25, -18}},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}},
    };
    size_t i = 0;
    for (auto _ : state) {
        const auto &pair = pairs[i++ % 4];
        benchmark::DoNotOptimize(deltaE2000(pair[0], pair[1]));
    }
}

// A 600 x 400 image of a drawing: a few colors in runs, as the preview paints them, or every
// pixel different (the worst case, no runs to reuse).
std::vector<std::uint32_t> image(bool runs)
{
    std::vector<std::uint32_t> pixels(600 * 400);
    const std::uint32_t palette[] = {0xFFD9D0C1, 0xFF2F5D8A, 0xFFC8553D, 0xFFFFFFFF, 0xFF202020};
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = runs ? palette[(i / 37) % 5]
                         : 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    }
    return pixels;
}

ColorTransform transformOf(const benchmark::State &state)
{
    return ColorTransform(static_cast<Vision>(state.range(0)), static_cast<Light>(state.range(1)));
}

void BM_TransformPixel(benchmark::State &state)
{
    const ColorTransform transform = transformOf(state);
    const std::vector<std::uint32_t> pixels = image(false);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(transform.mapPixel(pixels[i]));
        i = (i + 1) % pixels.size();
    }
}

void BM_TransformImage(benchmark::State &state, bool runs)
{
    const ColorTransform transform = transformOf(state);
    const std::vector<std::uint32_t> in = image(runs);
    std::vector<std::uint32_t> out(in.size());
    for (auto _ : state) {
        transform.mapPixels(in.data(), out.data(), in.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(in.size()));
}

void BM_TransformImageOfRuns(benchmark::State &state)
{
    BM_TransformImage(state, true);
}

void BM_TransformImageOfNoise(benchmark::State &state)
{
    BM_TransformImage(state, false);
}

// What the preview should do instead: build the transform and map the scheme's palette.
void BM_TransformPalette(benchmark::State &state)
{
    const std::vector<Rgb> palette = {Rgb {0xD9, 0xD0, 0xC1}, Rgb {0x2F, 0x5D, 0x8A},
        Rgb {0xC8, 0x55, 0x3D}, Rgb {255, 255, 255}, Rgb {32, 32, 32}};
    for (auto _ : state) {
        const ColorTransform transform = transformOf(state);
        benchmark::DoNotOptimize(transform.mapPalette(palette));
    }
}

// Vision (Normal = 0, Protanopia = 1, Tritanopia = 3) and light (Daylight = 0, Warm = 1).
void transformCases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"vision", "light"});
    b->Args({0, 1})->Args({1, 0})->Args({3, 1})->Args({0, 0});
}

// A board of twelve with two panels to fill and every kind of requirement on (budget 50 ms):
// navy Top locked, AA against Top for both, an LRV difference of 30 in every pair, color-blind
// safe, a light mood and a triadic harmony on the wheel given (Color = 0, Artist = 1,
// Perceptual = 2). Each board has a seed of its own, so the time is over many boards.
void BM_SuggestBoard(benchmark::State &state)
{
    SuggestRequest request;
    request.colors = {Rgb {0x1F, 0x2F, 0x4F}, Rgb {0xD9, 0xD0, 0xC1}, Rgb {0xC8, 0x55, 0x3D}};
    Requirements &req = request.requirements;
    req.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::None};
    req.lrvDifference = {true, true, true};
    req.colorBlindSafe = true;
    req.mood = Mood::Light;
    req.harmony = Harmony::Triadic;
    req.wheel = Wheels[state.range(0)];
    std::int64_t tries = 0;
    std::int64_t shortBoards = 0;
    for (auto _ : state) {
        const SuggestResult result = suggest(request);
        tries += result.tries;
        shortBoards += result.suggestions.size() < 12;
        ++request.seed;
    }
    state.counters["tries"] = benchmark::Counter(double(tries), benchmark::Counter::kAvgIterations);
    state.counters["short_boards"] = double(shortBoards);
}

// The worst case: requirements the luminance allows and no scheme meets (Left and Right both
// near-black beside 777777, and color-blind safe), so every try of the search is spent.
void BM_SuggestFruitless(benchmark::State &state)
{
    SuggestRequest request;
    request.colors = {Rgb {0x77, 0x77, 0x77}, Rgb {0x80, 0x80, 0x80}, Rgb {0x80, 0x80, 0x80}};
    request.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::None};
    request.requirements.colorBlindSafe = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(suggest(request));
}

} // namespace

// Recording one finished action in a full color history (budget 20 µs): a step of a drag, which
// replaces the newest entry, and an action of its own, which drops the oldest and adds one.
tintara::SchemeHistory fullHistory()
{
    tintara::SchemeHistory history;
    for (int n = 0; n < tintara::SchemeHistory::Capacity; ++n) {
        tintara::Scheme entry;
        entry.colors = {tintara::color::Rgb {n, 0, 0}, tintara::color::Rgb {0, n, 0},
            tintara::color::Rgb {0, 0, n}};
        entry.notes = {QStringLiteral("Walls"), QStringLiteral("Trim"), QStringLiteral("Sofa")};
        history.record(entry, QString(), qint64(n) * 2 * tintara::SchemeHistory::Pause);
    }
    return history;
}

void BM_HistoryRecord(benchmark::State &state)
{
    const bool stepOfADrag = state.range(0) == 0;
    tintara::SchemeHistory history = fullHistory();
    const QString slider = QStringLiteral("Slider1");
    tintara::Scheme scheme = history.entries().back();
    qint64 now = 1'000'000;
    int step = 0;
    for (auto _ : state) {
        scheme.colors[0] = tintara::color::Rgb {step % 256, 128, 64};
        ++step;
        now += stepOfADrag ? 10 : 2 * tintara::SchemeHistory::Pause;
        benchmark::DoNotOptimize(history.record(scheme, slider, now));
    }
}

namespace {

std::vector<Rgb> randomColors(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<Rgb> colors;
    for (int i = 0; i < count; ++i) {
        const quint32 bits = random.generate();
        colors.push_back({int(bits & 0xFF), int(bits >> 8 & 0xFF), int(bits >> 16 & 0xFF)});
    }
    return colors;
}

// Budget: under 20 us a lookup, a slider drag asks for one at every step. The lists are read
// before the timing starts.
void BM_NearestName(benchmark::State &state)
{
    const ColorNames &names = ColorNames::shipped();
    const std::vector<Rgb> colors = randomColors(4096, 25);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(names.nearest(colors[i++ % colors.size()]));
}

// The slowest color of the random ones, found beforehand by timing each on its own.
void BM_NearestNameSlowest(benchmark::State &state)
{
    const ColorNames &names = ColorNames::shipped();
    Rgb slowest;
    std::chrono::steady_clock::duration longest {};
    for (Rgb color : randomColors(4096, 25)) {
        std::chrono::steady_clock::duration shortest = std::chrono::hours(1);
        for (int repeat = 0; repeat < 5; ++repeat) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(names.nearest(color));
            shortest = std::min(shortest, std::chrono::steady_clock::now() - start);
        }
        if (shortest > longest) {
            longest = shortest;
            slowest = color;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(names.nearest(slowest));
    state.SetLabel(QStringLiteral("#%1").arg(slowest.hex()).toStdString());
}

std::vector<QByteArray> shippedListFiles()
{
    std::vector<QByteArray> lists;
    for (const char *file : {"css", "xkcd", "iscc-nbs", "color-name-list"}) {
        QFile list(QStringLiteral(":/colornames/%1.txt").arg(QLatin1String(file)));
        if (list.open(QIODevice::ReadOnly))
            lists.push_back(list.readAll());
    }
    return lists;
}

// What the first name costs on top of its lookup: reading the lists and building the tree.
void BM_ColorNamesFirstUse(benchmark::State &state)
{
    const std::vector<QByteArray> lists = shippedListFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorNames(lists));
}

// How near the names come: the mean and worst distance to the nearest name over 100 000
// random colors, for all lists together (-1) and for each list alone (0..3).
void BM_NameCoverage(benchmark::State &state)
{
    std::vector<QByteArray> lists = shippedListFiles();
    if (state.range(0) >= 0)
        lists = {lists[size_t(state.range(0))]};
    const ColorNames names(lists);
    const std::vector<Rgb> colors = randomColors(100000, 2026);
    double sum = 0;
    double worst = 0;
    Rgb worstColor;
    for (auto _ : state) {
        for (Rgb color : colors) {
            const double deltaE = names.nearest(color).deltaE;
            sum += deltaE;
            if (deltaE > worst) {
                worst = deltaE;
                worstColor = color;
            }
        }
    }
    state.counters["entries"] = double(names.entries().size());
    state.counters["mean_deltaE"] = sum / double(colors.size());
    state.counters["worst_deltaE"] = worst;
    state.SetLabel(QStringLiteral("worst #%1").arg(worstColor.hex()).toStdString());
}

} // namespace

BENCHMARK(BM_CheckScheme);
BENCHMARK(BM_HistoryRecord)->Arg(0)->Arg(1)->ArgNames({"newEntry"});
BENCHMARK(BM_CheckSchemeAndReports);
BENCHMARK(BM_SchemeScalesAndGrids)
    ->DenseRange(0, 1)
    ->ArgNames({"background"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeltaE2000);
BENCHMARK(BM_TransformPixel)->Apply(transformCases);
BENCHMARK(BM_TransformImageOfRuns)->Apply(transformCases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformImageOfNoise)->Apply(transformCases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformPalette)->Apply(transformCases);
BENCHMARK(BM_SuggestBoard)->DenseRange(0, 2)->ArgNames({"wheel"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestFruitless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestName);
BENCHMARK(BM_NearestNameSlowest);
BENCHMARK(BM_ColorNamesFirstUse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameCoverage)
    ->DenseRange(-1, 3)
    ->ArgNames({"list"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
