// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"

#include "color/lighttables.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tintara::color {

namespace {

// Multiplying turns radians into degrees; dividing by it, as in cos((hBar - 30) / Degrees), turns
// degrees back into radians.
constexpr double Degrees = 180 / std::numbers::pi;

double decodeUnit(double c)
{
    // The sRGB curve: a straight segment up to 0.04045, then a 2.4 power. For example, 128/255 ≈
    // 0.502 gives ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labF(double t)
{
    // Epsilon and Kappa are the exact CIE ratios. Below Epsilon the straight segment replaces the
    // cube root, whose slope grows without bound near zero.
    constexpr double Epsilon = 216.0 / 24389;
    constexpr double Kappa = 24389.0 / 27;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

double hueDegrees(double b, double a)
{
    // A color with no chroma gets hue 0 explicitly. atan2's range, -180..180, is shifted to
    // 0..360, so atan2(-1, 0) = -90 becomes 270.
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) * Degrees;
    return h < 0 ? h + 360 : h;
}

// x^7 from three multiplications: x² squared is x⁴, times x² is x⁶, times x is x⁷.
double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

namespace tables {

// All 256 components are decoded once, so decode() is a table lookup.
Decode::Decode()
{
    for (int c = 0; c < 256; ++c)
        linear[c] = decodeUnit(c / 255.0);
}

// threshold[k] ends up as the smallest linear value that encode() maps to k or more. The infinite
// ends make the 257 boundaries ascending and bound every input.
Encode::Encode()
{
    threshold[0] = -HUGE_VAL;
    threshold[256] = HUGE_VAL;
    for (int k = 1; k < 256; ++k) {
        // The inverse of the curve gives the boundary within an ulp or two; stepping to the
        // exact double makes the table agree with encode() even where it rounds a half.
        double t = decodeUnit((k - 0.5) / 255);
        // The first loop steps up until encode() reaches k. The second steps down while the next
        // lower double still reaches k, leaving the exact smallest one.
        while (color::encode(t) < k)
            t = std::nextafter(t, 2.0);
        while (t > 0 && color::encode(std::nextafter(t, -1.0)) >= k)
            t = std::nextafter(t, -1.0);
        threshold[k] = t;
    }
    // Stores the code that encode() gives at each of the Buckets + 1 evenly spaced linear values
    // from 0 to 1.
    for (int i = 0; i <= Buckets; ++i)
        bucketStart[i] = static_cast<unsigned char>(color::encode(double(i) / Buckets));
}

// A function-local static is built once, on first use; C++ makes that first initialisation
// thread-safe.
const Decode &decode()
{
    static const Decode table;
    return table;
}

const Encode &encode()
{
    static const Encode table;
    return table;
}

} // namespace tables

// Out-of-range components are clamped before indexing, so 300 reads entry 255 and -5 reads entry
// 0.
double decode(int component)
{
    return tables::decode().linear[std::clamp(component, 0, 255)];
}

double encodeUnrounded(double linear)
{
    // !(linear > 0) catches zero, negatives and NaN alike. For example, 0.2 gives 1.055 ·
    // 0.2^(1/2.4) − 0.055 ≈ 0.4845, which encode() turns into 124.
    if (!(linear > 0)) // NaN too
        return 0;
    if (linear >= 1)
        return 1;
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

int encode(double linear)
{
    // lround rounds halves away from zero; the table in Encode reproduces this exactly.
    return static_cast<int>(std::lround(encodeUnrounded(linear) * 255));
}

int encodeByTable(double linear)
{
    return tables::encode()(linear);
}

Vector3 toLinear(Rgb color)
{
    return {decode(color.red), decode(color.green), decode(color.blue)};
}

Rgb fromLinear(const Vector3 &linear)
{
    return {encode(linear[0]), encode(linear[1]), encode(linear[2])};
}

Matrix3 xyzToRgb()
{
    // The inverse is computed once, on the first call, and copied out afterwards.
    static const Matrix3 inverse = RgbToXyz.inverted();
    return inverse;
}

double relativeLuminance(Rgb color)
{
    const Vector3 l = toLinear(color);
    // The Rec. 709 weights sum to 1, so white gives 1 and black gives 0.
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double contrastRatio(double luminanceA, double luminanceB)
{
    // std::minmax makes the order irrelevant. The 0.05 added to each keeps black finite: white on
    // black gives 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax(luminanceA, luminanceB);
    return (lighter + 0.05) / (darker + 0.05);
}

double contrastRatio(Rgb a, Rgb b)
{
    return contrastRatio(relativeLuminance(a), relativeLuminance(b));
}

ContrastVerdict contrastVerdict(double ratio)
{
    // The highest level is tested first and the tests use >=, so a ratio of exactly 4.5 gives
    // PassesAA.
    if (ratio >= AAAContrast)
        return ContrastVerdict::PassesAAA;
    if (ratio >= AAContrast)
        return ContrastVerdict::PassesAA;
    if (ratio >= LargeTextContrast)
        return ContrastVerdict::LargeTextOnly;
    return ContrastVerdict::Fails;
}

// Fails, and any value outside the enum, falls through to the closing "too low for text".
QString contrastVerdictText(ContrastVerdict verdict)
{
    switch (verdict) {
    case ContrastVerdict::PassesAAA:
        return QCoreApplication::translate("tintara::Check", "passes AAA");
    case ContrastVerdict::PassesAA:
        return QCoreApplication::translate("tintara::Check", "passes AA");
    case ContrastVerdict::LargeTextOnly:
        return QCoreApplication::translate("tintara::Check", "large text only");
    case ContrastVerdict::Fails:
        break;
    }
    return QCoreApplication::translate("tintara::Check", "too low for text");
}

QString contrastVerdictDetail(ContrastVerdict verdict)
{
    switch (verdict) {
    case ContrastVerdict::PassesAAA:
        return QCoreApplication::translate(
            "tintara::Check", "7:1 or more: enough for text of any size at level AAA.");
    case ContrastVerdict::PassesAA:
        return QCoreApplication::translate("tintara::Check",
            "4.5:1 or more: enough for text of any size at level AA, and for large text at AAA.");
    case ContrastVerdict::LargeTextOnly:
        return QCoreApplication::translate("tintara::Check",
            "3:1 or more: enough for large text (18 pt, or 14 pt bold) at level AA and for "
            "non-text parts such as icons and borders, not for body text.");
    case ContrastVerdict::Fails:
        break;
    }
    return QCoreApplication::translate(
        "tintara::Check", "Under 3:1: too low for text and for non-text parts.");
}

double lrvEstimate(Rgb color)
{
    // For example, a relative luminance of 0.216 gives an estimated LRV of 21.6.
    return 100 * relativeLuminance(color);
}

LrvGuidance lrvGuidance(double lrvDifference)
{
    // The absolute value makes the order of the two colors irrelevant: -25 and 25 both give
    // LargeAreasOnly.
    const double difference = std::abs(lrvDifference);
    if (difference >= SeparatingLrvDifference)
        return LrvGuidance::Distinguishable;
    if (difference >= LargeAreaLrvDifference)
        return LrvGuidance::LargeAreasOnly;
    return LrvGuidance::TooClose;
}

QString lrvGuidanceText(LrvGuidance guidance)
{
    switch (guidance) {
    case LrvGuidance::Distinguishable:
        return QCoreApplication::translate(
            "tintara::Check", "distinguishable as adjacent surfaces");
    case LrvGuidance::LargeAreasOnly:
        return QCoreApplication::translate(
            "tintara::Check", "distinguishable only over large areas or in bright rooms");
    case LrvGuidance::TooClose:
        break;
    }
    return QCoreApplication::translate("tintara::Check", "too close for adjacent surfaces");
}

Vector3 toXyz(Rgb color)
{
    return RgbToXyz * toLinear(color);
}

Lab labFromXyz(const Vector3 &xyz, const Vector3 &white)
{
    // Each axis is divided by the white's own value, so the white itself gives fx = fy = fz = 1,
    // that is L = 100 and a = b = 0.
    const double fx = labF(xyz[0] / white[0]);
    const double fy = labF(xyz[1] / white[1]);
    const double fz = labF(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Vector3 xyzFromLab(const Lab &lab, const Vector3 &white)
{
    // Kappa · Epsilon is exactly 8, the L at which labF switches segments, so the inverse picks
    // the same branch the forward curve used.
    constexpr double Epsilon = 216.0 / 24389;
    constexpr double Kappa = 24389.0 / 27;
    const double fy = (lab.l + 16) / 116;
    const double fx = fy + lab.a / 500;
    const double fz = fy - lab.b / 200;
    const auto inverse = [](double f) {
        const double cube = f * f * f;
        return cube > Epsilon ? cube : (116 * f - 16) / Kappa;
    };
    const double y = lab.l > Kappa * Epsilon ? fy * fy * fy : lab.l / Kappa;
    return {white[0] * inverse(fx), white[1] * y, white[2] * inverse(fz)};
}

Lab toLab(Rgb color)
{
    return labFromXyz(toXyz(color));
}

// The steps and their numbering follow Sharma, Wu and Dalal (2005).
double deltaE2000(const Lab &first, const Lab &second)
{
    // 25^7, the constant in CIEDE2000's chroma factors.
    constexpr double Pow25To7 = 6103515625.0;
    const double cBar = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // G approaches 0.5 for nearly neutral pairs and falls toward 0 as the mean chroma grows, so a'
    // is stretched most near the gray axis.
    const double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + Pow25To7)));

    // (2)-(5): a' stretched near the neutral axis, C' and h'. A color with no chroma gets h' = 0.
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = hueDegrees(first.b, a1);
    const double h2 = hueDegrees(second.b, a2);

    // (8)-(10): the hue difference takes the short way round; none when either has no chroma.
    const double deltaL = second.l - first.l;
    const double deltaC = c2 - c1;
    double deltah = 0;
    // The product is zero when either color has no chroma; then there is no hue difference.
    if (c1 * c2 != 0) {
        deltah = h2 - h1;
        if (deltah > 180)
            deltah -= 360;
        else if (deltah < -180)
            deltah += 360;
    }
    // The hue difference becomes a distance in the a'b' plane: chord length
    // 2·√(C1'·C2')·sin(Δh'/2).
    const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(deltah / 2 / Degrees);

    // (14): the mean hue across 360 degrees; with no chroma on one side, the plain sum.
    const double lBar = (first.l + second.l) / 2;
    const double cBarPrime = (c1 + c2) / 2;
    // For example, h1 = 350 and h2 = 10: the gap 340 exceeds 180 and the sum 360 is not below 360,
    // so hBar = (360 − 360) / 2 = 0.
    double hBar = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else if (h1 + h2 < 360)
            hBar = (h1 + h2 + 360) / 2;
        else
            hBar = (h1 + h2 - 360) / 2;
    }

    // T weights the hue term by the mean hue, so equal hue steps count differently in different
    // parts of the circle.
    const double t = 1 - 0.17 * std::cos((hBar - 30) / Degrees)
        + 0.24 * std::cos(2 * hBar / Degrees) + 0.32 * std::cos((3 * hBar + 6) / Degrees)
        - 0.20 * std::cos((4 * hBar - 63) / Degrees);
    // Δθ peaks at 30 degrees when hBar is 275 and fades within about 50 degrees either side. This
    // gives the rotation its effect only around that hue.
    const double deltaTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(cBarPrime) / (pow7(cBarPrime) + Pow25To7));
    const double lOffset = (lBar - 50) * (lBar - 50);
    const double sL = 1 + 0.015 * lOffset / std::sqrt(20 + lOffset);
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * cBarPrime * t;
    // R_T couples the chroma and hue differences. Its sign is negative, so in that region they
    // partly cancel in the sum below.
    const double rT = -std::sin(2 * deltaTheta / Degrees) * rC;

    const double l = deltaL / sL;
    const double c = deltaC / sC;
    const double h = deltaH / sH;
    // With R_T = 0, this is the plain Euclidean length of the weighted differences.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

Oklab oklabFromLinear(const Vector3 &linear)
{
    // std::cbrt keeps the sign of a negative cone response, which a fractional pow would turn into
    // NaN.
    Vector3 lms = OklabLinearToLms * linear;
    for (double &v : lms)
        v = std::cbrt(v);
    const Vector3 lab = OklabLmsToLab * lms;
    return {lab[0], lab[1], lab[2]};
}

Oklab toOklab(Rgb color)
{
    return oklabFromLinear(toLinear(color));
}

Oklch toOklch(const Oklab &lab)
{
    // Chroma is the radius in the a-b plane; hueDegrees gives 0 for a color with no chroma, as
    // Oklch documents.
    return {lab.l, std::hypot(lab.a, lab.b), hueDegrees(lab.b, lab.a)};
}

Oklch toOklch(Rgb color)
{
    return toOklch(toOklab(color));
}

std::optional<double> hsvHue(Rgb color)
{
    // The range is a double so that the divisions below are not integer division. For example,
    // (255, 128, 0) has red as the maximum, giving 60 · 128/255 ≈ 30.1.
    const int r = color.red, g = color.green, b = color.blue;
    const int max = std::max({r, g, b});
    const double range = max - std::min({r, g, b});
    if (range == 0)
        return std::nullopt;
    double hue;
    if (max == r)
        hue = 60 * ((g - b) / range);
    else if (max == g)
        hue = 60 * ((b - r) / range + 2);
    else
        hue = 60 * ((r - g) / range + 4);
    return hue < 0 ? hue + 360 : hue;
}

Hsv toHsv(Rgb color)
{
    const int max = std::max({color.red, color.green, color.blue});
    const int min = std::min({color.red, color.green, color.blue});
    // Black's saturation is set to 0 to avoid dividing by zero; value is the maximum over 255.
    return {hsvHue(color), max == 0 ? 0.0 : double(max - min) / max, max / 255.0};
}

Rgb fromHsv(const Hsv &hsv)
{
    // With no hue, the color is a gray at the value's level, whatever the saturation.
    const auto whole = [](double component) { return static_cast<int>(std::lround(component)); };
    const double max = hsv.value * 255;
    const double min = max * (1 - hsv.saturation);
    if (!hsv.hue)
        return Rgb::clamped(whole(max), whole(max), whole(max));
    // fmod keeps the sign, so -30 gives -0.5; adding 6 makes 5.5, and the sector is the last case
    // with within = 0.5.
    double sector = std::fmod(*hsv.hue, 360.0) / 60;
    if (sector < 0)
        sector += 6;
    const double within = sector - std::floor(sector);
    const double rising = min + (max - min) * within;
    const double falling = max - (max - min) * within;
    std::array<double, 3> c {};
    // The % 6 sends a sector of exactly 6, which adding 6 to a tiny negative value can produce, to
    // case 0.
    switch (static_cast<int>(sector) % 6) {
    case 0:
        c = {max, rising, min};
        break;
    case 1:
        c = {falling, max, min};
        break;
    case 2:
        c = {min, max, rising};
        break;
    case 3:
        c = {min, falling, max};
        break;
    case 4:
        c = {rising, min, max};
        break;
    default:
        c = {max, min, falling};
        break;
    }
    // Clamping covers saturation or value outside 0..1, which would otherwise push components
    // outside 0..255.
    return Rgb::clamped(whole(c[0]), whole(c[1]), whole(c[2]));
}

} // namespace tintara::color
