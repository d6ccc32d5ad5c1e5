// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/scales.h"
#include "scheme/check.h"
#include "support/printers.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace tintara::color;

namespace {

Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

double hueDistance(double a, double b)
{
    return std::abs(std::remainder(a - b, 360));
}

// How far a color lies from the hue `h` in Oklab, as a distance: ΔH at its own chroma. An angle
// alone says little near gray, where 8-bit rounding turns the hue a long way.
double offHue(const Oklch &color, double h)
{
    return 2 * color.c * std::sin(hueDistance(color.h, h) / 2 * std::numbers::pi / 180);
}

QString describe(const ColorScale &scale)
{
    QStringList parts;
    for (const ScaleStep &step : scale.steps)
        parts << QStringLiteral("%1 %2 %3:1 L%4 fit%5")
                     .arg(step.name)
                     .arg(step.rgb.hex())
                     .arg(step.contrast, 0, 'f', 3)
                     .arg(step.oklch.l, 0, 'f', 4)
                     .arg(int(step.fit));
    return parts.join(QStringLiteral("; "));
}

// What every scale must hold: the steps the background allows meet their targets, the panel's
// color is where it belongs and unchanged, and lightness runs one way only.
void verifyHolds(const ColorScale &scale, Rgb color, Rgb background)
{
    const QString all = describe(scale);
    QCOMPARE(scale.darkening, darkensAgainst(background));
    for (int i = 0; i < ScaleSize; ++i) {
        const ScaleStep &step = scale.steps[i];
        QCOMPARE(step.name, ScaleStepNames[i]);
        QCOMPARE(step.contrast, contrastRatio(step.rgb, background));
        QCOMPARE(step.oklch.l, toOklch(step.rgb).l);
        switch (step.fit) {
        case StepFit::Met:
            // Never below: a target on a threshold (600's 4.5:1) must pass it.
            QVERIFY2(step.contrast >= step.target && step.contrast - step.target <= ScaleTolerance,
                qPrintable(all));
            break;
        case StepFit::Own:
            QCOMPARE(scale.ownStep, i);
            QCOMPARE(step.rgb, color);
            break;
        case StepFit::Unreachable:
            // The farthest color there is, and still short of the target.
            QCOMPARE(step.rgb, scale.darkening ? Rgb() : Rgb::clamped(255, 255, 255));
            QVERIFY(step.contrast < step.target);
            break;
        case StepFit::Adjusted:
            QFAIL(qPrintable(QStringLiteral("an ordinary color needs no adjustment: ") + all));
        }
        if (i == 0)
            continue;
        const double before = scale.steps[i - 1].oklch.l;
        const bool bothAtTheEnd
            = step.fit == StepFit::Unreachable && scale.steps[i - 1].fit == StepFit::Unreachable;
        if (!bothAtTheEnd)
            QVERIFY2(
                scale.darkening ? step.oklch.l < before : step.oklch.l > before, qPrintable(all));
    }
}

} // namespace

// A color as eleven steps of fixed contrast, the neutral scale and the grid of their pairs.
class tst_Scales : public QObject
{
    Q_OBJECT
private slots:
    void stepsMeetTheirTargets_data();
    void stepsMeetTheirTargets();
    void hardColorsSayWhatTheyCannotReach_data();
    void hardColorsSayWhatTheyCannotReach();
    void hueStaysUnlessShifted();
    void neutralIsTintedWithTopsHue_data();
    void neutralIsTintedWithTopsHue();
    void gridJudgesAsTheCheckDoes();
};

void tst_Scales::stepsMeetTheirTargets_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<int>("ownStep");
    // The panel's own contrast decides its step, nearest by ratio: #3B82F6 has 3.68:1 on white,
    // nearer 3.2 than 4.5; #E07A5F 2.95:1, nearer 3.2 than 2.3; #0F766E 5.12:1 on cream, 4.5.
    QTest::newRow("blue on white") << hex("3B82F6") << hex("FFFFFF") << 5;
    QTest::newRow("terracotta on white") << hex("E07A5F") << hex("FFFFFF") << 5;
    QTest::newRow("teal on cream") << hex("0F766E") << hex("FBF7EF") << 6;
    // On #121212 the order turns: #3B82F6 has 5.09:1 there, nearest 4.5, step 600; #A78BFA has
    // 6.56:1 on #0F172A, step 700.
    QTest::newRow("blue on near-black") << hex("3B82F6") << hex("121212") << 6;
    QTest::newRow("violet on slate") << hex("A78BFA") << hex("0F172A") << 7;
}

