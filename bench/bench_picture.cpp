// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Colors from a picture: from a 12-megapixel JPEG on disk to the three colors and their places,
// and the parts of it.

#include "picture/palette.h"
#include "picture/reading.h"
#include "picture/refining.h"
#include "picture/segmenting.h"
#include "picture/recolor.h"
#include "picture/surfaces.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace tintara::picture;

namespace {

// A photo-like 4000 x 3000 picture: three surfaces, a lightness gradient across the largest and
// noise on every pixel, so the JPEG is as hard to decode as a real one.
const QString &twelveMegapixelJpeg()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        std::mt19937 generator(3);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const double light = 0.7 + 0.6 * x / image.width();
                QColor color = x < 2400 ? QColor(0x9C, 0xAF, 0x88)
                    : x < 3600          ? QColor(0xC4, 0x62, 0x2D)
                                        : QColor(0x2F, 0x48, 0x58);
                const int noise = int(generator() % 9) - 4;
                line[x] = qRgb(std::clamp(int(color.red() * light) + noise, 0, 255),
                    std::clamp(int(color.green() * light) + noise, 0, 255),
                    std::clamp(int(color.blue() * light) + noise, 0, 255));
            }
        }
        const QString file = folder.filePath(QStringLiteral("photo.jpg"));
        if (!image.save(file, "JPEG", 90))
            qFatal("cannot write the benchmark's picture");
        return file;
    }();
    return path;
}

void BM_ColorsFromTwelveMegapixelJpeg(benchmark::State &state)
{
    const QString &path = twelveMegapixelJpeg();
    for (auto _ : state) {
        const PictureRead read = readPicture(path, PalettePixels);
        const PictureColors colors(pixelsOf(read.image));
        benchmark::DoNotOptimize(colors.chosen(PaletteMood::AsFound));
    }
}
BENCHMARK(BM_ColorsFromTwelveMegapixelJpeg)->Unit(benchmark::kMillisecond);

void BM_DecodeTwelveMegapixelJpegScaled(benchmark::State &state)
{
    const QString &path = twelveMegapixelJpeg();
    for (auto _ : state)
        benchmark::DoNotOptimize(readPicture(path, PalettePixels));
}
BENCHMARK(BM_DecodeTwelveMegapixelJpegScaled)->Unit(benchmark::kMillisecond);

void BM_ClusterQuarterMegapixel(benchmark::State &state)
{
    const Pixels pixels = pixelsOf(readPicture(twelveMegapixelJpeg(), PalettePixels).image);
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureColors(pixels));
}
BENCHMARK(BM_ClusterQuarterMegapixel)->Unit(benchmark::kMillisecond);

// A marker dragged: the color under it.
void BM_MarkerAt(benchmark::State &state)
{
    const PictureColors colors(pixelsOf(readPicture(twelveMegapixelJpeg(), PalettePixels).image));
    double x = 0;
    for (auto _ : state) {
        x = x > 0.99 ? 0 : x + 0.013;
        benchmark::DoNotOptimize(colors.at({x, 0.5}));
    }
}
BENCHMARK(BM_MarkerAt);

// A room photo's working copy (1 megapixel, as the command line and the window take it, or 2)
// with a stroke across each band.
struct Marked
{
    Pixels photo;
    std::vector<Mark> marks;
    explicit Marked(qint64 pixels = RoomWorkingPixels)
    {
        photo = pixelsOf(readPicture(twelveMegapixelJpeg(), pixels).image);
        marks.assign(photo.argb.size(), Mark::None);
        for (int x = 0; x < photo.width; ++x) {
            const Mark mark = x < photo.width * 6 / 10 ? Mark::Top
                : x < photo.width * 9 / 10             ? Mark::Left
                                                       : Mark::Right;
            marks[size_t(photo.height / 2) * size_t(photo.width) + size_t(x)] = mark;
        }
    }
};

const Marked &marked()
{
    static const Marked room;
    return room;
}

const Marked &markedTwoMegapixels()
{
    static const Marked room(2'000'000);
    return room;
}

// The surfaces flooded from the strokes and their edges softened at the working copy's own size,
// as a stroke did before the small copy: the figure the live feedback is compared with.
void BM_SurfacesFromStrokesOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    SoftEdges softEdges;
    for (auto _ : state)
        benchmark::DoNotOptimize(softEdges(room.photo, watershed(room.photo, room.marks)));
}
BENCHMARK(BM_SurfacesFromStrokesOneMegapixel)->Unit(benchmark::kMillisecond);

void BM_WatershedOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    for (auto _ : state)
        benchmark::DoNotOptimize(watershed(room.photo, room.marks));
}
BENCHMARK(BM_WatershedOneMegapixel)->Unit(benchmark::kMillisecond);

void BM_SoftEdgesOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    const std::vector<Mark> labels = watershed(room.photo, room.marks);
    SoftEdges softEdges; // kept from stroke to stroke, as the window keeps it
    for (auto _ : state)
        benchmark::DoNotOptimize(softEdges(room.photo, labels));
}
BENCHMARK(BM_SoftEdgesOneMegapixel)->Unit(benchmark::kMillisecond);

// Once per photo: the small copy the surfaces are found on, and the working copy's light.
void BM_SurfaceFinderOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    for (auto _ : state)
        benchmark::DoNotOptimize(SurfaceFinder(room.photo));
}
BENCHMARK(BM_SurfaceFinderOneMegapixel)->Unit(benchmark::kMillisecond);

