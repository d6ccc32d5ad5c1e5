// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/recolor.h"

#include "color/colorimetry.h"

#include <algorithm>
#include <cstring>

namespace tintara::picture {

namespace {

// A pixel counts toward its surface's reference light where it is mostly that surface.
constexpr float MemberWeight = 0.5F;
// The shading ceiling sits where 99 % of a surface's member luminances lie below, so the brightest
// 1 % (burnt-out highlights) come out at that cap rather than above it.
constexpr double HighlightPercentile = 0.99;

// Lookup from an 8-bit sRGB level to its linear-light value, filled once for all 256 levels, so
// decoding a pixel costs three table reads.
struct Linear
{
    std::array<float, 256> table {};
    Linear()
    {
        for (int i = 0; i < 256; ++i)
            table[size_t(i)] = float(color::decode(i));
    }
};

// A function-local static: C++ builds it once, on first use, even when several threads call at the
// same time.
const Linear &linear()
{
    static const Linear table;
    return table;
}

// Linear light back to sRGB by one lookup: 16 384 steps are fine enough that every 8-bit level
// has steps of its own, even at the dark end, where the levels lie closest in linear light.
struct Encode
{
    static constexpr int Steps = 16384;
    std::array<std::uint8_t, Steps + 1> table {};
    Encode()
    {
        for (int i = 0; i <= Steps; ++i)
            table[size_t(i)] = std::uint8_t(color::encodeByTable(double(i) / Steps));
    }
    std::uint32_t operator()(float linearValue) const
    {
        const float clamped = std::clamp(linearValue, 0.0F, 1.0F);
        // Rounds to the nearest step, so a linear 0.5 reads entry 8192. Values outside 0..1 are
        // clamped first, so a shading above 1 on a light target saturates at 255 rather than
        // indexing past the table.
        return table[size_t(clamped * Steps + 0.5F)];
    }
};

const Encode &encoder()
{
    static const Encode table;
    return table;
}

// Relative luminance with the sRGB / Rec. 709 weights; the input must already be in linear light.
float luminance(const std::array<float, 3> &rgb)
{
    return 0.2126F * rgb[0] + 0.7152F * rgb[1] + 0.0722F * rgb[2];
}

// The value below which the given part of the values lies (nearest rank); reorders them.
double percentile(std::vector<float> &values, double part)
{
    if (values.empty())
        return 0;
    // Nearest rank: for 10 values, part 0.5 gives rank 5 (the sixth smallest) and part 0.99 gives
    // rank 9 (the largest). The min keeps part 1.0 inside the vector.
    const size_t rank = std::min(values.size() - 1, size_t(part * double(values.size())));
    // nth_element puts the rank-th value in place without a full sort, which is why callers pass a
    // scratch vector whose order may change.
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(rank), values.end());
    return values[rank];
}

} // namespace

SurfaceWeights hardWeights(int width, int height, const std::vector<Mark> &labels)
{
    SurfaceWeights weights;
    weights.width = width;
    weights.height = height;
    weights.weights.assign(labels.size(), {0, 0, 0});
    for (size_t p = 0; p < labels.size(); ++p) {
        // Keep (3) and None (255) become indices not below MarkedSurfaces, so those pixels keep
        // all-zero weights and stay as photographed.
        const auto surface = size_t(labels[p]);
        if (surface < size_t(MarkedSurfaces))
            weights.weights[p][surface] = 1;
    }
    return weights;
}

Recoloring::Recoloring(const Pixels &photo, const SurfaceWeights &weights)
{
    remake(photo, weights);
}

