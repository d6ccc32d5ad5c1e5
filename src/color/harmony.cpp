// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/harmony.h"

#include "color/colorimetry.h"
#include "color/gamut.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tintara::color {

namespace {

// The artist's wheel as HSV hues at every 15 degrees of its own angle (a common
// piecewise-linear reading of Itten's wheel); both columns rise, so the map inverts.
constexpr std::array<double, 25> ArtistToHsv = {0, 8, 17, 26, 34, 41, 48, 54, 60, 81, 103, 123, 138,
    155, 171, 187, 204, 219, 234, 251, 267, 282, 298, 329, 360};
// Entry i of ArtistToHsv is the HSV hue at artist angle 15 * i, so the 25 entries run from 0 to
// 360 in both columns.
constexpr double ArtistStep = 15;

// A harmony and the offset each hue should sit at from the first; the two-hue lists fill only the
// first two offsets, and the third stays 0.
struct Template
{
    Harmony harmony;
    std::array<double, 3> offsets;
};

// Listed in the Harmony enum's order, so fitHues, which replaces a best fit only on a strictly
// smaller error, keeps the earlier harmony on a tie.
constexpr std::array<Template, 5> ThreeHueTemplates = {{
    {Harmony::Monochromatic, {0, 0, 0}},
    {Harmony::Analogous, {-30, 0, 30}},
    {Harmony::Complementary, {0, 0, 180}},
    {Harmony::SplitComplementary, {0, 150, 210}},
    {Harmony::Triadic, {0, 120, 240}},
}};

constexpr std::array<Template, 3> TwoHueTemplates = {{
    {Harmony::Monochromatic, {0, 0}},
    {Harmony::Analogous, {0, 30}},
    {Harmony::Complementary, {0, 180}},
}};

// Folds any angle into [0, 360): -30 gives 330 and 720 gives 0. A tiny negative remainder plus 360
// can round to exactly 360, so that case becomes 0.
double normalized(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360;
    return d >= 360 ? 0 : d;
}

// Half the shortest arc that holds every point: 360 less the widest gap between neighbours.
double halfArc(std::span<double> points)
{
    std::sort(points.begin(), points.end());
    // The gap that wraps from the largest point back past 0 to the smallest. Example: 10, 20 and
    // 350 give 20 here, inner gaps of 10 and 330, so the result is (360 - 330) / 2 = 15. A single
    // point gives 0.
    double widestGap = points.front() + 360 - points.back();
    for (size_t i = 1; i < points.size(); ++i)
        widestGap = std::max(widestGap, points[i] - points[i - 1]);
    return (360 - widestGap) / 2;
}

// Subtracting each offset moves every hue to where the template's first hue would be; a perfect
// fit lands them all on one angle. Example: hues 10, 130 and 250 against triadic's offsets give
// deviations of 10, 10 and 10, so the error is 0.
double templateError(std::span<const double> hues, std::span<const double> offsets)
{
    std::array<int, 3> order = {0, 1, 2};
    const size_t n = hues.size();
    double best = std::numeric_limits<double>::infinity();
    // order starts sorted, so next_permutation visits all n! assignments: six for three hues, two
    // for two. The deviations are copied into a local array because halfArc sorts in place.
    do {
        std::array<double, 3> deviations {};
        for (size_t i = 0; i < n; ++i)
            deviations[i] = normalized(hues[order[i]] - offsets[i]);
        best = std::min(best, halfArc(std::span(deviations.data(), n)));
    } while (std::next_permutation(order.begin(), order.begin() + n));
    return best;
}

QString degrees(double value)
{
    return QString::number(std::lround(value));
}

} // namespace

// Wheel::Color breaks out to the final return, so a value outside the enum also reads "Color
// wheel"; harmonyName and hueOn use the same pattern.
QString wheelName(Wheel wheel)
{
    switch (wheel) {
    case Wheel::Artist:
        return QCoreApplication::translate("tintara::Check", "Artist's wheel");
    case Wheel::Perceptual:
        return QCoreApplication::translate("tintara::Check", "Perceptual wheel");
    case Wheel::Color:
        break;
    }
    return QCoreApplication::translate("tintara::Check", "Color wheel");
}

