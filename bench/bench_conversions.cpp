// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The pure conversions and the data file's text form, without any window.

#include "color/conversions.h"
#include "library/datafile.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// Cycles through six texts, among them a leading-zero form and an empty string, so the timing
// mixes ordinary and edge-case input.
void BM_DigToHex(benchmark::State &state)
{
    const QString texts[] = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("128"),
        QStringLiteral("255"), QStringLiteral("007"), QString()};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tintara::color::DigToHex(texts[i++ % 6]));
}

// Mixes upper and lower case, a single digit and an empty string across the six inputs.
void BM_ConvertHex(benchmark::State &state)
{
    const QString texts[] = {QStringLiteral("FF"), QStringLiteral("80"), QStringLiteral("a"),
        QStringLiteral("c0"), QStringLiteral("00"), QString()};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tintara::color::ConvertHex(texts[i++ % 6]));
}

// Fills every row with a name in column 0, numbers in columns 1 to 9 from (row * 37 + c * 53) %
// 256 (row 0, column 1 gives 53), and comments in 10 to 12.
tintara::library::Table fullLibrary()
{
    tintara::library::Table table;
    for (int row = 0; row < tintara::library::Rows; ++row) {
        table[row][0] = QStringLiteral("Scheme number %1").arg(row + 1);
        for (int c = 1; c <= 9; ++c)
            table[row][c] = QString::number((row * 37 + c * 53) % 256);
        for (int c = 10; c <= 12; ++c)
            table[row][c] = QStringLiteral("Comment %1.%2").arg(row + 1).arg(c - 9);
    }
    return table;
}

void BM_SerializeLibrary(benchmark::State &state)
{
    const auto table = fullLibrary();
    for (auto _ : state)
        benchmark::DoNotOptimize(tintara::library::serialize(table));
}

void BM_ReadLibrary(benchmark::State &state)
{
    // Serialized once, outside the timing, so only reading is measured.
    QByteArray bytes = tintara::library::serialize(fullLibrary());
    for (auto _ : state) {
        // A new buffer each iteration starts at byte zero; a reused one would sit at its end after
        // the first read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(tintara::library::read(buffer));
    }
}

// One endless line: the reader must stop at its limit whatever the size of the input.
void BM_ReadEndlessLine(benchmark::State &state)
{
    QByteArray bytes(state.range(0), 'x');
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(tintara::library::read(buffer));
    }
}

} // namespace

BENCHMARK(BM_DigToHex);
BENCHMARK(BM_ConvertHex);
BENCHMARK(BM_SerializeLibrary);
BENCHMARK(BM_ReadLibrary);
// 1 MiB and 16 MiB: if reading stops at its limit, both times stay close.
BENCHMARK(BM_ReadEndlessLine)->Arg(1 << 20)->Arg(16 << 20);

BENCHMARK_MAIN();
