// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/gamut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintara::color {

namespace {

// Oklab's two matrices inverted here rather than copied from the published inverse, so that a
// round trip returns the color it started from.
constexpr Matrix3 LabToLms = OklabLmsToLab.inverted();
constexpr Matrix3 LmsToLinear = OklabLinearToLms.inverted();

constexpr double Jnd = 0.02;
constexpr double Epsilon = 0.0001;

} // namespace

Oklab toOklab(const Oklch &lch)
{
    const double radians = lch.h * std::numbers::pi / 180;
    return {lch.l, lch.c * std::cos(radians), lch.c * std::sin(radians)};
}

Vector3 linearFromOklab(const Oklab &lab)
{
    Vector3 lms = LabToLms * Vector3 {lab.l, lab.a, lab.b};
    for (double &v : lms)
        v = v * v * v;
    return LmsToLinear * lms;
}

bool inGamut(const Vector3 &linear)
{
    // A hair of tolerance: a color taken from the screen and back through Oklab comes home with
    // rounding noise, and must still count as in gamut.
    constexpr double Tolerance = 1e-9;
    return std::all_of(linear.begin(), linear.end(),
        [](double v) { return v >= -Tolerance && v <= 1 + Tolerance; });
}

Vector3 clipped(const Vector3 &linear)
{
    return {std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0),
        std::clamp(linear[2], 0.0, 1.0)};
}

double deltaEOk(const Oklab &first, const Oklab &second)
{
    return std::hypot(first.l - second.l, first.a - second.a, first.b - second.b);
}

Vector3 gamutMappedLinear(const Oklch &color)
{
    if (color.l >= 1)
        return {1, 1, 1};
    if (color.l <= 0)
        return {0, 0, 0};
    const Vector3 origin = linearFromOklab(toOklab(color));
    if (inGamut(origin))
        return clipped(origin);

    Vector3 clip = clipped(origin);
    if (deltaEOk(oklabFromLinear(clip), toOklab(color)) < Jnd)
        return clip;

    double low = 0;
    double high = color.c;
    bool lowInGamut = true;
    while (high - low > Epsilon) {
        const double chroma = (low + high) / 2;
        const Oklab current = toOklab(Oklch {color.l, chroma, color.h});
        const Vector3 linear = linearFromOklab(current);
        if (lowInGamut && inGamut(linear)) {
            low = chroma;
            continue;
        }
        clip = clipped(linear);
        const double e = deltaEOk(oklabFromLinear(clip), current);
        if (e < Jnd) {
            if (Jnd - e < Epsilon)
                return clip;
            lowInGamut = false;
            low = chroma;
        } else {
            high = chroma;
        }
    }
    return clip;
}

Rgb gamutMapped(const Oklch &color)
{
    return fromLinear(gamutMappedLinear(color));
}

} // namespace tintara::color
