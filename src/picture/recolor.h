// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "picture/pixels.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintara::picture {

/**
 * The size of the working copy a room photo's surfaces are found and recolored on, by the window
 * and the command line alike, so that both make the same picture.
 */
inline constexpr long long RoomWorkingPixels = 1'000'000;

/** What a pixel of a room photo belongs to: the panel painted on it, or what stays as it is. */
enum class Mark : std::uint8_t { Top = 0, Left = 1, Right = 2, Keep = 3, None = 255 };
inline constexpr int MarkedSurfaces = 3;

/**
 * How much each pixel belongs to Top, Left and Right (0..1 each, at most 1 together); the rest
 * of it is kept as photographed. Soft along edges, hard inside a surface.
 */
struct SurfaceWeights
{
    int width = 0;
    int height = 0;
    std::vector<std::array<float, MarkedSurfaces>> weights;
    /**
     * Where a pixel mixes two surfaces (along an edge), what each of them would show there alone,
     * as matting estimates it: the luminance of Top, Left and Right, and the kept surface's color
     * in linear light. A negative value, or none of these at all, stands for the pixel's own.
     * So a wall's fringe is recolored from the wall's own light, and what stays beside it keeps
     * its own color rather than the wall's share of the pixel.
     */
    std::vector<std::array<float, MarkedSurfaces>> layerLuminance;
    std::vector<std::array<float, 3>> keptColor;
};

/** The weights of hard labels: 1 for the pixel's own surface, 0 elsewhere. */
SurfaceWeights hardWeights(int width, int height, const std::vector<Mark> &labels);

/**
 * A room photo made ready for recoloring. In linear light a pixel of a surface becomes the target
 * color scaled by its shading S = Y(x) / Y_ref, with Y_ref the median luminance of the surface,
 * and S limited above at the surface's 99th percentile, so that burnt-out highlights do not
 * glow: the lit part of a wall shows exactly the chosen color and every shadow keeps its ratio
 * to it. A lightness shift would not: a 50 % shadow on a white wall painted navy would come out
 * at 21 %. Soft edges blend the recolored and the photographed pixel by their weights.
 *
 * Everything that depends on the photo alone is computed here, once, so that a new scheme costs
 * a few multiplications and one table lookup per channel and pixel.
 */
class Recoloring
{
public:
    Recoloring() = default;
    Recoloring(const Pixels &photo, const SurfaceWeights &weights);
    /** Made again for new weights (or another photo), in the memory it holds. */
    void remake(const Pixels &photo, const SurfaceWeights &weights);

    /** The photo with Top, Left and Right painted in these colors. */
    Pixels recolored(const std::array<color::Rgb, MarkedSurfaces> &colors) const;
    /** Writes the same into 0xAARRGGBB rows of the photo's size (a QImage's bits, say). */
    void recolorInto(const std::array<color::Rgb, MarkedSurfaces> &colors, std::uint32_t *rows,
        std::size_t bytesPerLine) const;

    /**
     * The same photo at another size (its full resolution, for a saved picture) recolored as
     * this working copy is: each pixel's weights read bilinearly from weights (those this was
     * made from), its shading from its own luminance against this copy's references. Needs no
     * memory beyond the picture returned.
     */
    Pixels recoloredAt(const Pixels &photo, const SurfaceWeights &weights,
        const std::array<color::Rgb, MarkedSurfaces> &colors) const;

    /** The part of the photo each surface covers, its weights summed, 0..1. */
    double share(Mark surface) const { return m_shares[std::size_t(surface)]; }
    /** The surface's reference luminance: the median of its pixels' (0 when it has none). */
    double referenceLuminance(Mark surface) const { return m_reference[std::size_t(surface)]; }

private:
    int m_width = 0;
    int m_height = 0;
    // Per pixel: weight x shading for each surface, and the kept part of the photo in linear
    // light.
    std::vector<std::array<float, MarkedSurfaces>> m_paint;
    std::vector<std::array<float, 3>> m_kept;
    std::vector<std::uint8_t> m_alpha;
    // Kept only for the next remake().
    std::vector<float> m_luminance;
    std::vector<float> m_members;
    std::array<double, MarkedSurfaces> m_shares {};
    std::array<double, MarkedSurfaces> m_reference {};
    std::array<float, MarkedSurfaces> m_ceiling {};
};

} // namespace tintara::picture