void tst_Scales::stepsMeetTheirTargets()
{
    QFETCH(Rgb, color);
    QFETCH(Rgb, background);
    QFETCH(int, ownStep);
    const ColorScale scale = colorScale(color, {background});
    verifyHolds(scale, color, background);
    QCOMPARE(scale.ownStep.value_or(-1), ownStep);
    for (const ScaleStep &step : scale.steps)
        QVERIFY2(step.fit != StepFit::Unreachable, qPrintable(describe(scale)));
}

void tst_Scales::hardColorsSayWhatTheyCannotReach_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<QList<int>>("unreachable");
    QTest::addColumn<int>("ownStep");
    // White and black reach every target: nothing is out of reach but a kept color's own
    // contrast is its own (near-black's 19.8:1 on white stands at 950, pure yellow's 1.07:1 at
    // 50).
    QTest::newRow("pure yellow on white") << hex("FFFF00") << hex("FFFFFF") << QList<int> {} << 0;
    QTest::newRow("pure blue on white") << hex("0000FF") << hex("FFFFFF") << QList<int> {} << 8;
    QTest::newRow("near-white on white") << hex("FAFAFA") << hex("FFFFFF") << QList<int> {} << 0;
    QTest::newRow("near-black on white") << hex("0A0A0A") << hex("FFFFFF") << QList<int> {} << 10;
    QTest::newRow("near-neutral gray on white")
        << hex("8A8F94") << hex("FFFFFF") << QList<int> {} << 5;
    QTest::newRow("saturated red on white") << hex("E00000") << hex("FFFFFF") << QList<int> {} << 6;
    // On black every color lies lighter: near-black's 1.06:1 is step 50.
    QTest::newRow("near-black on black") << hex("0A0A0A") << hex("000000") << QList<int> {} << 0;
    QTest::newRow("pure yellow on black") << hex("FFFF00") << hex("000000") << QList<int> {} << 10;
    // #767676 (Y 0.181) darkens, and black gives it only 4.62:1: 700 and beyond are out of
    // reach. Yellow and near-white lie lighter than it and have no step; pure blue's 1.89:1 is
    // nearest 1.65, the red's 1.11:1 nearest 1.12.
    const QList<int> pastAA {700, 800, 900, 950};
    QTest::newRow("pure yellow on mid gray") << hex("FFFF00") << hex("767676") << pastAA << -1;
    QTest::newRow("near-white on mid gray") << hex("FAFAFA") << hex("767676") << pastAA << -1;
    QTest::newRow("pure blue on mid gray") << hex("0000FF") << hex("767676") << pastAA << 3;
    QTest::newRow("saturated red on mid gray") << hex("E00000") << hex("767676") << pastAA << 1;
    // #333333 (Y 0.0331) lightens; white gives 12.6:1, short of 950's 15.5. The gray has 3.87:1
    // on it, nearer 4.5 than 3.2 by ratio; near-black lies darker and has no step.
    QTest::newRow("near-neutral gray on dark gray")
        << hex("8A8F94") << hex("333333") << QList<int> {950} << 6;
    QTest::newRow("near-black on dark gray")
        << hex("0A0A0A") << hex("333333") << QList<int> {950} << -1;
}

void tst_Scales::hardColorsSayWhatTheyCannotReach()
{
    QFETCH(Rgb, color);
    QFETCH(Rgb, background);
    QFETCH(QList<int>, unreachable);
    QFETCH(int, ownStep);
    const ColorScale scale = colorScale(color, {background});
    verifyHolds(scale, color, background);
    QList<int> found;
    for (const ScaleStep &step : scale.steps) {
        if (step.fit == StepFit::Unreachable)
            found << step.name;
    }
    QCOMPARE(found, unreachable);
    QCOMPARE(scale.ownStep.value_or(-1), ownStep);
}

