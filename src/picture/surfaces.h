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

/** A mean over a square of side 2 * radius + 1, the part outside the image left out. */
std::vector<float> boxMean(const std::vector<float> &values, int width, int height, int radius);

} // namespace tintara::picture