void Recoloring::remake(const Pixels &photo, const SurfaceWeights &weights)
{
    // Everything is made in the memory of the last making: a window remakes this after every
    // stroke, and fresh pages cost the system's zeroing, which on a megapixel is most of the time.
    m_width = photo.width;
    m_height = photo.height;
    const size_t count = photo.argb.size();
    m_shares = {};
    m_reference = {};
    m_ceiling = {};
    // With weights that do not match the photo pixel for pixel, the per-pixel data is cleared and
    // shares, references and ceilings stay at the zeros just set.
    if (weights.weights.size() != count) {
        m_paint.clear();
        m_kept.clear();
        m_alpha.clear();
        return;
    }
    const Linear &decode = linear();
    const auto linearOf = [&decode](std::uint32_t argb) {
        return std::array<float, 3> {decode.table[(argb >> 16) & 0xFF],
            decode.table[(argb >> 8) & 0xFF], decode.table[argb & 0xFF]};
    };
    m_luminance.resize(count);
    m_alpha.resize(count);
    // Luminance is computed once per pixel here because each of the three surface passes below
    // reads it again.
    for (size_t p = 0; p < count; ++p) {
        const std::uint32_t argb = photo.argb[p];
        m_luminance[p] = luminance(linearOf(argb));
        m_alpha[p] = std::uint8_t(argb >> 24);
    }

    // Each surface's reference light and the ceiling of its shading.
    std::array<float, MarkedSurfaces> &ceiling = m_ceiling;
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        // The member list reuses the scratch vector held in m_members, so its capacity carries
        // over across surfaces and remakes.
        std::vector<float> &members = m_members;
        members.clear();
        double total = 0;
        for (size_t p = 0; p < count; ++p) {
            total += weights.weights[p][s];
            // Only pixels at least half this surface's own count toward its median and ceiling,
            // while the share sums every weight. For example, weights 1, 1 and 0.4 give a share of
            // 2.4 / 3 = 0.8 but only two members.
            if (weights.weights[p][s] >= MemberWeight)
                members.push_back(m_luminance[p]);
        }
        m_shares[s] = count ? total / double(count) : 0;
        m_reference[s] = percentile(members, 0.5);
        // The ceiling is stored as a ratio to the median: a median of 0.2 and a 99th percentile of
        // 0.5 give 2.5. A surface without members has reference 0 and ceiling 0, so it paints
        // nothing.
        ceiling[s] = m_reference[s] > 0
            ? float(percentile(members, HighlightPercentile) / m_reference[s])
            : 0;
    }

    m_paint.resize(count);
    m_kept.resize(count);
    // The layer luminance and the kept colors are used only when they cover every pixel; otherwise
    // each pixel's own luminance and color stand in.
    const bool layered = weights.layerLuminance.size() == count;
    const bool keptLayer = weights.keptColor.size() == count;
    for (size_t p = 0; p < count; ++p) {
        float painted = 0;
        for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
            const float w = weights.weights[p][s];
            painted += w;
            const float light = layered && weights.layerLuminance[p][s] >= 0
                ? weights.layerLuminance[p][s]
                : m_luminance[p];
            // Light over the median, capped at the ceiling. Light 0.1 against a median of 0.2
            // gives 0.5, so the target is painted at half its linear intensity.
            const float shading
                = m_reference[s] > 0 ? std::min(float(light / m_reference[s]), ceiling[s]) : 0;
            m_paint[p][s] = w * shading;
        }
        // Whatever weight the three surfaces leave is the photographed part; weights that sum past
        // 1 clamp it to zero.
        const float kept = std::clamp(1 - painted, 0.0F, 1.0F);
        const std::array<float, 3> rgb = keptLayer && weights.keptColor[p][0] >= 0
            ? weights.keptColor[p]
            : linearOf(photo.argb[p]);
        // The kept part is premultiplied by its weight, so recoloring only adds it.
        m_kept[p] = {kept * rgb[0], kept * rgb[1], kept * rgb[2]};
    }
}

void Recoloring::recolorInto(const std::array<color::Rgb, MarkedSurfaces> &colors,
    std::uint32_t *rows, std::size_t bytesPerLine) const
{
    // Targets go to linear light once per call, not once per pixel.
    std::array<std::array<float, 3>, MarkedSurfaces> target {};
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        const color::Vector3 t = color::toLinear(colors[s]);
        target[s] = {float(t[0]), float(t[1]), float(t[2])};
    }
    const Encode &encode = encoder();
    for (int yRow = 0; yRow < m_height; ++yRow) {
        // Rows are stepped by bytesPerLine, so a destination with padded scanlines works, as long
        // as it holds m_height rows of m_width words.
        auto *line = reinterpret_cast<std::uint32_t *>(
            reinterpret_cast<unsigned char *>(rows) + size_t(yRow) * bytesPerLine);
        for (int x = 0; x < m_width; ++x) {
            const size_t p = size_t(yRow) * size_t(m_width) + size_t(x);
            const std::array<float, MarkedSurfaces> &paint = m_paint[p];
            std::array<std::uint32_t, 3> out {};
            for (size_t c = 0; c < 3; ++c)
                out[c] = encode(paint[0] * target[0][c] + paint[1] * target[1][c]
                    + paint[2] * target[2][c] + m_kept[p][c]);
            // Alpha comes from the photo unchanged; only the color channels are recolored.
            line[x] = std::uint32_t(m_alpha[p]) << 24 | out[0] << 16 | out[1] << 8 | out[2];
        }
    }
}