void tst_Scales::hueStaysUnlessShifted()
{
    const Rgb blue = hex("3B82F6");
    const double hue = toOklch(blue).h;
    const ColorScale held = colorScale(blue);
    // The gamut mapping may leave its clip up to 0.02 from the color in Oklab, and the 8-bit
    // color moves a little more; a clip alone, as a plain clamp makes it, turns light blues by
    // far more.
    for (const ScaleStep &step : held.steps)
        QVERIFY2(offHue(step.oklch, hue) < 0.025, qPrintable(describe(held)));
    // A green lies far from both warm (70°) and cool (250°), so a turn toward either shows; a
    // muted one, whose steps stay inside the gamut, where the mapping's clip would take back a
    // turn that lies within a just-noticeable difference.
    const Rgb green = hex("5E8C6A");
    const double greenHue = toOklch(green).h;
    const ColorScale shifted = colorScale(green, {Rgb {255, 255, 255}, 20});
    verifyHolds(shifted, green, Rgb {255, 255, 255});
    const ScaleStep &light = shifted.steps[1];
    const ScaleStep &dark = shifted.steps[9];
    QVERIFY2(hueDistance(light.oklch.h, 70) < hueDistance(greenHue, 70) - 3,
        qPrintable(describe(shifted)));
    QVERIFY2(hueDistance(dark.oklch.h, 250) < hueDistance(greenHue, 250) - 3,
        qPrintable(describe(shifted)));
}

void tst_Scales::neutralIsTintedWithTopsHue_data()
{
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<double>("chroma");
    // Pure blue's chroma is 0.313, a tenth of it past the limit; #6B8E23's 0.137 gives 0.0137;
    // #8C8782 is near-neutral (0.0095) and lends its own tint, a gray none.
    QTest::newRow("saturated top, the most tint") << hex("0000FF") << NeutralMaxChroma;
    QTest::newRow("olive, a tenth of its chroma") << hex("6B8E23") << toOklch(hex("6B8E23")).c / 10;
    QTest::newRow("muted top, the least tint") << hex("8C8782") << toOklch(hex("8C8782")).c;
    QTest::newRow("gray top, none") << hex("808080") << toOklch(hex("808080")).c;
}

void tst_Scales::neutralIsTintedWithTopsHue()
{
    QFETCH(Rgb, top);
    QFETCH(double, chroma);
    QCOMPARE(neutralChroma(top), chroma);
    for (const Rgb background : {hex("FFFFFF"), hex("121212")}) {
        const ColorScale scale = neutralScale(top, {background});
        QVERIFY(!scale.ownStep);
        verifyHolds(scale, top, background);
        for (const ScaleStep &step : scale.steps) {
            // Within what 8-bit rounding adds to a gray.
            QVERIFY2(step.oklch.c <= NeutralMaxChroma + 0.006, qPrintable(describe(scale)));
            // A gray Top has no hue to keep: its neutral is gray within the 8-bit color's noise.
            if (chroma >= NeutralMinChroma)
                QVERIFY2(offHue(step.oklch, toOklch(top).h) < 0.008, qPrintable(describe(scale)));
            else
                QVERIFY2(step.oklch.c < 0.008, qPrintable(describe(scale)));
        }
    }
}

void tst_Scales::gridJudgesAsTheCheckDoes()
{
    const SchemeScales scales = schemeScales({hex("3B82F6"), hex("E07A5F"), hex("0F766E")});
    for (const ColorScale &columns : {scales[0], scales[3]}) {
        const ContrastGrid grid = contrastGrid(scales[0], columns);
        for (int i = 0; i < ScaleSize; ++i) {
            for (int j = 0; j < ScaleSize; ++j) {
                tintara::Scheme pair;
                pair.colors = {scales[0].steps[i].rgb, columns.steps[j].rgb, Rgb {}};
                const tintara::PairFigures figures = tintara::checkScheme(pair).pairs[0];
                QCOMPARE(grid[i][j].contrast, figures.contrast);
                QCOMPARE(grid[i][j].verdict, figures.verdict);
            }
        }
        // 600 on 50 is 4.5 / 1.05 = 4.29:1, large text only; 700 on 50 passes AA for body text.
        QCOMPARE(grid[0][0].verdict, ContrastVerdict::Fails);
        QCOMPARE(grid[0][6].verdict, ContrastVerdict::LargeTextOnly);
        QCOMPARE(grid[0][7].verdict, ContrastVerdict::PassesAA);
        QCOMPARE(grid[0][10].verdict, ContrastVerdict::PassesAAA);
    }
}

QTEST_GUILESS_MAIN(tst_Scales)
#include "tst_scales.moc"