double artistHueFromHsv(double hsvHue)
{
    const double h = normalized(hsvHue);
    // Since h is at least 0 and below 360, upper_bound stops between the second and the last
    // entry, so i runs 0..23 and i + 1 stays in range. Example: h = 70 falls between 60 (i = 8)
    // and 81, giving 15 * (8 + 10 / 21), about 127.1.
    const auto above = std::upper_bound(ArtistToHsv.begin(), ArtistToHsv.end(), h);
    const auto i = std::distance(ArtistToHsv.begin(), above) - 1;
    return ArtistStep * (i + (h - ArtistToHsv[i]) / (ArtistToHsv[i + 1] - ArtistToHsv[i]));
}

double hsvHueFromArtist(double artistHue)
{
    const double a = normalized(artistHue);
    // The reverse interpolation: 127.1 gives i = 8 and 60 + 0.476 * 21, about 70, which is the hue
    // the forward map started from.
    const int i = static_cast<int>(a / ArtistStep);
    return ArtistToHsv[i] + (a / ArtistStep - i) * (ArtistToHsv[i + 1] - ArtistToHsv[i]);
}

bool isNearNeutral(Rgb color)
{
    return toOklch(color).c < NeutralChroma;
}

std::optional<double> hueOn(Wheel wheel, Rgb color)
{
    const Oklch lch = toOklch(color);
    // The Oklch test comes before the wheel is chosen, so each wheel sets aside the same colors.
    if (lch.c < NeutralChroma)
        return std::nullopt;
    switch (wheel) {
    case Wheel::Color:
        return hsvHue(color);
    case Wheel::Artist:
        return artistHueFromHsv(*hsvHue(color));
    case Wheel::Perceptual:
        break;
    }
    // The Oklch hue, in degrees, as toOklab expects.
    return lch.h;
}

std::optional<std::array<Rgb, 2>> companions(Rgb top, Wheel wheel)
{
    constexpr double Third = 120;
    switch (wheel) {
    case Wheel::Color:
        // The Rgb methods turn the color wheel themselves, with no near-neutral test, so this
        // wheel always gives two colors.
        return std::array {top.leftCompanion(), top.rightCompanion()};
    case Wheel::Artist: {
        if (isNearNeutral(top))
            return std::nullopt;
        Hsv hsv = toHsv(top);
        const double artist = artistHueFromHsv(*hsv.hue);
        std::array<Rgb, 2> turned;
        for (int side = 0; side < 2; ++side) {
            // artist ± 120 may leave 0..360; hsvHueFromArtist normalizes it first. Saturation and
            // value stay those of Top.
            hsv.hue = hsvHueFromArtist(artist + (side == 0 ? Third : -Third));
            turned[side] = fromHsv(hsv);
        }
        return turned;
    }
    case Wheel::Perceptual:
        break;
    }
    const Oklch lch = toOklch(top);
    if (lch.c < NeutralChroma)
        return std::nullopt;
    // The hues are passed as they are, even outside 0..360, because toOklab reads them only
    // through cos and sin.
    return std::array {
        gamutMapped({lch.l, lch.c, lch.h + Third}), gamutMapped({lch.l, lch.c, lch.h - Third})};
}

QString harmonyName(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Analogous:
        return QCoreApplication::translate("tintara::Check", "analogous");
    case Harmony::Complementary:
        return QCoreApplication::translate("tintara::Check", "complementary");
    case Harmony::SplitComplementary:
        return QCoreApplication::translate("tintara::Check", "split-complementary");
    case Harmony::Triadic:
        return QCoreApplication::translate("tintara::Check", "triadic");
    case Harmony::Monochromatic:
        break;
    }
    return QCoreApplication::translate("tintara::Check", "monochromatic");
}