Pixels Recoloring::recoloredAt(const Pixels &photo, const SurfaceWeights &weights,
    const std::array<color::Rgb, MarkedSurfaces> &colors) const
{
    Pixels result;
    result.width = photo.width;
    result.height = photo.height;
    result.argb.resize(photo.argb.size());
    // An empty photo, or weights whose count does not match their own size, gives a zero-filled
    // result of the photo's size.
    if (photo.isEmpty() || weights.width <= 0 || weights.height <= 0
        || weights.weights.size() != size_t(weights.width) * size_t(weights.height))
        return result;
    std::array<std::array<float, 3>, MarkedSurfaces> target {};
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        const color::Vector3 t = color::toLinear(colors[s]);
        target[s] = {float(t[0]), float(t[1]), float(t[2])};
    }
    const Linear &decode = linear();
    const Encode &encode = encoder();
    const size_t stored = weights.weights.size();
    const bool layered = weights.layerLuminance.size() == stored;
    const bool keptLayer = weights.keptColor.size() == stored;
    // Photo-to-working-copy scale. For a 4000-wide photo on 1000-wide weights, sx is 0.25: pixel
    // 10 maps to 10.5 × 0.25 − 0.5 = 2.125, giving x0 2, x1 3 and tx 0.125.
    const double sx = double(weights.width) / photo.width;
    const double sy = double(weights.height) / photo.height;
    for (int y = 0; y < photo.height; ++y) {
        // Pixel centers mapped onto the working copy's.
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(weights.height - 1));
        const int y0 = int(fy);
        const int y1 = std::min(y0 + 1, weights.height - 1);
        const float ty = float(fy - y0);
        for (int x = 0; x < photo.width; ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, double(weights.width - 1));
            const int x0 = int(fx);
            const int x1 = std::min(x0 + 1, weights.width - 1);
            const float tx = float(fx - x0);
            const auto index = [&weights](int wx, int wy) {
                return size_t(wy) * size_t(weights.width) + size_t(wx);
            };
            const std::array<size_t, 4> corners
                = {index(x0, y0), index(x1, y0), index(x0, y1), index(x1, y1)};
            const std::array<float, 4> share
                = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            const size_t p = size_t(y) * size_t(photo.width) + size_t(x);
            const std::uint32_t argb = photo.argb[p];
            const std::array<float, 3> rgb = {decode.table[(argb >> 16) & 0xFF],
                decode.table[(argb >> 8) & 0xFF], decode.table[argb & 0xFF]};
            const float luminanceHere = luminance(rgb);
            std::array<float, 3> value {};
            float painted = 0;
            for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
                float w = 0;
                float light = 0;
                for (size_t i = 0; i < corners.size(); ++i) {
                    w += share[i] * weights.weights[corners[i]][s];
                    // A mixed pixel of the working copy lends its surface's own light; elsewhere
                    // the pixel's own light counts, so a surface keeps the full picture's detail.
                    const float layer = layered ? weights.layerLuminance[corners[i]][s] : -1.0F;
                    light += share[i] * (layer >= 0 ? layer : luminanceHere);
                }
                // A surface with no weight here, or with reference 0, adds nothing, and its weight
                // falls to the kept part.
                if (w <= 0 || m_reference[s] <= 0)
                    continue;
                painted += w;
                // The references and ceilings come from the working copy, so a full-resolution
                // pixel is shaded against the same median as in the preview.
                const float shading = std::min(float(light / m_reference[s]), m_ceiling[s]);
                for (size_t c = 0; c < 3; ++c)
                    value[c] += w * shading * target[s][c];
            }
            const float kept = std::clamp(1 - painted, 0.0F, 1.0F);
            std::array<float, 3> keptRgb {};
            for (size_t i = 0; i < corners.size(); ++i) {
                // The kept color is blended from the four corners too; a corner without an
                // estimate lends this full-resolution pixel's own color.
                const bool own = !keptLayer || weights.keptColor[corners[i]][0] < 0;
                for (size_t c = 0; c < 3; ++c)
                    keptRgb[c] += share[i] * (own ? rgb[c] : weights.keptColor[corners[i]][c]);
            }
            std::array<std::uint32_t, 3> out {};
            for (size_t c = 0; c < 3; ++c)
                out[c] = encode(value[c] + kept * keptRgb[c]);
            result.argb[p] = (argb & 0xFF000000U) | out[0] << 16 | out[1] << 8 | out[2];
        }
    }
    return result;
}

Pixels Recoloring::recolored(const std::array<color::Rgb, MarkedSurfaces> &colors) const
{
    Pixels result;
    result.width = m_width;
    result.height = m_height;
    result.argb.resize(size_t(m_width) * size_t(m_height));
    // Rows are tightly packed, so bytesPerLine is the width times four bytes; an empty picture
    // skips the pass.
    if (!result.argb.empty())
        recolorInto(colors, result.argb.data(), size_t(m_width) * sizeof(std::uint32_t));
    return result;
}

} // namespace tintara::picture
