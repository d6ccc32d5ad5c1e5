// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/matrix3.h"
#include "color/rgb.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// How a color looks to an eye that lacks one kind of cone, and under a light other than
// daylight. Everything works in linear sRGB and clamps only where a color is to be shown.
namespace tintara::color {

/** The color visions the program simulates, each at full severity. */
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
inline constexpr std::array<Vision, 5> Visions = {Vision::Normal, Vision::Protanopia,
    Vision::Deuteranopia, Vision::Tritanopia, Vision::Achromatopsia};
/** "Normal vision", "Protanopia" and so on, translated. */
QString visionName(Vision vision);

/** The lights a scheme can be seen under. */
enum class Light { Daylight, Warm, CoolDaylight };
inline constexpr std::array<Light, 3> Lights = {Light::Daylight, Light::Warm, Light::CoolDaylight};
/** "Daylight", "Warm light (2700 K)", "Cool daylight", translated. */
QString lightName(Light light);

/** A CIE 1931 (2 degree) chromaticity. */
struct Chromaticity
{
    double x = 0;
    double y = 0;
};
namespace whites {
inline constexpr Chromaticity A {0.44757, 0.40745};
inline constexpr Chromaticity D50 {0.34567, 0.35850};
inline constexpr Chromaticity D65 {0.31271, 0.32902};
inline constexpr Chromaticity D75 {0.29902, 0.31485};
} // namespace whites

/** The XYZ of a chromaticity at Y = 1. */
Vector3 whitePoint(Chromaticity white);
/**
 * The chromaticity of a black body at this temperature, by the cubic fit of Kim et al. (2002);
 * the temperature is held to the 1667..4000 K of the fit's pieces used here.
 */
Chromaticity planckianChromaticity(double kelvin);
/** The white a light gives. */
Chromaticity chromaticityOf(Light light);

/** Bradford chromatic adaptation of XYZ colors from one white to another. */
Matrix3 bradfordAdaptation(const Vector3 &fromWhite, const Vector3 &toWhite);
/**
 * Linear sRGB seen under a light of this white, adapted from D65 and scaled so that the
 * adapted white's largest component is 1: white paper stays in gamut under any light.
 */
Matrix3 lightMatrix(Chromaticity white);
Matrix3 lightMatrix(Light light);

/** A color as someone with this vision sees it: decode, multiply, clamp, encode. */
Rgb simulate(Rgb color, Vision vision);
/** A color under a light: decode, adapt, scale, encode. */
Rgb underLight(Rgb color, Light light);
Rgb underLight(Rgb color, Chromaticity white);

/**
 * A color under a light as someone with this vision sees it. The light acts first, as it falls
 * on the surface before it reaches the eye, and the vision acts on the adapted color unclamped:
 * a color the light pushes out of the screen's gamut is still a real color to the eye, so only
 * the final color is held to the screen. With normal vision this is underLight(); in daylight it
 * is simulate().
 */
Rgb seen(Rgb color, Vision vision, Light light);
Rgb seen(Rgb color, Vision vision, const Matrix3 &light);

/**
 * seen() made once for one vision and one light and then applied to many colors: a table for
 * decoding, one combined matrix in linear light (two for tritanopia, chosen by the plane of the
 * adapted color) and a table for encoding. Gives exactly what seen() gives. Normal vision in
 * daylight changes nothing and costs nothing.
 */
class ColorTransform
{
public:
    explicit ColorTransform(Vision vision = Vision::Normal, Light light = Light::Daylight);
    ColorTransform(Vision vision, const Matrix3 &light);

    /** Whether every color stays as it is. */
    bool isIdentity() const { return m_identity; }

    Rgb map(Rgb color) const;
    /** A 0xAARRGGBB pixel (not premultiplied); alpha passes through. */
    std::uint32_t mapPixel(std::uint32_t argb) const;
    /**
     * Pixels of a QImage in Format_RGB32 or Format_ARGB32, in place or into another buffer of
     * the same length. Runs of one color are mapped once.
     */
    void mapPixels(const std::uint32_t *in, std::uint32_t *out, std::size_t count) const;
    /**
     * A palette: a drawing made of a few colors is cheapest drawn from its mapped palette
     * rather than mapped pixel by pixel afterwards.
     */
    std::vector<Rgb> mapPalette(std::span<const Rgb> colors) const;

private:
    std::array<Matrix3, 2> m_planes {};
    Vector3 m_planeNormal {};
    bool m_twoPlanes = false;
    bool m_identity = true;
};

} // namespace tintara::color
