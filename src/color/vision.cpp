// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/vision.h"

#include "color/colorimetry.h"
#include "color/lighttables.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tintara::color {

namespace {

// Machado, Oliveira and Fernandes (2009), severity 1.
constexpr Matrix3 Protanopia {{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}}};
// Each row of this matrix sums to 1 within rounding (0.367322 + 0.860646 - 0.227968 = 1), so a
// neutral gray keeps its value.
constexpr Matrix3 Deuteranopia {{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}}};

// Brettel, Vienot and Mollon (1997) for linear sRGB: one projection on each side of the plane
// through the neutral axis whose normal is TritanopiaNormal.
constexpr Matrix3 TritanopiaPlane1 {{{
    {1.01277, 0.13548, -0.14826},
    {-0.01243, 0.86812, 0.14431},
    {0.07589, 0.80500, 0.11911},
}}};
// The projection used when the color falls on the negative side of TritanopiaNormal.
constexpr Matrix3 TritanopiaPlane2 {{{
    {0.93678, 0.18979, -0.12657},
    {0.06154, 0.81526, 0.12320},
    {-0.37562, 1.12767, 0.24796},
}}};
// The components sum to zero (0.03901 - 0.02788 - 0.01113 = 0), so any gray with equal channels
// gives a dot product of 0 and takes TritanopiaPlane1.
constexpr Vector3 TritanopiaNormal {0.03901, -0.02788, -0.01113};

// Every row holds the same luminance weights, so all three output channels equal the color's
// linear luminance and the result is a gray.
constexpr Matrix3 Achromatopsia {{{
    {0.2126, 0.7152, 0.0722},
    {0.2126, 0.7152, 0.0722},
    {0.2126, 0.7152, 0.0722},
}}};

// The cone-response matrix of the Bradford transform; bradfordAdaptation scales in its space and
// maps back through its inverse.
constexpr Matrix3 Bradford {{{
    {0.8951, 0.2664, -0.1614},
    {-0.7502, 1.7135, 0.0367},
    {0.0389, -0.0685, 1.0296},
}}};

double dot(const Vector3 &a, const Vector3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The vision's matrix for a linear color; tritanopia picks its plane by the color.
const Matrix3 &visionMatrix(Vision vision, const Vector3 &linear)
{
    // Static, so the returned reference stays valid after the call.
    static constexpr Matrix3 Identity = Matrix3::identity();
    switch (vision) {
    case Vision::Protanopia:
        return Protanopia;
    case Vision::Deuteranopia:
        return Deuteranopia;
    case Vision::Tritanopia:
        // A dot product of exactly zero, as for any gray, selects the first plane.
        return dot(TritanopiaNormal, linear) >= 0 ? TritanopiaPlane1 : TritanopiaPlane2;
    case Vision::Achromatopsia:
        return Achromatopsia;
    case Vision::Normal:
        break;
    }
    // Normal, and any value the switch does not list, maps through the identity.
    return Identity;
}

Matrix3 transposed(const Matrix3 &m)
{
    Matrix3 t;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            t[r][c] = m[c][r];
    }
    return t;
}

// The per-pixel step, with the tables passed in so that a loop looks them up once.
struct PixelMapper
{
    // The mapper holds only references, so it must not outlive the tables or the ColorTransform
    // whose members it reads.
    const std::array<double, 256> &linear;
    const tables::Encode &encode;
    const std::array<Matrix3, 2> &planes;
    const Vector3 &planeNormal;
    bool twoPlanes;

    Rgb operator()(int red, int green, int blue) const
    {
        const Vector3 in {linear[red], linear[green], linear[blue]};
        // Without two planes the test is skipped and planes[0] is the whole transform.
        const Matrix3 &m = twoPlanes && dot(planeNormal, in) < 0 ? planes[1] : planes[0];
        const Vector3 out = m * in;
        return {encode.finite(out[0]), encode.finite(out[1]), encode.finite(out[2])};
    }

