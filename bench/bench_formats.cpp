// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette formats: exporting a full library in each format, and reading large palettes.

#include "formats/ase.h"
#include "formats/fileformat.h"
#include "formats/gpl.h"
#include "formats/tokens.h"

#include <benchmark/benchmark.h>

using namespace tintara;
using namespace tintara::formats;

namespace {

// 28 schemes, every one named, colored and with three notes, some of them outside ASCII.
QList<Scheme> fullLibrary()
{
    QList<Scheme> schemes;
    for (int s = 0; s < 28; ++s) {
        Scheme scheme;
        scheme.name = QStringLiteral("Caf\u00e9 scheme number %1").arg(s + 1);
        for (int p = 0; p < 3; ++p) {
            scheme.colors[p] = color::Rgb::clamped(
                (s * 37 + p * 53) % 256, (s * 11 + p * 97) % 256, (s * 71 + p * 29) % 256);
            scheme.notes[p]
                = QStringLiteral("What panel %1 of scheme %2 is used for").arg(p).arg(s);
        }
        schemes.append(scheme);
    }
    return schemes;
}

void BM_ExportLibrary(benchmark::State &state)
{
    const Format format = Formats[state.range(0)];
    state.SetLabel(suffix(format).toStdString());
    const QList<Scheme> library = fullLibrary();
    for (auto _ : state)
        benchmark::DoNotOptimize(write(format, libraryDocument(library)));
}

// A palette of that many colors as the writer makes it: groups of three named colors.
QByteArray largePalette(Format format, int colors)
{
    Document document {QStringLiteral("Large"), {}};
    for (int i = 0; i < colors; i += 3) {
        Scheme scheme;
        scheme.name = QStringLiteral("Scheme %1").arg(i / 3 + 1);
        for (int p = 0; p < 3; ++p) {
            scheme.colors[p] = color::Rgb::clamped(i % 256, (i / 7) % 256, p * 100);
            scheme.notes[p] = QStringLiteral("Note %1").arg(i + p);
        }
        document.schemes.append({i / 3 + 1, scheme});
    }
    return write(format, document);
}

void BM_ReadLarge(benchmark::State &state)
{
    const Format format = Formats[state.range(0)];
    const int colors = int(state.range(1));
    state.SetLabel(suffix(format).toStdString());
    const QByteArray bytes = largePalette(format, colors);
    for (auto _ : state) {
        const ReadResult result = read(format, bytes);
        if (!result.ok() || result.palette().colors.size() < colors)
            state.SkipWithError("the palette did not read");
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

// Budget: under 5 ms for each format.
BENCHMARK(BM_ExportLibrary)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// Budget: under 50 ms for 10 000 colors of a GIMP palette; ASE and tokens for comparison.
BENCHMARK(BM_ReadLarge)
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Args({3, 10000})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
