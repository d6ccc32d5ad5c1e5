// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/matrix3.h"
#include "color/rgb.h"

#include <QString>

#include <optional>

// What a screen color measures: its light, its contrast with another color, its place in CIE
// XYZ, CIELAB and Oklab, and how far two colors lie apart. Pure functions of sRGB colors.
namespace tintara::color {

/** An sRGB component 0..255 as linear light 0..1. */
double decode(int component);
/** Linear light (held to 0..1) as an sRGB component 0..1, not yet rounded. */
double encodeUnrounded(double linear);
/** Linear light (held to 0..1) as an sRGB component 0..255, rounded to nearest. */
int encode(double linear);
/**
 * The same as encode() for every input, by table: a few comparisons instead of a power. Made
 * for per-pixel work.
 */
int encodeByTable(double linear);

/** The three components as linear light. */
Vector3 toLinear(Rgb color);
/** Linear light, each component held to 0..1, as a screen color. */
Rgb fromLinear(const Vector3 &linear);

/** Linear sRGB to CIE XYZ under D65, and back. */
inline constexpr Matrix3 RgbToXyz {{{
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
}}};
Matrix3 xyzToRgb();

/** WCAG relative luminance: the Y of the linear components, 0..1. */
double relativeLuminance(Rgb color);
/** WCAG contrast ratio, 1..21, either order. */
double contrastRatio(Rgb a, Rgb b);
/** WCAG contrast ratio of two relative luminances, either order. */
double contrastRatio(double luminanceA, double luminanceB);

/** WCAG's contrast thresholds: large text and non-text parts at AA, any text at AA, at AAA. */
inline constexpr double LargeTextContrast = 3;
inline constexpr double AAContrast = 4.5;
inline constexpr double AAAContrast = 7;

/**
 * What a contrast ratio allows, judged on the unrounded ratio. The 3:1 step serves large text
 * at AA and non-text graphics (icons, borders, focus rings) alike, so one verdict names both;
 * AAA for large text needs 4.5:1, which PassesAA already implies.
 */
enum class ContrastVerdict { Fails, LargeTextOnly, PassesAA, PassesAAA };
ContrastVerdict contrastVerdict(double ratio);
/** For text on each other: "passes AAA", "passes AA", "large text only", "too low for text". */
QString contrastVerdictText(ContrastVerdict verdict);
/** What the verdict allows, in a sentence. */
QString contrastVerdictDetail(ContrastVerdict verdict);

/**
 * Light reflectance value estimated from the screen color: 100 times the relative luminance. A
 * paint maker's LRV is measured on the painted surface and is the real figure.
 */
double lrvEstimate(Rgb color);

/** LRV differences at which adjacent surfaces stand apart, and stand apart over large areas. */
inline constexpr double SeparatingLrvDifference = 30;
inline constexpr double LargeAreaLrvDifference = 20;

/** Whether two adjacent surfaces stand apart, from the difference of their LRVs. */
enum class LrvGuidance { TooClose, LargeAreasOnly, Distinguishable };
/** At least 30 points: distinguishable; at least 20: large areas or bright rooms; else too close.
 */
LrvGuidance lrvGuidance(double lrvDifference);
QString lrvGuidanceText(LrvGuidance guidance);

/** CIE XYZ under D65 (Y of white is 1). */
Vector3 toXyz(Rgb color);

/** A CIELAB color, D65 white. */
struct Lab
{
    double l = 0;
    double a = 0;
    double b = 0;
};
inline constexpr Vector3 WhiteD65 {0.95047, 1.0, 1.08883};
/** D50, the white of CSS lab() and lch() and of the Lab colors of swatch files. */
inline constexpr Vector3 WhiteD50 {0.96422, 1.0, 0.82521};
Lab labFromXyz(const Vector3 &xyz, const Vector3 &white = WhiteD65);
/** The XYZ of a CIELAB color under that white: labFromXyz undone. */
Vector3 xyzFromLab(const Lab &lab, const Vector3 &white = WhiteD65);
Lab toLab(Rgb color);

/** CIEDE2000 with kL = kC = kH = 1; symmetric. */
double deltaE2000(const Lab &first, const Lab &second);

/** An Oklab color. */
struct Oklab
{
    double l = 0;
    double a = 0;
    double b = 0;
};
/** Oklab in polar form; h in degrees 0..360 (0 when there is no chroma at all). */
struct Oklch
{
    double l = 0;
    double c = 0;
    double h = 0;
};
/** Oklab's two matrices: linear sRGB to the cone responses, and their cube roots to Oklab. */
inline constexpr Matrix3 OklabLinearToLms {{{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}}};
inline constexpr Matrix3 OklabLmsToLab {{{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}}};
Oklab oklabFromLinear(const Vector3 &linear);
Oklab toOklab(Rgb color);
Oklch toOklch(const Oklab &lab);
Oklch toOklch(Rgb color);

/** Below this Oklch chroma a color counts as near-neutral: its hue means nothing to the eye. */
inline constexpr double NeutralChroma = 0.03;

/** HSV of a screen color: hue in degrees 0..360 (none for grays), saturation and value 0..1. */
struct Hsv
{
    std::optional<double> hue;
    double saturation = 0;
    double value = 0;
};
Hsv toHsv(Rgb color);
/** The HSV hue, none when red, green and blue are equal. */
std::optional<double> hsvHue(Rgb color);
/** The screen color of an HSV triple, each component rounded; no hue gives a gray. */
Rgb fromHsv(const Hsv &hsv);

} // namespace tintara::color
