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
constexpr double HighlightPercentile = 0.99;

struct Linear
{
    std::array<float, 256> table {};
    Linear()
    {
        for (int i = 0; i < 256; ++i)
            table[size_t(i)] = float(color::decode(i));
    }
};

const Linear &linear()
{
    static const Linear table;
    return table;
}

float luminance(const std::array<float, 3> &rgb)
{
    return 0.2126F * rgb[0] + 0.7152F * rgb[1] + 0.0722F * rgb[2];
}

// The value below which the given part of the values lies (nearest rank).
double percentile(std::vector<float> values, double part)
{
    if (values.empty())
        return 0;
    const size_t rank = std::min(values.size() - 1, size_t(part * double(values.size())));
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
        const auto surface = size_t(labels[p]);
        if (surface < size_t(MarkedSurfaces))
            weights.weights[p][surface] = 1;
    }
    return weights;
}

Recoloring::Recoloring(const Pixels &photo, const SurfaceWeights &weights)
    : m_width(photo.width)
    , m_height(photo.height)
{
    const size_t count = photo.argb.size();
    if (weights.weights.size() != count)
        return;
    const Linear &decode = linear();
    std::vector<std::array<float, 3>> rgb(count);
    std::vector<float> y(count);
    m_alpha.resize(count);
    for (size_t p = 0; p < count; ++p) {
        const std::uint32_t argb = photo.argb[p];
        rgb[p] = {decode.table[(argb >> 16) & 0xFF], decode.table[(argb >> 8) & 0xFF],
            decode.table[argb & 0xFF]};
        y[p] = luminance(rgb[p]);
        m_alpha[p] = std::uint8_t(argb >> 24);
    }

    // Each surface's reference light and the ceiling of its shading.
    std::array<float, MarkedSurfaces> ceiling {};
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        std::vector<float> members;
        double total = 0;
        for (size_t p = 0; p < count; ++p) {
            total += weights.weights[p][s];
            if (weights.weights[p][s] >= MemberWeight)
                members.push_back(y[p]);
        }
        m_shares[s] = count ? total / double(count) : 0;
        m_reference[s] = percentile(members, 0.5);
        ceiling[s] = m_reference[s] > 0
            ? float(percentile(std::move(members), HighlightPercentile) / m_reference[s])
            : 0;
    }

    m_paint.resize(count);
    m_kept.resize(count);
    for (size_t p = 0; p < count; ++p) {
        float painted = 0;
        for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
            const float w = weights.weights[p][s];
            painted += w;
            const float shading
                = m_reference[s] > 0 ? std::min(float(y[p] / m_reference[s]), ceiling[s]) : 0;
            m_paint[p][s] = w * shading;
        }
        const float kept = std::clamp(1 - painted, 0.0F, 1.0F);
        m_kept[p] = {kept * rgb[p][0], kept * rgb[p][1], kept * rgb[p][2]};
    }
}

void Recoloring::recolorInto(const std::array<color::Rgb, MarkedSurfaces> &colors,
    std::uint32_t *rows, std::size_t bytesPerLine) const
{
    std::array<std::array<float, 3>, MarkedSurfaces> target {};
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        const color::Vector3 t = color::toLinear(colors[s]);
        target[s] = {float(t[0]), float(t[1]), float(t[2])};
    }
    for (int yRow = 0; yRow < m_height; ++yRow) {
        auto *line = reinterpret_cast<std::uint32_t *>(
            reinterpret_cast<unsigned char *>(rows) + size_t(yRow) * bytesPerLine);
        for (int x = 0; x < m_width; ++x) {
            const size_t p = size_t(yRow) * size_t(m_width) + size_t(x);
            const std::array<float, MarkedSurfaces> &paint = m_paint[p];
            std::array<int, 3> out {};
            for (size_t c = 0; c < 3; ++c) {
                const float value = paint[0] * target[0][c] + paint[1] * target[1][c]
                    + paint[2] * target[2][c] + m_kept[p][c];
                out[c] = color::encodeByTable(value);
            }
            line[x] = std::uint32_t(m_alpha[p]) << 24 | std::uint32_t(out[0]) << 16
                | std::uint32_t(out[1]) << 8 | std::uint32_t(out[2]);
        }
    }
}

Pixels Recoloring::recolored(const std::array<color::Rgb, MarkedSurfaces> &colors) const
{
    Pixels result;
    result.width = m_width;
    result.height = m_height;
    result.argb.resize(size_t(m_width) * size_t(m_height));
    if (!result.argb.empty())
        recolorInto(colors, result.argb.data(), size_t(m_width) * sizeof(std::uint32_t));
    return result;
}

} // namespace tintara::picture
