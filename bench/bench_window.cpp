// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under the hand of a user: each case times one user action in thread CPU time
// (painting excluded) and counts the handler runs and paint events it causes.

#include "windowbench.h"

#include "library/datafile.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "toolkit/commandrouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using tintara::Window1;

namespace {

// Enough actions per iteration that one iteration is not lost in the timer's resolution.
constexpr int ActionsPerIteration = 10;

void setPanel(Window1 *w, int panel, int red, int green, int blue)
{
    controls(w).EditField[3 * panel]->setText(QString::number(red));
    controls(w).EditField[3 * panel + 1]->setText(QString::number(green));
    controls(w).EditField[3 * panel + 2]->setText(QString::number(blue));
}

// A slider moved one step by the thumb, back and forth over a stretch of the range so that
// every step changes the value.
void topSliderStep(benchmark::State &state, bool automatic)
{
    WindowBench bench;
    Window1 *w = bench.window();
    (automatic ? controls(w).Complement : controls(w).Manual)->setChecked(true);
    setPanel(w, Window1::Top, 100, 150, 200);
    WindowBench::settle();
    int step = 0;
    for (auto _ : state) {
        bench.iterate(state, ActionsPerIteration, {}, [&](int) {
            const int offset = step++ % 200;
            controls(w).Slider[0]->setValue(offset < 100 ? 50 + offset : 250 - offset);
        });
    }
    bench.report(state);
}

void BM_TopSliderStepManual(benchmark::State &state)
{
    topSliderStep(state, false);
}

void BM_TopSliderStepAutomatic(benchmark::State &state)
{
    topSliderStep(state, true);
}

void typeKey(QWidget *target, QChar c)
{
    const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - u'A');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Six keystrokes into the Top Hex In field, each one a user action; the field is emptied
// (untimed) before the first.
void BM_TopHexInTypingAutomatic(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    controls(w).Complement->setChecked(true);
    QLineEdit *hexIn = controls(w).HexIn[Window1::Top];
    hexIn->setFocus();
    const QString texts[2] = {QStringLiteral("FF8040"), QStringLiteral("2080C0")};
    int typed = 0;
    for (auto _ : state) {
        const QString &text = texts[typed++ % 2];
        bench.iterate(
            state, 6,
            [&](int key) {
                if (key == 0)
                    hexIn->clear();
            },
            [&](int key) { typeKey(hexIn, text[key]); });
    }
    bench.report(state);
}

// A new number in a value field (pasted, or the last digit typed) in Manual mode.
void BM_ValueFieldEdit(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    controls(w).Manual->setChecked(true);
    setPanel(w, Window1::Left, 10, 30, 50);
    WindowBench::settle();
    int edit = 0;
    for (auto _ : state) {
        bench.iterate(state, ActionsPerIteration, {}, [&](int) {
            controls(w).EditField[4]->setText(
                edit++ % 2 ? QStringLiteral("30") : QStringLiteral("45"));
        });
    }
    bench.report(state);
}

// A library with every slot in use, read as start-up reads it.
void fillLibrary(Window1 *w)
{
    tintara::library::Table table;
    for (int row = 0; row < 28; ++row) {
        auto &scheme = table[row];
        scheme[0] = QStringLiteral("Scheme number %1").arg(row + 1);
        for (int c = 1; c <= 9; ++c)
            scheme[c] = QString::number((row * 37 + c * 53) % 256);
        for (int c = 10; c <= 12; ++c)
            scheme[c] = QStringLiteral("Comment %1.%2").arg(row + 1).arg(c - 9);
    }
    tintara::library::writeFile(w->library().dataFilePath(), table);
    w->LoadData();
    w->FillSchemes();
}

// A click on a scheme's radio button, alternating between two schemes of the first page.
void BM_ChooseScheme(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    fillLibrary(w);
    WindowBench::settle();
    int click = 0;
    for (auto _ : state) {
        bench.iterate(state, ActionsPerIteration, {},
            [&](int) { controls(w).SchemeButton[click++ % 2]->click(); });
    }
    bench.report(state);
}

// A change of tab page while a scheme is shown: the page's controls change and the panels are
// reset.
void BM_TabChange(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    fillLibrary(w);
    WindowBench::settle();
    int change = 0;
    for (auto _ : state) {
        bench.iterate(
            state, ActionsPerIteration,
            [&](int) {
                setPanel(w, Window1::Top, 252, 254, 202);
                setPanel(w, Window1::Left, 230, 218, 12);
                setPanel(w, Window1::Right, 153, 78, 6);
            },
            [&](int) { controls(w).TabPanel1->setCurrentIndex(++change % 2); });
    }
    bench.report(state);
}

// "Blend L/R" with Top black before each press, so every press changes Top.
void BM_BlendLR(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    controls(w).Manual->setChecked(true);
    setPanel(w, Window1::Left, 230, 218, 12);
    setPanel(w, Window1::Right, 153, 78, 6);
    for (auto _ : state) {
        bench.iterate(
            state, ActionsPerIteration, [&](int) { setPanel(w, Window1::Top, 0, 0, 0); },
            [&](int) { controls(w).Blend->click(); });
    }
    bench.report(state);
}

// The swap command in Automatic mode, which rotates the three colors; Automatic is selected
// again (untimed) before each.
void BM_Rotate(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    setPanel(w, Window1::Top, 252, 254, 202);
    for (auto _ : state) {
        bench.iterate(
            state, ActionsPerIteration, [&](int) { controls(w).Complement->setChecked(true); },
            [&](int) {
                tintara::CommandRouter::instance().choose(QStringLiteral("SwapLeftwithTop"));
            });
    }
    bench.report(state);
}

// Writing the full library and reading it back, as start-up does (the read writes it again).
void BM_SaveDataLoadData(benchmark::State &state)
{
    WindowBench bench;
    Window1 *w = bench.window();
    fillLibrary(w);
    for (auto _ : state) {
        bench.iterate(state, 1, {}, [&](int) {
            w->SaveData();
            w->LoadData();
        });
    }
    bench.report(state);
}

} // namespace

BENCHMARK(BM_TopSliderStepManual)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_TopSliderStepAutomatic)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_TopHexInTypingAutomatic)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_ValueFieldEdit)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_ChooseScheme)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_TabChange)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_BlendLR)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_Rotate)->UseManualTime()->MinTime(0.05);
BENCHMARK(BM_SaveDataLoadData)->UseManualTime()->MinTime(0.05);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
