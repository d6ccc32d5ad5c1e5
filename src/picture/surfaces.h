// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/pixels.h"
#include "picture/recolor.h"

#include <array>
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

/** The most pixels of the small copy a room photo's surfaces are found on. */
inline constexpr long long SurfacePixels = 250'000;

/**
 * A room photo's working copy made ready for finding its surfaces fast, once per photo: a small
 * copy averaged over blocks of factor x factor pixels (at most SurfacePixels), on which the
 * surfaces are found, and the working copy's luminance, along which their soft edges are carried
 * up to it. The edges are the guided filter's (see feathered()) computed on the small copy, its
 * coefficients read bilinearly at the working size and applied to the full guide: He and Sun's
 * fast guided filter (2015), which keeps edges as sharp as the photo's own at a quarter of the
 * cost. Does not change after it is made, so a worker thread may share it.
 */
class SurfaceFinder
{
public:
    SurfaceFinder() = default;
    explicit SurfaceFinder(const Pixels &photo, long long smallPixels = SurfacePixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /** The side of the block of the working copy one pixel of the small copy stands for. */
    int factor() const { return m_factor; }
    const Pixels &small() const { return m_small; }
    /** The working copy itself, whose edges the settled surfaces follow. */
    const Pixels &working() const { return m_working; }

    /**
     * Strokes drawn on the working copy carried to the small copy: a small pixel takes the mark
     * most of the marked pixels of its block carry, so that a stroke thinner than a block stays.
     */
    std::vector<Mark> smallMarks(const std::vector<Mark> &marks) const;
    /** The live surfaces of the small copy: the watershed from its marks. */
    std::vector<Mark> flooded(const std::vector<Mark> &smallMarks) const;
    /**
     * Hard labels of the small copy softened into weights at the working copy's size, along the
     * working copy's edges. radius is the filter's in pixels of the working copy.
     */
    SurfaceWeights weights(
        const std::vector<Mark> &smallLabels, int radius = 4, double epsilon = 1e-3) const;

    /** The memory weights() works in, kept by whoever makes weights again and again. */
    struct Scratch
    {
        std::vector<float> rows, meanI, meanII, mask, product, meanP, meanIP;
        std::vector<double> sums;
        // The means of a and b of Top, Left and Right, over the small copy and along one row.
        std::array<std::vector<float>, 2 * MarkedSurfaces> planes, row;
        struct Column
        {
            int first = 0;
            int second = 0;
            float weight = 0;
        };
        std::vector<Column> columns;
    };
    /**
     * weights() into result and scratch, which keep their memory from the last call: fresh pages
     * cost the system's zeroing, most of the time of a stroke on a megapixel.
     */
    void weightsInto(const std::vector<Mark> &smallLabels, SurfaceWeights &result, Scratch &scratch,
        int radius = 4, double epsilon = 1e-3) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_factor = 1;
    Pixels m_small;
    Pixels m_working;
    std::vector<float> m_guide;
    std::vector<float> m_smallGuide;
};

/**
 * Whether a marks picture is plainly a photo rather than strokes: most of it opaque, in more
 * colors than strokes of four colors and their softened edges ever have (a photo given as its
 * own marks, say).
 */
bool looksLikeAPhoto(const Pixels &marks);

/**
 * Whether a marks picture has another shape than the photo: its sides' ratio more than one part
 * in a hundred from the photo's. Such marks are stretched to the photo, which is worth a word.
 */
bool ofAnotherShape(const Pixels &marks, int width, int height);

/** Every stroked pixel wholly its stroke's surface: what the user marked is not up to a filter. */
void keepStrokes(SurfaceWeights &weights, const std::vector<Mark> &marks);

/**
 * The strokes of a marks picture, scaled (nearest pixel) to width x height: a transparent pixel is
 * no mark, a pure red, green or blue one marks Top, Left or Right, and any other opaque pixel
 * marks what is kept as photographed.
 */
std::vector<Mark> marksFromPicture(const Pixels &marks, int width, int height);

/** A mean over a square of side 2 * radius + 1, the part outside the image left out. */
std::vector<float> boxMean(const std::vector<float> &values, int width, int height, int radius);

} // namespace tintara::picture