    std::uint32_t operator()(std::uint32_t argb) const
    {
        // Red is bits 16 to 23, green 8 to 15 and blue 0 to 7; the alpha byte is passed through
        // untouched.
        const Rgb out = (*this)(int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF));
        return (argb & 0xFF000000u) | std::uint32_t(out.red) << 16 | std::uint32_t(out.green) << 8
            | std::uint32_t(out.blue);
    }
};

} // namespace

QString visionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return QCoreApplication::translate("tintara::Vision", "Protanopia");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("tintara::Vision", "Deuteranopia");
    case Vision::Tritanopia:
        return QCoreApplication::translate("tintara::Vision", "Tritanopia");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("tintara::Vision", "Achromatopsia");
    case Vision::Normal:
        break;
    }
    return QCoreApplication::translate("tintara::Vision", "Normal vision");
}

QString lightName(Light light)
{
    switch (light) {
    case Light::Warm:
        return QCoreApplication::translate("tintara::Vision", "Warm light (2700 K)");
    case Light::CoolDaylight:
        return QCoreApplication::translate("tintara::Vision", "Cool daylight");
    case Light::Daylight:
        break;
    }
    return QCoreApplication::translate("tintara::Vision", "Daylight");
}

Vector3 whitePoint(Chromaticity white)
{
    // Turns an xy chromaticity into XYZ with Y fixed at 1, so white points compare at equal
    // luminance.
    return {white.x / white.y, 1, (1 - white.x - white.y) / white.y};
}

Chromaticity planckianChromaticity(double kelvin)
{
    // Temperatures are held to 1667..4000 K, the range this cubic fit covers; anything hotter is
    // treated as 4000 K.
    const double t = std::clamp(kelvin, 1667.0, 4000.0);
    const double x
        = -0.2661239e9 / (t * t * t) - 0.2343589e6 / (t * t) + 0.8776956e3 / t + 0.179910;
    // The y fit has two pieces that meet at 2222 K.
    const double y = t < 2222
        ? -1.1063814 * x * x * x - 1.34811020 * x * x + 2.18555832 * x - 0.20219683
        : -0.9549476 * x * x * x - 1.37418593 * x * x + 2.09137015 * x - 0.16748867;
    return {x, y};
}

Chromaticity chromaticityOf(Light light)
{
    switch (light) {
    case Light::Warm:
        return planckianChromaticity(2700);
    case Light::CoolDaylight:
        return whites::D75;
    case Light::Daylight:
        break;
    }
    return whites::D65;
}

Matrix3 bradfordAdaptation(const Vector3 &fromWhite, const Vector3 &toWhite)
{
    const Vector3 from = Bradford * fromWhite;
    const Vector3 to = Bradford * toWhite;
    // The von Kries step: each cone response is scaled by the ratio of the target white's response
    // to the source white's.
    const Matrix3 gain = Matrix3::diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]});
    return Bradford.inverted() * gain * Bradford;
}

Matrix3 lightMatrix(Chromaticity white)
{
    // Read right to left: linear sRGB to XYZ, adaptation from D65 to the chosen white, and back to
    // linear sRGB.
    const Matrix3 adapt
        = xyzToRgb() * bradfordAdaptation(whitePoint(whites::D65), whitePoint(white)) * RgbToXyz;
    const Vector3 adaptedWhite = adapt * Vector3 {1, 1, 1};
    // Scaling by the largest channel of the adapted white brings that channel to exactly 1, so
    // white under the light does not clip.
    return adapt.scaled(1 / std::max({adaptedWhite[0], adaptedWhite[1], adaptedWhite[2]}));
}

Matrix3 lightMatrix(Light light)
{
    // Daylight is the screen's own white: exactly nothing to do.
    if (light == Light::Daylight)
        return Matrix3::identity();
    return lightMatrix(chromaticityOf(light));
}

