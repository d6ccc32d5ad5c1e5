// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/surfaces.h"

#include "color/colorimetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace tintara::picture {

namespace {

int channel(std::uint32_t argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

// The color gradient: the largest Sobel magnitude of the three channels, in 256 levels.
std::vector<std::uint8_t> gradient(const Pixels &photo)
{
    const int w = photo.width;
    const int h = photo.height;
    std::vector<std::uint8_t> levels(size_t(w) * size_t(h));
    const auto at = [&](int x, int y, int shift) {
        return channel(photo.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)), shift);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int strongest = 0;
            for (int shift : {16, 8, 0}) {
                const int gx = at(x + 1, y - 1, shift) + 2 * at(x + 1, y, shift)
                    + at(x + 1, y + 1, shift) - at(x - 1, y - 1, shift) - 2 * at(x - 1, y, shift)
                    - at(x - 1, y + 1, shift);
                const int gy = at(x - 1, y + 1, shift) + 2 * at(x, y + 1, shift)
                    + at(x + 1, y + 1, shift) - at(x - 1, y - 1, shift) - 2 * at(x, y - 1, shift)
                    - at(x + 1, y - 1, shift);
                strongest = std::max(strongest, std::abs(gx) + std::abs(gy));
            }
            // |gx| + |gy| of 8-bit channels reaches 2040; a quarter of it keeps the edges that
            // matter apart in 256 levels.
            levels[size_t(y) * size_t(w) + size_t(x)] = std::uint8_t(std::min(255, strongest / 4));
        }
    }
    return levels;
}

} // namespace

std::vector<Mark> watershed(const Pixels &photo, const std::vector<Mark> &marks)
{
    const int w = photo.width;
    const int h = photo.height;
    const size_t count = size_t(w) * size_t(h);
    std::vector<Mark> labels(count, Mark::None);
    if (marks.size() != count || count == 0)
        return std::vector<Mark>(count, Mark::Keep);
    const std::vector<std::uint8_t> level = gradient(photo);

    // A bucket queue: one first-in first-out list per gradient level.
    std::array<std::deque<std::uint32_t>, 256> queue;
    int current = 0;
    const auto push
        = [&](size_t p) { queue[std::max<int>(level[p], current)].push_back(std::uint32_t(p)); };
    bool anyMark = false;
    for (size_t p = 0; p < count; ++p) {
        if (marks[p] != Mark::None) {
            labels[p] = marks[p];
            anyMark = true;
        }
    }
    if (!anyMark)
        return std::vector<Mark>(count, Mark::Keep);
    const auto neighbours = [w, h](size_t p, auto &&visit) {
        const int x = int(p % size_t(w));
        const int y = int(p / size_t(w));
        if (x > 0)
            visit(p - 1);
        if (x + 1 < w)
            visit(p + 1);
        if (y > 0)
            visit(p - size_t(w));
        if (y + 1 < h)
            visit(p + size_t(w));
    };
    // Queued once: a pixel is labelled by whichever flood takes it from the queue first.
    std::vector<bool> queued(count, false);
    for (size_t p = 0; p < count; ++p) {
        if (labels[p] == Mark::None)
            continue;
        neighbours(p, [&](size_t n) {
            if (labels[n] == Mark::None && !queued[n]) {
                queued[n] = true;
                push(n);
            }
        });
    }
    for (current = 0; current < 256; ++current) {
        std::deque<std::uint32_t> &bucket = queue[size_t(current)];
        while (!bucket.empty()) {
            const size_t p = bucket.front();
            bucket.pop_front();
            // The label of the labelled neighbour on the lowest gradient: the flood it came from.
            Mark from = Mark::None;
            int lowest = 256;
            neighbours(p, [&](size_t n) {
                if (labels[n] != Mark::None && level[n] < lowest) {
                    lowest = level[n];
                    from = labels[n];
                }
            });
            labels[p] = from;
            neighbours(p, [&](size_t n) {
                if (labels[n] == Mark::None && !queued[n]) {
                    queued[n] = true;
                    push(n);
                }
            });
        }
    }
    return labels;
}