HarmonyFit fitHues(std::span<const double> hues)
{
    HarmonyFit fit;
    fit.hues = static_cast<int>(hues.size());
    // Outside two or three hues, the count is kept but the error and harmony stay at their
    // defaults.
    if (hues.size() < 2 || hues.size() > 3)
        return fit;
    const auto consider = [&](const auto &templates) {
        // Reset to infinity so that the first template always sets both the error and the harmony.
        fit.error = std::numeric_limits<double>::infinity();
        for (const Template &t : templates) {
            const double error = templateError(hues, std::span(t.offsets.data(), hues.size()));
            if (error < fit.error) {
                fit.error = error;
                fit.harmony = t.harmony;
            }
        }
    };
    if (hues.size() == 3)
        consider(ThreeHueTemplates);
    else
        consider(TwoHueTemplates);
    return fit;
}

std::vector<double> harmonyOffsets(Harmony harmony, int hues)
{
    const auto offsets = [&](const auto &templates) -> std::vector<double> {
        for (const Template &t : templates) {
            if (t.harmony == harmony)
                return {t.offsets.begin(), t.offsets.begin() + hues};
        }
        return {};
    };
    if (hues == 3)
        return offsets(ThreeHueTemplates);
    if (hues == 2)
        return offsets(TwoHueTemplates);
    return {};
}

HarmonyFit fitHarmony(std::span<const Rgb> colors, Wheel wheel)
{
    std::vector<double> hues;
    std::vector<int> setAside;
    // setAside keeps positions in colors, while hues keeps the other colors in their original
    // order.
    for (size_t i = 0; i < colors.size(); ++i) {
        if (const auto hue = hueOn(wheel, colors[i]))
            hues.push_back(*hue);
        else
            setAside.push_back(static_cast<int>(i));
    }
    HarmonyFit fit = fitHues(hues);
    fit.setAside = std::move(setAside);
    return fit;
}

QString listedNames(const QStringList &names)
{
    // An empty list gives an empty string.
    if (names.size() <= 1)
        return names.value(0);
    QString head = names.first();
    // Example: Top, Left and Right build "Top, Left" here, and the last name then joins with
    // "and".
    for (qsizetype i = 1; i + 1 < names.size(); ++i)
        head = QCoreApplication::translate("tintara::Check", "%1, %2").arg(head, names[i]);
    return QCoreApplication::translate("tintara::Check", "%1 and %2").arg(head, names.last());
}

QString harmonyText(const HarmonyFit &fit, const QStringList &labels)
{
    QString text;
    if (fit.hues < 2) {
        text = fit.hues == 1 ? QCoreApplication::translate(
                   "tintara::Check", "only one color has a hue: no harmony to judge")
                             : QCoreApplication::translate(
                                 "tintara::Check", "no color has a hue: no harmony to judge");
    } else {
        const QString name = harmonyName(fit.harmony);
        // The text shows the rounded error, but the thresholds test the unrounded one, so an error
        // of 5.3 reads "5° off" rather than "exact".
        const QString off = degrees(fit.error);
        if (fit.error <= 5)
            text = QCoreApplication::translate("tintara::Check", "exact %1").arg(name);
        else if (fit.error <= HarmonyTolerance)
            text = QCoreApplication::translate("tintara::Check", "%1, %2° off").arg(name, off);
        else if (fit.error <= 30)
            text = QCoreApplication::translate("tintara::Check", "close to %1 (%2° off)")
                       .arg(name, off);
        else
            text = QCoreApplication::translate(
                "tintara::Check", "no classic harmony (closest: %1, %2° off)")
                       .arg(name, off);
        if (fit.hues == 2)
            text = QCoreApplication::translate("tintara::Check", "two colors: %1").arg(text);
    }
    if (!fit.setAside.empty()) {
        QStringList names;
        // A position beyond the labels is named by its 1-based number: position 2 with two labels
        // gives "color 3".
        for (int i : fit.setAside)
            names << (i < labels.size()
                    ? labels[i]
                    : QCoreApplication::translate("tintara::Check", "color %1").arg(i + 1));
        text = QCoreApplication::translate("tintara::Check", "%1; %2 set aside as near-neutral")
                   .arg(text, listedNames(names));
    }
    return text;
}

} // namespace tintara::color
