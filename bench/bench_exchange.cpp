// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Import Colors on the largest palette the readers take: reading it, and the dialog that offers
// its colors, up to its first paint.

#include "windowbench.h"

#include "exchange/importdialog.h"
#include "formats/gpl.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

using namespace tintara;

namespace {

// As many colors as the size limit lets a GIMP palette hold, in the shortest lines there are.
QByteArray largestPalette()
{
    QByteArray bytes = "GIMP Palette\n";
    bytes.reserve(formats::MaxInputSize);
    const QByteArray line = "1 2 3\n";
    while (bytes.size() + line.size() <= formats::MaxInputSize)
        bytes += line;
    return bytes;
}

void BM_ReadLargestPalette(benchmark::State &state)
{
    const QByteArray bytes = largestPalette();
    for (auto _ : state) {
        const formats::ReadResult result = formats::readGpl(bytes);
        if (!result.ok())
            state.SkipWithError("the palette did not read");
        benchmark::DoNotOptimize(result);
        state.counters["colors"] = double(result.ok() ? result.palette().colors.size() : 0);
    }
}

// The dialog on the palette already read: built, shown and painted once.
void BM_OpenImportDialog(benchmark::State &state)
{
    const formats::ReadResult result = formats::readGpl(largestPalette());
    if (!result.ok()) {
        state.SkipWithError("the palette did not read");
        return;
    }
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        {
            exchange::ImportDialog dialog(result.palette());
            dialog.show();
            while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            WindowBench::settle();
        }
        state.SetIterationTime(threadCpuSeconds() - start);
    }
}

} // namespace

// Budget: under 1 s to read 2.8 million colors.
BENCHMARK(BM_ReadLargestPalette)->Unit(benchmark::kMillisecond)->MinTime(0.5);
// Budget: under 100 ms from the palette read to the dialog's first paint.
BENCHMARK(BM_OpenImportDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
