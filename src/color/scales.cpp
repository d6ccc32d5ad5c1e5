// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/scales.h"

#include "color/gamut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintara::color {

namespace {

constexpr double WarmHue = 70;
constexpr double CoolHue = 250;

// Neighbouring steps never share a lightness: the least step between them in Oklch L, well
// below the 0.02 that separates the two lightest targets.
constexpr double LightnessGap = 0.002;

// Bisection to 2^-24 in L: far finer than one 8-bit step anywhere in the range, which the final
// choice among the rounded neighbours settles.
constexpr int BisectionSteps = 24;

// How far the 8-bit color of a step may move from the exact one to meet its contrast: each
// component up to Reach units, and in all no more than MaxNudge in ΔEOK, a tenth of what the eye
// can tell apart. A contrast within Indifference of the target is as good as exact.
constexpr int Reach = 4;
constexpr double MaxNudge = 0.006;
constexpr double Indifference = 0.004;

double luminanceOf(const Vector3 &linear)
{
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double normalizedHue(double h)
{
    h = std::fmod(h, 360);
    return h < 0 ? h + 360 : h;
}

// The hue turned toward `goal` by at most `degrees`, the short way round, never past it.
double turnedToward(double hue, double goal, double degrees)
{
    const double difference = std::remainder(goal - hue, 360);
    return normalizedHue(hue + std::copysign(std::min(std::abs(difference), degrees), difference));
}

// The path of a scale through Oklch: lightness in, hue and chroma out.
struct Curve
{
    double hue = 0;
    double pivotL = 0.5;
    double peakC = 0;
    bool flat = false;
    double hueShift = 0;

    Oklch at(double l) const
    {
        const double lower = std::max(pivotL, 1e-3);
        const double upper = std::max(1 - pivotL, 1e-3);
        double chroma = peakC;
        if (!flat) {
            // A sine arch in each half: its slope is zero at the peak, so the two halves join
            // smoothly however far the peak lies from the middle.
            const double share = l < pivotL ? l / lower : (1 - l) / upper;
            chroma = peakC * std::sin(std::numbers::pi / 2 * std::clamp(share, 0.0, 1.0));
        }
        double h = hue;
        if (hueShift != 0) {
            if (l > pivotL)
                h = turnedToward(hue, WarmHue, hueShift * (l - pivotL) / upper);
            else if (l < pivotL)
                h = turnedToward(hue, CoolHue, hueShift * (pivotL - l) / lower);
        }
        return {l, chroma, h};
    }

    Vector3 linearAt(double l) const { return gamutMappedLinear(at(l)); }
};

struct Solver
{
    Curve curve;
    double backgroundY = 1;
    bool darkening = true;

    double targetLuminance(double ratio) const
    {
        return darkening ? (backgroundY + 0.05) / ratio - 0.05
                         : ratio * (backgroundY + 0.05) - 0.05;
    }

    double contrastOf(double y) const { return contrastRatio(y, backgroundY); }

    // The 8-bit color near the exact one that best keeps both its contrast and its look: among
    // those within MaxNudge of it (and, with a bound, strictly beyond the bound in lightness:
    // below it when `below`), one whose contrast lies within the tolerance and not below the
    // target (600's 4.5:1 must pass AA, not show 4.49:1), else the nearest; all within
    // Indifference of the target counting as equal, and the nearest to the exact color winning
    // among them. Plain rounding cannot do it: near black one step of green moves the contrast
    // by 0.15.
    Rgb rounded(const Vector3 &linear, double target, std::optional<double> bound, bool below,
        bool &withinBound) const
    {
        const Rgb nearest = fromLinear(linear);
        const Oklab exact = oklabFromLinear(clipped(linear));
        std::optional<Rgb> best;
        double bestMiss = 0, bestDistance = 0;
        for (int dr = -Reach; dr <= Reach; ++dr) {
            for (int dg = -Reach; dg <= Reach; ++dg) {
                for (int db = -Reach; db <= Reach; ++db) {
                    const Rgb candidate
                        = Rgb::clamped(nearest.red + dr, nearest.green + dg, nearest.blue + db);
                    const double contrast = contrastOf(relativeLuminance(candidate));
                    const double off = std::abs(contrast - target);
                    // Whole units rank a candidate's kind before its distance from the target.
                    const double rank = off > ScaleTolerance ? 2 : contrast < target ? 1 : 0;
                    const double miss = rank + std::max(off, Indifference);
                    if (best && miss > bestMiss)
                        continue;
                    const Oklab lab = toOklab(candidate);
                    const double distance = deltaEOk(lab, exact);
                    if (distance > MaxNudge && (dr != 0 || dg != 0 || db != 0))
                        continue;
                    if (best && miss == bestMiss && distance >= bestDistance)
                        continue;
                    if (bound && (below ? lab.l >= *bound : lab.l <= *bound))
                        continue;
                    best = candidate;
                    bestMiss = miss;
                    bestDistance = distance;
                }
            }
        }
        withinBound = best.has_value();
        return best.value_or(nearest);
    }

    // The step of this target; with a bound (a neighbour's lightness), strictly below it when
    // `below`, else strictly above it.
    ScaleStep solve(int index, std::optional<double> bound, bool below) const
    {
        ScaleStep step;
        step.name = ScaleStepNames[index];
        step.target = ScaleTargets[index];
        const double y = targetLuminance(step.target);
        if (y < 0 || y > 1) {
            // Beyond black or white there is nothing: the farthest color is the nearest reachable.
            step.rgb = (y < 0) ? Rgb {0, 0, 0} : Rgb {255, 255, 255};
            step.fit = StepFit::Unreachable;
        } else {
            double low = 0, high = 1;
            if (bound && below)
                high = std::max(*bound - LightnessGap, 0.0);
            else if (bound)
                low = std::min(*bound + LightnessGap, 1.0);
            // The target lies beyond the neighbour: as near it as the order allows.
            bool adjusted = false;
            if (low > 0 && luminanceOf(curve.linearAt(low)) >= y) {
                high = low;
                adjusted = true;
            } else if (high < 1 && luminanceOf(curve.linearAt(high)) <= y) {
                low = high;
                adjusted = true;
            }
            for (int i = 0; i < BisectionSteps && high > low; ++i) {
                const double mid = (low + high) / 2;
                (luminanceOf(curve.linearAt(mid)) < y ? low : high) = mid;
            }
            bool withinBound = true;
            step.rgb
                = rounded(curve.linearAt((low + high) / 2), step.target, bound, below, withinBound);
            step.fit = adjusted || !withinBound ? StepFit::Adjusted : StepFit::Met;
        }
        step.oklch = toOklch(step.rgb);
        step.contrast = contrastOf(relativeLuminance(step.rgb));
        return step;
    }

    ColorScale scale(std::optional<Rgb> own) const
    {
        ColorScale result;
        result.darkening = darkening;
        if (own) {
            const double y = relativeLuminance(*own);
            // A color on the far side of the background has no place among steps that all lie
            // on this side.
            if (darkening ? y <= backgroundY : y >= backgroundY) {
                const double logContrast = std::log(contrastOf(y));
                const auto distance
                    = [&](double target) { return std::abs(std::log(target) - logContrast); };
                result.ownStep
                    = int(std::min_element(ScaleTargets.begin(), ScaleTargets.end(),
                              [&](double a, double b) { return distance(a) < distance(b); })
                        - ScaleTargets.begin());
            }
        }
        // Outward from the panel's own color, each step held beyond the one solved before it:
        // a later step lies below its neighbour when the scale darkens, an earlier one above.
        const bool laterBelow = darkening;
        if (result.ownStep) {
            const int k = *result.ownStep;
            ScaleStep &kept = result.steps[k];
            kept.name = ScaleStepNames[k];
            kept.target = ScaleTargets[k];
            kept.rgb = *own;
            kept.oklch = toOklch(*own);
            kept.contrast = contrastOf(relativeLuminance(*own));
            kept.fit = StepFit::Own;
            for (int i = k + 1; i < ScaleSize; ++i)
                result.steps[i] = solve(i, result.steps[i - 1].oklch.l, laterBelow);
            for (int i = k - 1; i >= 0; --i)
                result.steps[i] = solve(i, result.steps[i + 1].oklch.l, !laterBelow);
        } else {
            result.steps[0] = solve(0, std::nullopt, laterBelow);
            for (int i = 1; i < ScaleSize; ++i)
                result.steps[i] = solve(i, result.steps[i - 1].oklch.l, laterBelow);
        }
        return result;
    }
};

Solver solverFor(const Curve &curve, const ScaleOptions &options)
{
    return {curve, relativeLuminance(options.background), darkensAgainst(options.background)};
}

} // namespace

bool darkensAgainst(Rgb background)
{
    const double y = relativeLuminance(background);
    return contrastRatio(y, 0.0) >= contrastRatio(y, 1.0);
}

ColorScale colorScale(Rgb color, const ScaleOptions &options)
{
    const Oklch own = toOklch(color);
    const Curve curve {own.h, own.l, own.c, false, options.hueShift};
    return solverFor(curve, options).scale(color);
}

double neutralChroma(Rgb top)
{
    const double c = toOklch(top).c;
    if (c < NeutralChroma)
        return std::min(c, NeutralMaxChroma);
    return std::clamp(c / 10, NeutralMinChroma, NeutralMaxChroma);
}

ColorScale neutralScale(Rgb top, const ScaleOptions &options)
{
    const Oklch own = toOklch(top);
    const Curve curve {own.h, own.l, neutralChroma(top), true, options.hueShift};
    return solverFor(curve, options).scale(std::nullopt);
}

SchemeScales schemeScales(const std::array<Rgb, 3> &colors, const ScaleOptions &options)
{
    return {colorScale(colors[0], options), colorScale(colors[1], options),
        colorScale(colors[2], options), neutralScale(colors[0], options)};
}

ContrastGrid contrastGrid(const ColorScale &rows, const ColorScale &columns)
{
    std::array<double, ScaleSize> rowY {}, columnY {};
    for (int i = 0; i < ScaleSize; ++i) {
        rowY[i] = relativeLuminance(rows.steps[i].rgb);
        columnY[i] = relativeLuminance(columns.steps[i].rgb);
    }
    ContrastGrid grid {};
    for (int i = 0; i < ScaleSize; ++i) {
        for (int j = 0; j < ScaleSize; ++j) {
            const double ratio = contrastRatio(rowY[i], columnY[j]);
            grid[i][j] = {ratio, contrastVerdict(ratio)};
        }
    }
    return grid;
}

} // namespace tintara::color