// A stroke's live feedback: the watershed on the small copy, its soft edges carried up to the
// working copy, and the recoloring made ready, in the memory of the last stroke, as the window
// does after each stroke.
void liveStroke(benchmark::State &state, const Marked &room)
{
    const SurfaceFinder finder(room.photo);
    SurfaceFinder::Scratch scratch;
    SurfaceWeights weights;
    Recoloring recoloring;
    for (auto _ : state) {
        finder.weightsInto(finder.flooded(finder.smallMarks(room.marks)), weights, scratch);
        recoloring.remake(room.photo, weights);
        benchmark::DoNotOptimize(recoloring.share(Mark::Top));
    }
    state.counters["megapixels"] = double(room.photo.argb.size()) / 1e6;
    state.counters["small_megapixels"] = double(finder.small().argb.size()) / 1e6;
}

void BM_LiveStrokeOneMegapixel(benchmark::State &state)
{
    liveStroke(state, marked());
}
BENCHMARK(BM_LiveStrokeOneMegapixel)->Unit(benchmark::kMillisecond);

void BM_LiveStrokeTwoMegapixels(benchmark::State &state)
{
    liveStroke(state, markedTwoMegapixels());
}
BENCHMARK(BM_LiveStrokeTwoMegapixels)->Unit(benchmark::kMillisecond);

// The live surfaces alone, without the recoloring: what replaced the watershed and soft edges
// at the working size.
void BM_LiveSurfacesOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    const SurfaceFinder finder(room.photo);
    SurfaceFinder::Scratch scratch;
    SurfaceWeights weights;
    for (auto _ : state) {
        finder.weightsInto(finder.flooded(finder.smallMarks(room.marks)), weights, scratch);
        benchmark::DoNotOptimize(weights.weights.data());
    }
}
BENCHMARK(BM_LiveSurfacesOneMegapixel)->Unit(benchmark::kMillisecond);

// The recoloring made ready from new surfaces, the rest of a stroke's cost.
void BM_RecoloringOneMegapixel(benchmark::State &state)
{
    const Marked &room = marked();
    const SurfaceFinder finder(room.photo);
    const SurfaceWeights weights = finder.weights(finder.flooded(finder.smallMarks(room.marks)));
    Recoloring recoloring;
    for (auto _ : state) {
        recoloring.remake(room.photo, weights);
        benchmark::DoNotOptimize(recoloring.share(Mark::Top));
    }
}
BENCHMARK(BM_RecoloringOneMegapixel)->Unit(benchmark::kMillisecond);

// What a worker does after the live surfaces, and --render-room before it paints: the surfaces
// settled (GrabCut per surface on the small copy, what no stroke reaches, the band along their
// edges at the working copy's size, the matting where they meet).
void refinement(benchmark::State &state, const Marked &room)
{
    const SurfaceFinder finder(room.photo);
    for (auto _ : state) {
        const RoomSurfaces settled = roomSurfaces(finder, room.marks);
        if (settled.outcome != Refinement::Outcome::Done)
            state.SkipWithError(qPrintable(settled.error));
        benchmark::DoNotOptimize(settled.weights.weights.data());
    }
    state.counters["megapixels"] = double(room.photo.argb.size()) / 1e6;
    state.counters["small_megapixels"] = double(finder.small().argb.size()) / 1e6;
}

void BM_RefinementOneMegapixel(benchmark::State &state)
{
    refinement(state, marked());
}
BENCHMARK(BM_RefinementOneMegapixel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RefinementTwoMegapixels(benchmark::State &state)
{
    refinement(state, markedTwoMegapixels());
}
BENCHMARK(BM_RefinementTwoMegapixels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A scheme change on the photo: every pixel repainted from what was computed once.
void BM_SchemeChangeOnTheWorkingCopy(benchmark::State &state)
{
    const Marked &room = marked();
    const Recoloring recoloring(
        room.photo, feathered(room.photo, watershed(room.photo, room.marks)));
    std::vector<std::uint32_t> rows(room.photo.argb.size());
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        recoloring.recolorInto(
            {tintara::color::Rgb {40 + step, 120, 90}, tintara::color::Rgb {230, 220, 200},
                tintara::color::Rgb {170, 60, 50}},
            rows.data(), size_t(room.photo.width) * 4);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["megapixels"] = double(room.photo.argb.size()) / 1e6;
}
BENCHMARK(BM_SchemeChangeOnTheWorkingCopy)->Unit(benchmark::kMillisecond);

// Save Picture: the 12 megapixels recolored from the working copy's surfaces.
void BM_FullResolutionTwelveMegapixels(benchmark::State &state)
{
    const Marked &room = marked();
    const SurfaceWeights weights = feathered(room.photo, watershed(room.photo, room.marks));
    const Recoloring recoloring(room.photo, weights);
    const Pixels full = pixelsOf(readPicture(twelveMegapixelJpeg(), 0).image);
    for (auto _ : state)
        benchmark::DoNotOptimize(recoloring.recoloredAt(full, weights,
            {tintara::color::Rgb {40, 120, 90}, tintara::color::Rgb {230, 220, 200},
                tintara::color::Rgb {170, 60, 50}}));
}
BENCHMARK(BM_FullResolutionTwelveMegapixels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt's image plug-ins need an application object; no window is shown.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
