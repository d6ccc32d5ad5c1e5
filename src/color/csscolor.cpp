// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/csscolor.h"

#include "color/colorimetry.h"
#include "color/conversions.h"
#include "color/gamut.h"
#include "color/vision.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

using namespace Qt::StringLiterals;

namespace tintara::color {

namespace {

// Three chromaticities (x, y) for one RGB space; rgbToXyz pairs them with a white to build the
// space's matrix.
struct Primaries
{
    Chromaticity red, green, blue;
};

// The linear RGB to XYZ matrix of a space from its primaries and white (the white's XYZ at
// Y = 1): each primary's XYZ scaled so that the three add up to the white.
constexpr Matrix3 rgbToXyz(const Primaries &p, const Vector3 &white)
{
    // Turns a chromaticity into XYZ at Y = 1: X = x / y, Z = (1 - x - y) / y.
    const auto column = [](Chromaticity c) {
        return Vector3 {c.x / c.y, 1, (1 - c.x - c.y) / c.y};
    };
    const Vector3 r = column(p.red), g = column(p.green), b = column(p.blue);
    // The three primaries become the columns, so the matrix times (r, g, b) adds up the primaries'
    // XYZ weighted by each component.
    const Matrix3 primaries {{{{r[0], g[0], b[0]}, {r[1], g[1], b[1]}, {r[2], g[2], b[2]}}}};
    // Solves for the per-primary weights that make (1, 1, 1) land on the white: primaries × scale
    // = white.
    const Vector3 scale = primaries.inverted() * white;
    // Scaling each column by its weight keeps the chromaticities and makes RGB (1, 1, 1) map to
    // the white exactly.
    return primaries * Matrix3::diagonal(scale);
}

// The D65 spaces take the white the sRGB matrix was made with, so that their white is sRGB's
// white exactly.
constexpr Matrix3 DisplayP3ToXyz
    = rgbToXyz({{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}, WhiteD65);
constexpr Matrix3 A98RgbToXyz
    = rgbToXyz({{0.6400, 0.3300}, {0.2100, 0.7100}, {0.1500, 0.0600}}, WhiteD65);
constexpr Matrix3 Rec2020ToXyz
    = rgbToXyz({{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}, WhiteD65);
// ProPhoto RGB is a D50 space.
constexpr Matrix3 ProphotoToXyzD50
    = rgbToXyz({{0.734699, 0.265301}, {0.159597, 0.840403}, {0.036598, 0.000105}}, WhiteD50);

const Matrix3 &d50ToD65()
{
    // A function-local static, built on the first call and reused; the D50 spaces (ProPhoto, XYZ
    // D50, Lab, LCh) all pass through it on the way to D65.
    static const Matrix3 matrix = bradfordAdaptation(WhiteD50, WhiteD65);
    return matrix;
}

// The transfer functions, extended to negative values by symmetry as CSS extends them.
double signedCurve(double c, double (*curve)(double))
{
    // For example, -0.5 becomes -curve(0.5), so a component below 0 from a wider gamut keeps its
    // sign through the curve.
    return c < 0 ? -curve(-c) : curve(c);
}

double srgbToLinear(double c)
{
    // The sRGB decoding curve: a straight segment up to 0.04045, a 2.4 power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double a98ToLinear(double c)
{
    // Adobe RGB (1998) has a pure power curve, exponent 563/256 (about 2.2), with no linear
    // segment.
    return std::pow(c, 563.0 / 256);
}

double prophotoToLinear(double c)
{
    // Straight segment below 16/512 (1/32), a 1.8 power above it.
    return c <= 16.0 / 512 ? c / 16 : std::pow(c, 1.8);
}

double rec2020ToLinear(double c)
{
    constexpr double Alpha = 1.09929682680944;
    constexpr double Beta = 0.018053968510807;
    // Below Beta × 4.5 (about 0.081) the Rec. 2020 curve is linear; above it the power segment is
    // undone with exponent 1 / 0.45.
    return c < Beta * 4.5 ? c / 4.5 : std::pow((c + Alpha - 1) / Alpha, 1 / 0.45);
}

Vector3 curved(const Vector3 &c, double (*curve)(double))
{
    return {signedCurve(c[0], curve), signedCurve(c[1], curve), signedCurve(c[2], curve)};
}

constexpr double Radians = std::numbers::pi / 180;

// HSL to sRGB 0..1 as CSS Color 4 writes it.
Vector3 fromHsl(double hue, double saturation, double lightness)
{
    // Brings the hue into 0..360; fmod keeps the sign, so -30 gives -30 and the next step turns it
    // into 330.
    hue = std::fmod(hue, 360);
    if (hue < 0)
        hue += 360;
    // Saturation and lightness arrive as 0..100 and the formula works in 0..1.
    saturation /= 100;
    lightness /= 100;
    // For channel offset n, k is the hue's position on a 12-step wheel. With hue 0, saturation
    // 100, lightness 50: a = 0.5; red (n 0) has k 0, the clamp gives -1, so 0.5 + 0.5 = 1; green
    // (n 8) and blue (n 4) clamp to 1 and give 0.
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    // The offsets 0, 8 and 4 give red, green and blue in that order.
    return {f(0), f(8), f(4)};
}

Vector3 fromHwb(double hue, double whiteness, double blackness)
{
    whiteness /= 100;
    blackness /= 100;
    // When whiteness and blackness together reach 100%, no hue is left: the result is gray in
    // their ratio, for example 60 and 60 give 0.5.
    if (whiteness + blackness >= 1) {
        const double gray = whiteness / (whiteness + blackness);
        return {gray, gray, gray};
    }
    // Otherwise the fully saturated hue is squeezed into the range left by blackness and lifted by
    // whiteness.
    Vector3 rgb = fromHsl(hue, 100, 50);
    for (double &c : rgb)
        c = c * (1 - whiteness - blackness) + whiteness;
    return rgb;
}

Lab labFromLch(const Vector3 &lch)
{
    // LCh to Lab: a = C cos h, b = C sin h, with h taken in degrees.
    return {lch[0], lch[1] * std::cos(lch[2] * Radians), lch[1] * std::sin(lch[2] * Radians)};
}

// The sRGB components 0..1 of the forms that are sRGB with the curve: no matrix between them
// and the screen, so that a component of 0.5 rounds to 128 as it is written.
std::optional<Vector3> encodedSrgb(const CssColor &color)
{
    // Only sRGB, HSL and HWB are encoded sRGB; linear sRGB and every other space give nullopt, and
    // callers then go through linearSrgb.
    const Vector3 &c = color.components;
    switch (color.space) {
    case CssSpace::Srgb:
        return c;
    case CssSpace::Hsl:
        return fromHsl(c[0], c[1], c[2]);
    case CssSpace::Hwb:
        return fromHwb(c[0], c[1], c[2]);
    default:
        return std::nullopt;
    }
}

struct NamedColor
{
    std::string_view name;
    // The color packed as 0xRRGGBB; cssNamedColor shifts out the three bytes.
    unsigned rgb;
};

// CSS Color 4's named colors, in the order of their names.
constexpr std::array<NamedColor, 148> NamedColors {{
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
}};

} // namespace

std::optional<CssSpace> cssSpaceNamed(QStringView name)
{
    static const std::array<std::pair<QLatin1StringView, CssSpace>, 15> names {{
        {QLatin1StringView("srgb"), CssSpace::Srgb},
        {QLatin1StringView("srgb-linear"), CssSpace::SrgbLinear},
        {QLatin1StringView("display-p3"), CssSpace::DisplayP3},
        {QLatin1StringView("a98-rgb"), CssSpace::A98Rgb},
        {QLatin1StringView("prophoto-rgb"), CssSpace::ProphotoRgb},
        {QLatin1StringView("rec2020"), CssSpace::Rec2020},
        {QLatin1StringView("xyz-d50"), CssSpace::XyzD50},
        {QLatin1StringView("xyz-d65"), CssSpace::XyzD65},
        {QLatin1StringView("xyz"), CssSpace::XyzD65},
        {QLatin1StringView("lab"), CssSpace::Lab},
        {QLatin1StringView("lch"), CssSpace::Lch},
        {QLatin1StringView("oklab"), CssSpace::Oklab},
        {QLatin1StringView("oklch"), CssSpace::Oklch},
        {QLatin1StringView("hsl"), CssSpace::Hsl},
        {QLatin1StringView("hwb"), CssSpace::Hwb},
    }};
    // A linear, case-insensitive scan of the table; "xyz" and "xyz-d65" both give XyzD65.
    for (const auto &[text, space] : names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return space;
    }
    return std::nullopt;
}

QString cssSpaceTitle(CssSpace space)
{
    switch (space) {
    case CssSpace::Srgb:
        return QStringLiteral("sRGB");
    case CssSpace::SrgbLinear:
        return QStringLiteral("linear sRGB");
    case CssSpace::DisplayP3:
        return QStringLiteral("Display P3");
    case CssSpace::A98Rgb:
        return QStringLiteral("Adobe RGB (1998)");
    case CssSpace::ProphotoRgb:
        return QStringLiteral("ProPhoto RGB");
    case CssSpace::Rec2020:
        return QStringLiteral("Rec. 2020");
    case CssSpace::XyzD50:
        return QStringLiteral("CIE XYZ (D50)");
    case CssSpace::XyzD65:
        return QStringLiteral("CIE XYZ (D65)");
    case CssSpace::Lab:
        return QStringLiteral("CIELAB");
    case CssSpace::Lch:
        return QStringLiteral("CIE LCh");
    case CssSpace::Oklab:
        return QStringLiteral("Oklab");
    case CssSpace::Oklch:
        return QStringLiteral("Oklch");
    case CssSpace::Hsl:
        return QStringLiteral("HSL");
    case CssSpace::Hwb:
        break;
    }
    // Reached for Hwb through the break, and for any value outside the enumerators.
    return QStringLiteral("HWB");
}

bool isSrgbForm(CssSpace space)
{
    // Unlike encodedSrgb, this also counts linear sRGB, which needs only the sRGB curve and no
    // matrix.
    return space == CssSpace::Srgb || space == CssSpace::SrgbLinear || space == CssSpace::Hsl
        || space == CssSpace::Hwb;
}

Vector3 linearSrgb(const CssColor &color)
{
    const Vector3 &c = color.components;
    // Encoded sRGB forms only need decoding; every other space is handled below.
    if (const auto encoded = encodedSrgb(color))
        return curved(*encoded, srgbToLinear);
    switch (color.space) {
    case CssSpace::SrgbLinear:
        return c;
    case CssSpace::DisplayP3:
        return xyzToRgb() * (DisplayP3ToXyz * curved(c, srgbToLinear));
    case CssSpace::A98Rgb:
        return xyzToRgb() * (A98RgbToXyz * curved(c, a98ToLinear));
    case CssSpace::Rec2020:
        return xyzToRgb() * (Rec2020ToXyz * curved(c, rec2020ToLinear));
    case CssSpace::ProphotoRgb:
        // ProPhoto is linearised, taken to XYZ D50, adapted to D65 and then to linear sRGB, in
        // that order.
        return xyzToRgb() * (d50ToD65() * (ProphotoToXyzD50 * curved(c, prophotoToLinear)));
    case CssSpace::XyzD65:
        return xyzToRgb() * c;
    case CssSpace::XyzD50:
        return xyzToRgb() * (d50ToD65() * c);
    case CssSpace::Lab:
        // Lab and LCh are D50-relative here, so they are undone against the D50 white before
        // adaptation.
        return xyzToRgb() * (d50ToD65() * xyzFromLab({c[0], c[1], c[2]}, WhiteD50));
    case CssSpace::Lch:
        return xyzToRgb() * (d50ToD65() * xyzFromLab(labFromLch(c), WhiteD50));
    case CssSpace::Oklab:
        // Oklab and Oklch go to linear sRGB directly, with no XYZ step in this function.
        return linearFromOklab({c[0], c[1], c[2]});
    case CssSpace::Oklch:
        return linearFromOklab(toOklab(Oklch {c[0], c[1], c[2]}));
    default:
        return c;
    }
}

ScreenColor toScreen(const CssColor &color)
{
    // Within half a step of 255 of the gamut is in it: rounding alone brings the color there.
    constexpr double Low = -0.5 / 255;
    constexpr double High = 1 + 0.5 / 255;
    // Half a step on either side counts as inside: -0.5/255 ≤ c < 1 + 0.5/255.
    const auto inside = [](const Vector3 &encoded) {
        return std::all_of(
            encoded.begin(), encoded.end(), [](double c) { return c >= Low && c < High; });
    };
    // Clamps before scaling, so a component of -0.001 gives 0; lround rounds halves away from
    // zero, so 0.5 → 127.5 → 128.
    const auto rounded = [](double c) { return int(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };

    Vector3 linear;
    if (const auto encoded = encodedSrgb(color)) {
        // An in-gamut sRGB, HSL or HWB color is rounded from its encoded components without a
        // linear round trip.
        if (inside(*encoded))
            return {{rounded((*encoded)[0]), rounded((*encoded)[1]), rounded((*encoded)[2])}};
        // An encoded form outside the gamut still needs linear values for the gamut mapping below.
        linear = curved(*encoded, srgbToLinear);
    } else {
        linear = linearSrgb(color);
        // Mirrors negative values through the curve; above 1 the power segment of the sRGB curve
        // is applied directly, so a component past white stays above 1 and fails the inside test.
        const auto encode = [](double l) {
            return l < 0 ? -encodeUnrounded(-l)
                         : (l <= 1 ? encodeUnrounded(l) : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
        };
        const Vector3 screen {encode(linear[0]), encode(linear[1]), encode(linear[2])};
        if (inside(screen))
            return {{rounded(screen[0]), rounded(screen[1]), rounded(screen[2])}};
    }
    // A non-finite component cannot be mapped; the result is black, flagged as mapped.
    if (!std::all_of(linear.begin(), linear.end(), [](double c) { return std::isfinite(c); }))
        return {{0, 0, 0}, true};
    // Out of gamut: linear sRGB goes to Oklab, then Oklch, then gamutMapped, and the result is
    // always flagged.
    return {gamutMapped(toOklch(oklabFromLinear(linear))), true};
}

std::optional<Rgb> cssNamedColor(QStringView name)
{
    // 20 characters is the length of the longest name in the table, "lightgoldenrodyellow";
    // anything longer cannot match.
    if (name.size() > 20)
        return std::nullopt;
    std::string ascii;
    for (QChar c : name) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        // Only ASCII reaches this point, so lowering gives the table's spelling for any letter
        // case.
        ascii += char(c.toLower().unicode());
    }
    // A binary search, which holds only while NamedColors stays sorted by name in byte order; an
    // entry out of place would make some names unfindable.
    const auto found = std::lower_bound(NamedColors.begin(), NamedColors.end(), ascii,
        [](const NamedColor &entry, const std::string &key) { return entry.name < key; });
    if (found == NamedColors.end() || found->name != ascii)
        return std::nullopt;
    // Unpacks 0xRRGGBB into three components 0..255.
    return Rgb {int(found->rgb >> 16), int((found->rgb >> 8) & 0xFF), int(found->rgb & 0xFF)};
}

namespace {

// A number of a CSS color function, as written: its value and its unit ("", "%", an angle's).
struct Number
{
    double value = 0;
    QString unit;
    bool none = false;
};

std::optional<Number> number(QStringView text)
{
    // "none" in any letter case is read as 0 with no unit and flagged, so legacy syntax can reject
    // it.
    if (text.compare(u"none", Qt::CaseInsensitive) == 0)
        return Number {0, QString(), true};
    qsizetype end = 0;
    // Scans the numeric prefix; an 'e' counts only when a digit or sign follows it, so "1.5e2deg"
    // gives 150 with unit "deg", while the 'e' of an ending such as "e" stays in the unit and is
    // rejected there.
    while (end < text.size()
        && (text[end].isDigit() || text[end] == u'.' || text[end] == u'-' || text[end] == u'+'
            || ((text[end] == u'e' || text[end] == u'E') && end + 1 < text.size()
                && (text[end + 1].isDigit() || text[end + 1] == u'-' || text[end + 1] == u'+'))))
        ++end;
    bool ok = false;
    // The scan accepts signs anywhere, so text such as "1-2" or an empty prefix fails here and
    // gives nullopt.
    const double value = QLocale::c().toDouble(text.first(end), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Whatever follows the number is its unit, lowered; only "", "%" and the four angle units
    // pass.
    const QString unit = text.sliced(end).toString().toLower();
    if (!unit.isEmpty() && unit != u"%" && unit != u"deg" && unit != u"rad" && unit != u"grad"
        && unit != u"turn")
        return std::nullopt;
    return Number {value, unit, false};
}

bool isAngle(const Number &n)
{
    return n.unit.isEmpty() || n.unit == u"deg" || n.unit == u"rad" || n.unit == u"grad"
        || n.unit == u"turn";
}

double degrees(const Number &n)
{
    // Radians to degrees: dividing by pi/180, so pi rad gives 180.
    if (n.unit == u"rad")
        return n.value / Radians;
    // 100 grad is 90 degrees, and 1 turn is 360.
    if (n.unit == u"grad")
        return n.value * 0.9;
    if (n.unit == u"turn")
        return n.value * 360;
    return n.value;
}

// A number or a percentage, 100% being `full`; no angle.
std::optional<double> scaled(const Number &n, double full)
{
    // For example, 50% with full 255 gives 127.5; an angle unit gives nullopt, which callers
    // report as malformed.
    if (n.unit == u"%")
        return n.value / 100 * full;
    if (!n.unit.isEmpty())
        return std::nullopt;
    return n.value;
}

CssParse malformed()
{
    return {CssParse::Outcome::Malformed, {}};
}

CssParse unknown()
{
    return {CssParse::Outcome::Unknown, {}};
}

CssParse hexColor(QStringView digits)
{
    // Only 3, 4, 6 or 8 digits are a hex color; "#12345" is malformed.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return malformed();
    std::array<int, 4> values {0, 0, 0, 255};
    // In the short forms each digit is both the high and the low nibble, so "a" gives 0xAA = 170
    // and "f" gives 255.
    const bool shortForm = digits.size() <= 4;
    const qsizetype count = shortForm ? digits.size() : digits.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        // Index i reads digit i in the short form, and digits 2i and 2i + 1 in the long form.
        const int high = hexDigit(digits[shortForm ? i : 2 * i].unicode());
        const int low = hexDigit(digits[shortForm ? i : 2 * i + 1].unicode());
        if (high < 0 || low < 0)
            return malformed();
        values[size_t(i)] = high * 16 + low;
    }
    // Without a fourth component, alpha stays 255, so 3 or 6 digits give an alpha of 1.
    return {CssParse::Outcome::Color,
        {CssSpace::Srgb, {values[0] / 255.0, values[1] / 255.0, values[2] / 255.0},
            values[3] / 255.0}};
}

} // namespace

CssParse parseCssColor(QStringView text)
{
    // Surrounding spaces are dropped before anything else, so " #fff " reads as "#fff".
    text = text.trimmed();
    // No color text comes near this; a longer one is not read, however it looks.
    if (text.isEmpty() || text.size() > 1000)
        return unknown();
    // Anything after '#' goes to the hex reader, which reports a bad length or digit as malformed
    // rather than unknown.
    if (text.startsWith(u'#'))
        return hexColor(text.sliced(1));
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) {
        // A word without parentheses is a named color with alpha 1, or unknown (`transparent`,
        // `currentcolor`).
        if (const auto named = cssNamedColor(text))
            return {CssParse::Outcome::Color,
                {CssSpace::Srgb, {named->red / 255.0, named->green / 255.0, named->blue / 255.0},
                    1}};
        return unknown();
    }
    // The name is trimmed and lowered, so "RGB (" is read as rgb.
    const QString function = text.first(open).trimmed().toString().toLower();
    static const QStringList known = {u"rgb"_s, u"rgba"_s, u"hsl"_s, u"hsla"_s, u"hwb"_s, u"lab"_s,
        u"lch"_s, u"oklab"_s, u"oklch"_s, u"color"_s};
    // An unknown function such as color-mix() is unknown even without its closing parenthesis;
    // only known ones are malformed for it.
    if (!known.contains(function))
        return unknown();
    if (!text.endsWith(u')'))
        return malformed();
    // The text between the first '(' and the final ')'.
    const QStringView inside = text.sliced(open + 1, text.size() - open - 2);
    // calc(), var() and the like inside, or a relative color ("from ..."), are beyond a file
    // reader: they need a document around them.
    if (inside.contains(u'(') || inside.contains(u')'))
        return unknown();

    QList<QStringView> parts;
    std::optional<QStringView> alphaText;
    // Any comma makes the text legacy syntax, which only rgb, rgba, hsl and hsla allow.
    const bool legacy = inside.contains(u',');
    if (legacy) {
        if (function != u"rgb" && function != u"rgba" && function != u"hsl" && function != u"hsla")
            return malformed();
        // Empty parts are kept, so "rgb(1,,2)" has an empty part that fails as a number.
        for (QStringView part : inside.tokenize(u','))
            parts.append(part.trimmed());
        // A fourth part is the alpha; other counts are left to the check for exactly three
        // components.
        if (parts.size() == 4)
            alphaText = parts.takeLast();
    } else {
        // Modern syntax: the alpha follows a '/', and components are split on spaces, tabs and
        // newlines with empty pieces skipped.
        const qsizetype slash = inside.indexOf(u'/');
        const QStringView main = slash < 0 ? inside : inside.first(slash);
        if (slash >= 0)
            alphaText = inside.sliced(slash + 1).trimmed();
        for (QStringView part : main.tokenize(u' ', Qt::SkipEmptyParts)) {
            for (QStringView piece : part.tokenize(u'\t', Qt::SkipEmptyParts)) {
                for (QStringView bit : piece.tokenize(u'\n', Qt::SkipEmptyParts))
                    parts.append(bit);
            }
        }
    }
    // Relative colors ("from ...") need a base color and are left unknown.
    if (!parts.isEmpty() && parts.front().compare(u"from", Qt::CaseInsensitive) == 0)
        return unknown();

    CssColor color;
    if (function == u"color") {
        if (parts.isEmpty())
            return malformed();
        // In color(), the first token names the space and is taken out, leaving the three
        // components.
        const auto space = cssSpaceNamed(parts.takeFirst());
        // Only spaces ordered before Lab in CssSpace are allowed in color(): the RGB and XYZ
        // spaces, not Lab, LCh, Oklab, Oklch, HSL or HWB.
        if (!space || !(*space < CssSpace::Lab))
            return malformed();
        color.space = *space;
    }
    // Exactly three components; "rgb(1 2)" is malformed.
    if (parts.size() != 3)
        return malformed();
    std::array<Number, 3> n;
    for (int i = 0; i < 3; ++i) {
        const auto read = number(parts[i]);
        // Legacy syntax has no "none"; modern syntax reads it as 0.
        if (!read || (legacy && read->none))
            return malformed();
        n[size_t(i)] = *read;
    }
    if (alphaText) {
        const auto read = number(*alphaText);
        // The alpha takes a number or a percentage of 1 (50% gives 0.5); an angle unit makes it
        // malformed.
        const auto value = read ? scaled(*read, 1) : std::nullopt;
        if (!value || (legacy && read->none))
            return malformed();
        // An alpha outside 0..1 is held at the nearer end; "none" gives 0.
        color.alpha = std::clamp(*value, 0.0, 1.0);
    }

    // Each component as the space's number form: which forms it takes and what 100% is.
    const auto plain
        = [&](int i, double full) -> std::optional<double> { return scaled(n[size_t(i)], full); };
    const auto angle = [&](int i) -> std::optional<double> {
        if (!isAngle(n[size_t(i)]))
            return std::nullopt;
        return degrees(n[size_t(i)]);
    };
    std::array<std::optional<double>, 3> c;
    if (function == u"rgb" || function == u"rgba") {
        color.space = CssSpace::Srgb;
        for (int i = 0; i < 3; ++i) {
            const auto v = plain(i, 255);
            // Out-of-range components are clamped to 0..255 and then divided by 255, so 50% gives
            // 127.5 and ends at 0.5.
            c[size_t(i)] = v ? std::optional(std::clamp(*v, 0.0, 255.0) / 255) : std::nullopt;
        }
    } else if (function == u"hsl" || function == u"hsla" || function == u"hwb") {
        color.space = function == u"hwb" ? CssSpace::Hwb : CssSpace::Hsl;
        // Hue takes a bare number or an angle unit but not a percentage; the others take 100% as
        // 100.
        c = {angle(0), plain(1, 100), plain(2, 100)};
        // A negative saturation, whiteness or blackness counts as none.
        for (int i : {1, 2}) {
            // Saturation (i 1) is raised to 0 in HSL and HWB; blackness (i 2) only in HWB, since
            // HSL lightness is left unclamped.
            if (c[size_t(i)] && (i == 1 || color.space == CssSpace::Hwb))
                c[size_t(i)] = std::max(*c[size_t(i)], 0.0);
        }
    } else if (function == u"lab" || function == u"oklab") {
        const bool ok = function == u"oklab";
        color.space = ok ? CssSpace::Oklab : CssSpace::Lab;
        // 100% means L 100 and a, b 125 for CIELAB, and L 1 and a, b 0.4 for Oklab; lightness is
        // then clamped, a and b are not.
        c = {plain(0, ok ? 1 : 100), plain(1, ok ? 0.4 : 125), plain(2, ok ? 0.4 : 125)};
        if (c[0])
            c[0] = std::clamp(*c[0], 0.0, ok ? 1.0 : 100.0);
    } else if (function == u"lch" || function == u"oklch") {
        const bool ok = function == u"oklch";
        color.space = ok ? CssSpace::Oklch : CssSpace::Lch;
        // 100% chroma is 150 for LCh and 0.4 for Oklch; chroma below 0 is raised to 0, and the hue
        // takes angles only.
        c = {plain(0, ok ? 1 : 100), plain(1, ok ? 0.4 : 150), angle(2)};
        if (c[0])
            c[0] = std::clamp(*c[0], 0.0, ok ? 1.0 : 100.0);
        if (c[1])
            c[1] = std::max(*c[1], 0.0);
    } else {
        // color() components are 0..1 with 100% being 1, unclamped, so a wider-gamut value past 1
        // survives.
        c = {plain(0, 1), plain(1, 1), plain(2, 1)};
    }
    // Any component that was nullopt (wrong unit for its place) makes the whole text malformed.
    for (int i = 0; i < 3; ++i) {
        if (!c[size_t(i)])
            return malformed();
        color.components[size_t(i)] = *c[size_t(i)];
    }
    return {CssParse::Outcome::Color, color};
}

} // namespace tintara::color