Rgb simulate(Rgb color, Vision vision)
{
    // Normal vision returns the color as given, with no round trip through linear light.
    if (vision == Vision::Normal)
        return color;
    const Vector3 linear = toLinear(color);
    return fromLinear(visionMatrix(vision, linear) * linear);
}

Rgb underLight(Rgb color, Chromaticity white)
{
    return fromLinear(lightMatrix(white) * toLinear(color));
}

Rgb underLight(Rgb color, Light light)
{
    if (light == Light::Daylight)
        return color;
    return fromLinear(lightMatrix(light) * toLinear(color));
}

Rgb seen(Rgb color, Vision vision, const Matrix3 &light)
{
    // The light is applied first and the vision acts on the lit color, so tritanopia picks its
    // plane from the adapted color.
    const Vector3 adapted = light * toLinear(color);
    return fromLinear(visionMatrix(vision, adapted) * adapted);
}

Rgb seen(Rgb color, Vision vision, Light light)
{
    // Under daylight the light matrix is the identity, so only the vision is applied.
    if (light == Light::Daylight)
        return simulate(color, vision);
    return seen(color, vision, lightMatrix(light));
}

ColorTransform::ColorTransform(Vision vision, Light light)
    : ColorTransform(vision, lightMatrix(light))
{ }

ColorTransform::ColorTransform(Vision vision, const Matrix3 &light)
{
    // Only an exact identity skips the work; a light matrix that is merely close to identity is
    // still applied.
    m_identity = vision == Vision::Normal && light == Matrix3::identity();
    m_twoPlanes = vision == Vision::Tritanopia;
    if (m_twoPlanes) {
        // The plane test on the adapted color n . (L c) is (L^T n) . c on the original one.
        m_planes = {TritanopiaPlane1 * light, TritanopiaPlane2 * light};
        m_planeNormal = transposed(light) * TritanopiaNormal;
    } else {
        // The empty vector is never read here, since every vision except tritanopia ignores the
        // color.
        const Matrix3 &v = visionMatrix(vision, {});
        m_planes[0] = vision == Vision::Normal ? light : v * light;
    }
}

Rgb ColorTransform::map(Rgb color) const
{
    if (m_identity)
        return color;
    // Clamped first because the components index 256-entry decode tables.
    const Rgb c = Rgb::clamped(color.red, color.green, color.blue);
    return PixelMapper {tables::decode().linear, tables::encode(), m_planes, m_planeNormal,
        m_twoPlanes}(c.red, c.green, c.blue);
}

std::uint32_t ColorTransform::mapPixel(std::uint32_t argb) const
{
    if (m_identity)
        return argb;
    // No clamp is needed here: each channel is masked to one byte before lookup.
    return PixelMapper {
        tables::decode().linear, tables::encode(), m_planes, m_planeNormal, m_twoPlanes}(argb);
}

void ColorTransform::mapPixels(const std::uint32_t *in, std::uint32_t *out, std::size_t count) const
{
    if (m_identity) {
        // In place, with in equal to out, there is nothing to copy.
        if (in != out)
            std::copy(in, in + count, out);
        return;
    }
    const PixelMapper mapped {
        tables::decode().linear, tables::encode(), m_planes, m_planeNormal, m_twoPlanes};
    std::uint32_t lastIn = 0;
    // Seeding the cache with the result for 0 keeps it correct even when the first pixel is 0.
    std::uint32_t lastOut = mapped(lastIn);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = in[i];
        // Runs of one repeated pixel, common in flat areas of an image, are mapped only once.
        if (pixel != lastIn) {
            lastIn = pixel;
            lastOut = mapped(pixel);
        }
        out[i] = lastOut;
    }
}

std::vector<Rgb> ColorTransform::mapPalette(std::span<const Rgb> colors) const
{
    std::vector<Rgb> mapped;
    mapped.reserve(colors.size());
    // Each color goes through map, so it is clamped the same way, and the palette's order is kept.
    for (const Rgb &color : colors)
        mapped.push_back(map(color));
    return mapped;
}

} // namespace tintara::color
