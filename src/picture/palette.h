// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "picture/pixels.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tintara::picture {

/**
 * Which colors of a picture to take: the largest surfaces, or those nearest a target in the
 * manner of Android's palette (lightness 0.26 / 0.5 / 0.74, saturation vivid 1.0 and muted 0.3,
 * weighing saturation 0.24, lightness 0.52 and population 0.24).
 */
enum class PaletteMood { AsFound, Vivid, Muted, Light, Dark };
inline constexpr std::array<PaletteMood, 5> PaletteMoods = {PaletteMood::AsFound,
    PaletteMood::Vivid, PaletteMood::Muted, PaletteMood::Light, PaletteMood::Dark};
/** The mood's name on the command line and in the settings: "as-found", "vivid", ... */
QString paletteMoodKey(PaletteMood mood);
std::optional<PaletteMood> paletteMoodFromKey(const QString &key);

/** One surface of a picture: what one color covers, in every light and shade it has there. */
struct Surface
{
    /** The surface's color in its middle light. */
    color::Rgb color;
    /** Its part of the picture's pixels, 0..1. */
    double share = 0;
    /** Where it is found, as fractions of the picture's width and height (pixel centers). */
    QPointF place;
};

/** The size of the copy a picture's colors are found in: more shows no other colors. */
inline constexpr qint64 PalettePixels = 250'000;

/**
 * The colors of a picture (a small copy is plenty: 0.1 to 0.25 megapixels, PalettePixels). Pixels
 * are counted in bins of 15 bits, clustered in Oklab (k-means++ seeding, then weighted k-means),
 * and clusters that one surface makes under light and shade are merged before shares are counted: a
 * darker part of a surface scales Oklab's L, a and b alike, so a/L and b/L stay where the light
 * changes and move where the paint does. Transparent pixels count for nothing.
 */
class PictureColors
{
public:
    explicit PictureColors(const Pixels &pixels);

    /** Every surface found, the largest first. */
    const std::vector<Surface> &surfaces() const { return m_surfaces; }

    /**
     * The three surfaces (fewer when the picture has fewer) that the mood picks, the largest
     * share first, as Top, Left and Right take them. With downweightBackground, a white or black
     * that holds most of the picture's border counts a tenth as much in the choice (a product
     * photographed on a plain background); the shares stay those of the picture.
     */
    std::vector<Surface> chosen(PaletteMood mood, bool downweightBackground = true) const;

    /**
     * What a marker dropped at the place takes: the color there (a 3 x 3 average in linear
     * light) with the share of the surface it belongs to. The place is kept inside the picture.
     */
    Surface at(QPointF place) const;

private:
    Pixels m_pixels;
    std::vector<int> m_labels; // per pixel: the surface, or -1 for a transparent pixel
    std::vector<Surface> m_surfaces;
    std::vector<double> m_borderShare; // per surface: its part of the picture's border pixels
};

} // namespace tintara::picture
