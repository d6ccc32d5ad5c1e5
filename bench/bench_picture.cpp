// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Colors from a picture: from a 12-megapixel JPEG on disk to the three colors and their places,
// and the parts of it.

#include "picture/palette.h"
#include "picture/reading.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace tintara::picture;

namespace {

constexpr qint64 PalettePixels = 250'000;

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