std::vector<float> boxMean(const std::vector<float> &values, int width, int height, int radius)
{
    // Two passes of running sums, rows then columns, each dividing by what lies inside.
    std::vector<float> rows(values.size());
    for (int y = 0; y < height; ++y) {
        const float *in = values.data() + size_t(y) * size_t(width);
        float *out = rows.data() + size_t(y) * size_t(width);
        double sum = 0;
        for (int x = 0; x < std::min(radius, width); ++x)
            sum += in[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width)
                sum += in[x + radius];
            if (x - radius - 1 >= 0)
                sum -= in[x - radius - 1];
            const int span = std::min(width - 1, x + radius) - std::max(0, x - radius) + 1;
            out[x] = float(sum / span);
        }
    }
    std::vector<float> result(values.size());
    for (int x = 0; x < width; ++x) {
        double sum = 0;
        for (int y = 0; y < std::min(radius, height); ++y)
            sum += rows[size_t(y) * size_t(width) + size_t(x)];
        for (int y = 0; y < height; ++y) {
            if (y + radius < height)
                sum += rows[size_t(y + radius) * size_t(width) + size_t(x)];
            if (y - radius - 1 >= 0)
                sum -= rows[size_t(y - radius - 1) * size_t(width) + size_t(x)];
            const int span = std::min(height - 1, y + radius) - std::max(0, y - radius) + 1;
            result[size_t(y) * size_t(width) + size_t(x)] = float(sum / span);
        }
    }
    return result;
}

SurfaceWeights feathered(
    const Pixels &photo, const std::vector<Mark> &labels, int radius, double epsilon)
{
    const int w = photo.width;
    const int h = photo.height;
    const size_t count = size_t(w) * size_t(h);
    SurfaceWeights result;
    result.width = w;
    result.height = h;
    result.weights.assign(count, {0, 0, 0});
    if (labels.size() != count || count == 0)
        return result;

    // The guide: luminance in 0..1, as the eye sees edges.
    std::vector<float> guide(count);
    for (size_t p = 0; p < count; ++p) {
        const std::uint32_t argb = photo.argb[p];
        guide[p] = float(
            color::relativeLuminance({channel(argb, 16), channel(argb, 8), channel(argb, 0)}));
    }
    std::vector<float> guideSquared(count);
    for (size_t p = 0; p < count; ++p)
        guideSquared[p] = guide[p] * guide[p];
    const std::vector<float> meanI = boxMean(guide, w, h, radius);
    const std::vector<float> meanII = boxMean(guideSquared, w, h, radius);

    // q = mean(a) I + mean(b), with a = cov(I, p) / (var(I) + eps) and b = mean(p) - a mean(I),
    // for each of the four masks (Keep too, so that the weights can be made to add up).
    std::array<std::vector<float>, 4> soft;
    std::vector<float> mask(count);
    std::vector<float> product(count);
    for (size_t s = 0; s < 4; ++s) {
        for (size_t p = 0; p < count; ++p) {
            mask[p] = size_t(labels[p]) == s ? 1.0F : 0.0F;
            product[p] = guide[p] * mask[p];
        }
        const std::vector<float> meanP = boxMean(mask, w, h, radius);
        const std::vector<float> meanIP = boxMean(product, w, h, radius);
        std::vector<float> a(count);
        std::vector<float> b(count);
        for (size_t p = 0; p < count; ++p) {
            const float variance = meanII[p] - meanI[p] * meanI[p];
            const float covariance = meanIP[p] - meanI[p] * meanP[p];
            a[p] = covariance / (variance + float(epsilon));
            b[p] = meanP[p] - a[p] * meanI[p];
        }
        const std::vector<float> meanA = boxMean(a, w, h, radius);
        const std::vector<float> meanB = boxMean(b, w, h, radius);
        soft[s].resize(count);
        for (size_t p = 0; p < count; ++p)
            soft[s][p] = std::clamp(meanA[p] * guide[p] + meanB[p], 0.0F, 1.0F);
    }
    for (size_t p = 0; p < count; ++p) {
        const float total = soft[0][p] + soft[1][p] + soft[2][p] + soft[3][p];
        if (total <= 0) {
            // Nothing claims it: it keeps its hard label.
            if (size_t(labels[p]) < size_t(MarkedSurfaces))
                result.weights[p][size_t(labels[p])] = 1;
            continue;
        }
        for (size_t s = 0; s < size_t(MarkedSurfaces); ++s)
            result.weights[p][s] = soft[s][p] / total;
    }
    return result;
}

} // namespace tintara::picture
