// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/pixels.h"
#include "picture/recolor.h"

#include <vector>

namespace tintara::picture {

/**
 * The surfaces of a photo from a few strokes: marker-based watershed (Meyer's flooding) over
 * the photo's color gradient. Each marked pixel keeps its mark; every other pixel takes the mark
 * of the flood that reaches it first, rising from the lowest gradient, so floods meet on the
 * photo's edges. marks holds Mark::None where nothing was drawn; with no mark at all, every pixel
 * is Mark::Keep.
 */
std::vector<Mark> watershed(const Pixels &photo, const std::vector<Mark> &marks);

/**
 * Soft edges: each surface's hard mask smoothed by a guided filter (He, Sun and Tang, 2013)
 * guided by the photo's luminance, so that an edge follows the photo's own edges and a thin frame
 * or a soft shadow gets no hard outline. The weights of a pixel add up to at most 1.
 * radius is the box filters' in pixels; epsilon the regularisation, in squared luminance.
 */
SurfaceWeights feathered(
    const Pixels &photo, const std::vector<Mark> &labels, int radius = 4, double epsilon = 1e-3);

/**
 * feathered() with its working memory kept between calls: a window that softens the edges after
 * every stroke keeps one, so that a stroke costs the filter and not the system's zeroing of
 * fresh pages (most of the time on a megapixel).
 */
class SoftEdges
{
public:
    SurfaceWeights operator()(const Pixels &photo, const std::vector<Mark> &labels, int radius = 4,
        double epsilon = 1e-3);

private:
    std::vector<float> m_guide, m_meanI, m_meanII, m_mask, m_product, m_meanP, m_meanIP, m_keep,
        m_rows;
    std::vector<double> m_sums;
};

/**
 * The strokes of a marks picture, scaled (nearest pixel) to width x height: a transparent pixel is
 * no mark, a pure red, green or blue one marks Top, Left or Right, and any other opaque pixel
 * marks what is kept as photographed.
 */
std::vector<Mark> marksFromPicture(const Pixels &marks, int width, int height);

/** A mean over a square of side 2 * radius + 1, the part outside the image left out. */
std::vector<float> boxMean(const std::vector<float> &values, int width, int height, int radius);

} // namespace tintara::picture
