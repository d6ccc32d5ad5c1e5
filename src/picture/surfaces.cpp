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

// Reads one 8-bit channel out of a packed pixel: shift 24 gives alpha, 16 red, 8 green and 0 blue,
// as the callers below use it.
int channel(std::uint32_t argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

// The color gradient: the largest Sobel magnitude of the three channels, in 256 levels.
std::vector<std::uint8_t> gradient(const Pixels &photo)
{
    // Reads off the picture's border are clamped to the nearest pixel, so the border repeats
    // itself and the frame of the photo never shows as an edge.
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
                // Horizontal Sobel: the right column minus the left, weighted 1, 2, 1. A step from
                // 0 to 100 in one channel across x gives gx = 400, gy = 0, and so level 100.
                const int gx = at(x + 1, y - 1, shift) + 2 * at(x + 1, y, shift)
                    + at(x + 1, y + 1, shift) - at(x - 1, y - 1, shift) - 2 * at(x - 1, y, shift)
                    - at(x - 1, y + 1, shift);
                const int gy = at(x - 1, y + 1, shift) + 2 * at(x, y + 1, shift)
                    + at(x + 1, y + 1, shift) - at(x - 1, y - 1, shift) - 2 * at(x, y - 1, shift)
                    - at(x + 1, y - 1, shift);
                // The L1 magnitude of the channel that changes most, so a change of hue at equal
                // brightness still counts as an edge.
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
    // Marks of another size than the photo, or an empty photo, give every pixel Keep (no pixels at
    // all when the photo is empty).
    if (marks.size() != count || count == 0)
        return std::vector<Mark>(count, Mark::Keep);
    const std::vector<std::uint8_t> level = gradient(photo);

    // A bucket queue: one first-in first-out list per gradient level.
    std::array<std::deque<std::uint32_t>, 256> queue;
    // The level being drained. push never files a pixel below it, so a pixel reached while level
    // 10 drains, with its own gradient at 3, goes into bucket 10 and is still taken in this pass
    // rather than into a bucket the loop has already left.
    int current = 0;
    const auto push
        = [&](size_t p) { queue[std::max<int>(level[p], current)].push_back(std::uint32_t(p)); };
    // Every drawn mark is copied into the labels as it is; these pixels are never queued or
    // relabelled.
    bool anyMark = false;
    for (size_t p = 0; p < count; ++p) {
        if (marks[p] != Mark::None) {
            labels[p] = marks[p];
            anyMark = true;
        }
    }
    if (!anyMark)
        return std::vector<Mark>(count, Mark::Keep);
    // Visits the 4-connected neighbours (left, right, up, down) of pixel p, leaving out those past
    // the picture's edge.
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
    // The floods start from every unlabelled pixel beside a mark, each filed at its own gradient
    // level.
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
    // Buckets are drained in rising order and a bucket may grow while it drains, since push files
    // at least at current; current never falls back, so every queued pixel is taken exactly once.
    for (current = 0; current < 256; ++current) {
        std::deque<std::uint32_t> &bucket = queue[size_t(current)];
        while (!bucket.empty()) {
            const size_t p = bucket.front();
            bucket.pop_front();
            // The label of the labelled neighbour on the lowest gradient: the flood it came from.
            Mark from = Mark::None;
            // Above every level, so the first labelled neighbour always wins the first comparison.
            int lowest = 256;
            // A pixel is only queued by a labelled neighbour, so at least one is found here. On
            // equal levels the first found wins, in the order left, right, up, down, because the
            // comparison is strict.
            neighbours(p, [&](size_t n) {
                if (labels[n] != Mark::None && level[n] < lowest) {
                    lowest = level[n];
                    from = labels[n];
                }
            });
            labels[p] = from;
            // Pixels are only queued from labelled ones, so the flood moves outward from what is
            // already decided; on a connected grid with at least one mark, every pixel ends up
            // labelled.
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

bool looksLikeAPhoto(const Pixels &marks)
{
    // More colors than this among the opaque pixels: strokes drawn with a soft brush and scaled
    // smoothly stay far below it.
    constexpr size_t MostStrokeColors = 2048;
    // Counts opaque pixels (alpha at least 128) and gathers the distinct RGB values among them;
    // seen holds one flag for each of the 2^24 colors.
    size_t opaque = 0;
    std::vector<std::uint32_t> colors;
    colors.reserve(MostStrokeColors + 1);
    std::vector<bool> seen(size_t(1) << 24, false);
    for (const std::uint32_t argb : marks.argb) {
        if ((argb >> 24) < 128)
            continue;
        ++opaque;
        const std::uint32_t rgb = argb & 0xFFFFFFU;
        if (!seen[rgb]) {
            seen[rgb] = true;
            colors.push_back(rgb);
        }
    }
    // Both must hold: more than half the pixels opaque and more than 2048 colors. An empty picture
    // gives 0 > 0, so false.
    return opaque * 2 > marks.argb.size() && colors.size() > MostStrokeColors;
}

bool ofAnotherShape(const Pixels &marks, int width, int height)
{
    if (marks.isEmpty() || width <= 0 || height <= 0)
        return false;
    // A 1000 x 760 marks picture against a 4000 x 3000 photo: 1.3158 / 1.3333 - 1 is about -0.013,
    // past 0.01, so true; 1000 x 750 gives exactly 0, so false.
    const double theirs = double(marks.width) / marks.height;
    const double ours = double(width) / height;
    return std::abs(theirs / ours - 1) > 0.01;
}

void keepStrokes(SurfaceWeights &weights, const std::vector<Mark> &marks)
{
    // Weights and marks of different sizes leave the weights as they are.
    if (marks.size() != weights.weights.size())
        return;
    for (size_t p = 0; p < marks.size(); ++p) {
        if (marks[p] == Mark::None)
            continue;
        weights.weights[p] = {0, 0, 0};
        // Only Top, Left and Right have a weight to set; any other mark, such as Keep, leaves all
        // three at 0, which keeps the pixel as photographed.
        if (size_t(marks[p]) < size_t(MarkedSurfaces))
            weights.weights[p][size_t(marks[p])] = 1;
    }
}

std::vector<Mark> marksFromPicture(const Pixels &marks, int width, int height)
{
    // A negative width or height gives an empty result, and the loops below then do nothing.
    std::vector<Mark> result(size_t(std::max(0, width)) * size_t(std::max(0, height)), Mark::None);
    if (marks.isEmpty())
        return result;
    for (int y = 0; y < height; ++y) {
        // Maps the center of each target row into the marks picture. For height 3000 from a marks
        // height of 750, y = 10 gives 10.5 * 750 / 3000 = 2.625, so row 2; the min keeps the index
        // inside.
        const int my = std::min(marks.height - 1, int((y + 0.5) * marks.height / height));
        for (int x = 0; x < width; ++x) {
            const int mx = std::min(marks.width - 1, int((x + 0.5) * marks.width / width));
            const std::uint32_t argb = marks.at(mx, my);
            // Pixels less than half opaque stay Mark::None.
            if ((argb >> 24) < 128)
                continue;
            // Each channel is split at 128. Red (200, 30, 30) marks Top; yellow (200, 200, 30) or
            // any other mix of channels falls through to Keep.
            const bool r = channel(argb, 16) >= 128;
            const bool g = channel(argb, 8) >= 128;
            const bool b = channel(argb, 0) >= 128;
            Mark mark = Mark::Keep;
            if (r && !g && !b)
                mark = Mark::Top;
            else if (!r && g && !b)
                mark = Mark::Left;
            else if (!r && !g && b)
                mark = Mark::Right;
            result[size_t(y) * size_t(width) + size_t(x)] = mark;
        }
    }
    return result;
}

namespace {

// boxMean into buffers the caller keeps: a photo's filters allocate nothing per pass, which on a
// megapixel saved most of the time (fresh pages are zeroed by the system at first touch).
void boxMeanInto(const std::vector<float> &values, std::vector<float> &result,
    std::vector<float> &rows, std::vector<double> &sums, int width, int height, int radius)
{
    // Two passes of running sums, rows then columns, each dividing by what lies inside.
    rows.resize(values.size());
    // Both passes take the size of values; width * height must match it.
    result.resize(values.size());
    for (int y = 0; y < height; ++y) {
        const float *in = values.data() + size_t(y) * size_t(width);
        float *out = rows.data() + size_t(y) * size_t(width);
        double sum = 0;
        // Primes the sum with the first radius values, so that adding in[x + radius] at x = 0
        // gives the window 0..radius. For width 10 and radius 2: x = 0 sums 0..2 over a span of 3,
        // and x = 3 has dropped in[0] and covers 1..5 over a span of 5.
        for (int x = 0; x < std::min(radius, width); ++x)
            sum += in[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width)
                sum += in[x + radius];
            if (x - radius - 1 >= 0)
                sum -= in[x - radius - 1];
            // The span counts only the pixels inside the image, so a border pixel averages fewer
            // values instead of taking in zeros. If radius reaches past the width, every x
            // averages the whole row.
            const int span = std::min(width - 1, x + radius) - std::max(0, x - radius) + 1;
            out[x] = float(sum / span);
        }
    }
    // Columns row by row, a running sum per column, so the pass reads memory in order.
    sums.assign(size_t(width), 0.0);
    const auto row = [&rows, width](int y) { return rows.data() + size_t(y) * size_t(width); };
    for (int y = 0; y < std::min(radius, height); ++y) {
        const float *in = row(y);
        for (int x = 0; x < width; ++x)
            sums[size_t(x)] += in[x];
    }
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) {
            const float *in = row(y + radius);
            for (int x = 0; x < width; ++x)
                sums[size_t(x)] += in[x];
        }
        if (y - radius - 1 >= 0) {
            const float *out = row(y - radius - 1);
            for (int x = 0; x < width; ++x)
                sums[size_t(x)] -= out[x];
        }
        // The same border rule as the rows: divide only by the rows inside the picture.
        const double span = std::min(height - 1, y + radius) - std::max(0, y - radius) + 1;
        float *target = result.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            target[x] = float(sums[size_t(x)] / span);
    }
}

} // namespace

// Fresh buffers on each call; the filters below call boxMeanInto with buffers they keep.
std::vector<float> boxMean(const std::vector<float> &values, int width, int height, int radius)
{
    std::vector<float> result;
    std::vector<float> rows;
    std::vector<double> sums;
    boxMeanInto(values, result, rows, sums, width, height, radius);
    return result;
}

SurfaceWeights SoftEdges::operator()(
    const Pixels &photo, const std::vector<Mark> &labels, int radius, double epsilon)
{
    const int w = photo.width;
    const int h = photo.height;
    const size_t count = size_t(w) * size_t(h);
    SurfaceWeights result;
    result.width = w;
    result.height = h;
    result.weights.assign(count, {0, 0, 0});
    // Labels of another size, or an empty photo, give all-zero weights at the photo's size.
    if (labels.size() != count || count == 0)
        return result;
    // resize keeps the capacity of the last call, so a photo of the same size allocates nothing.
    for (std::vector<float> *buffer :
        {&m_guide, &m_meanI, &m_meanII, &m_mask, &m_product, &m_meanP, &m_meanIP, &m_keep})
        buffer->resize(count);

    // The guide: luminance in 0..1, as the eye sees edges.
    for (size_t p = 0; p < count; ++p) {
        const std::uint32_t argb = photo.argb[p];
        m_guide[p] = float(
            color::relativeLuminance({channel(argb, 16), channel(argb, 8), channel(argb, 0)}));
        m_product[p] = m_guide[p] * m_guide[p];
    }
    boxMeanInto(m_guide, m_meanI, m_rows, m_sums, w, h, radius);
    boxMeanInto(m_product, m_meanII, m_rows, m_sums, w, h, radius);

    // q = mean(a) I + mean(b), with a = cov(I, p) / (var(I) + eps) and b = mean(p) - a mean(I),
    // for each of the four masks (Keep too, so that the weights can be made to add up). a and b
    // take the mask's and the product's place once their means are made.
    for (size_t s = 0; s < 4; ++s) {
        for (size_t p = 0; p < count; ++p) {
            // s runs over the Mark values 0 to 3, the last being the mask whose weight goes to
            // m_keep rather than into the result.
            m_mask[p] = size_t(labels[p]) == s ? 1.0F : 0.0F;
            m_product[p] = m_guide[p] * m_mask[p];
        }
        boxMeanInto(m_mask, m_meanP, m_rows, m_sums, w, h, radius);
        boxMeanInto(m_product, m_meanIP, m_rows, m_sums, w, h, radius);
        for (size_t p = 0; p < count; ++p) {
            // In a flat window the variance and covariance are both near 0, so epsilon makes a
            // about 0 and b the mask's mean: there the mask is simply blurred. Across a strong
            // edge a grows and q follows the luminance step instead.
            const float variance = m_meanII[p] - m_meanI[p] * m_meanI[p];
            const float covariance = m_meanIP[p] - m_meanI[p] * m_meanP[p];
            const float a = covariance / (variance + float(epsilon));
            // The box means of a and b then land in m_meanP and m_meanIP, which hold the final
            // coefficients for the next step.
            m_mask[p] = a;
            m_product[p] = m_meanP[p] - a * m_meanI[p];
        }
        boxMeanInto(m_mask, m_meanP, m_rows, m_sums, w, h, radius);
        boxMeanInto(m_product, m_meanIP, m_rows, m_sums, w, h, radius);
        for (size_t p = 0; p < count; ++p) {
            const float q = std::clamp(m_meanP[p] * m_guide[p] + m_meanIP[p], 0.0F, 1.0F);
            if (s < size_t(MarkedSurfaces))
                result.weights[p][s] = q;
            else
                m_keep[p] = q;
        }
    }
    // The weights are divided by a total that includes Keep's share, so the three left add to at
    // most 1. Top 0.6, Left 0.3, Right 0 and Keep 0.3 give a total of 1.2 and weights 0.5, 0.25,
    // 0, leaving 0.25 for Keep.
    for (size_t p = 0; p < count; ++p) {
        std::array<float, MarkedSurfaces> &weights = result.weights[p];
        const float total = weights[0] + weights[1] + weights[2] + m_keep[p];
        // All four clamped q are 0 here, so the pixel falls back on its label.
        if (total <= 0) {
            // Nothing claims it: it keeps its hard label.
            weights = {0, 0, 0};
            if (size_t(labels[p]) < size_t(MarkedSurfaces))
                weights[size_t(labels[p])] = 1;
            continue;
        }
        for (float &weight : weights)
            weight /= total;
    }
    return result;
}

SurfaceWeights feathered(
    const Pixels &photo, const std::vector<Mark> &labels, int radius, double epsilon)
{
    // A fresh SoftEdges, so its buffers live only for this call.
    SoftEdges softEdges;
    return softEdges(photo, labels, radius, epsilon);
}

namespace {

// Luminance in 0..1 by one lookup per channel: each channel's share of it in linear light.
struct LuminanceTables
{
    std::array<float, 256> red {}, green {}, blue {};
    LuminanceTables()
    {
        for (int i = 0; i < 256; ++i) {
            // The channel decoded to linear light, times the well-known Rec. 709 luminance
            // weights; these add to 1, so white maps to 1.
            const double linear = color::decode(i);
            red[size_t(i)] = float(0.2126 * linear);
            green[size_t(i)] = float(0.7152 * linear);
            blue[size_t(i)] = float(0.0722 * linear);
        }
    }
    float operator()(std::uint32_t argb) const
    {
        return red[(argb >> 16) & 0xFF] + green[(argb >> 8) & 0xFF] + blue[argb & 0xFF];
    }
};

// Built once on first use; C++ makes the initialisation of a function-local static thread-safe,
// and it is only read after that.
const LuminanceTables &luminanceTables()
{
    static const LuminanceTables tables;
    return tables;
}

// Where a pixel's center falls on the small copy: the two columns (or rows) read and the weight
// of the second.
using Between = SurfaceFinder::Scratch::Column;

// Maps a working pixel's center into small-copy coordinates, clamped to the range of pixel
// centers. With factor 4 and a small size of 3: position 5 gives 0.875 (columns 0 and 1, weight
// 0.875); position 0 clamps to 0, weight 0; position 11 clamps to 2 and reads column 2 twice.
Between between(int position, int factor, int smallSize)
{
    const double at
        = std::clamp((position + 0.5) / factor - 0.5, 0.0, double(std::max(0, smallSize - 1)));
    const int first = int(at);
    return {first, std::min(first + 1, smallSize - 1), float(at - first)};
}

} // namespace

SurfaceFinder::SurfaceFinder(const Pixels &photo, long long smallPixels)
{
    const size_t count = size_t(std::max(0, photo.width)) * size_t(std::max(0, photo.height));
    // An empty photo, or one whose pixels don't match its size, leaves a finder of size 0 x 0 with
    // factor 1 and nothing to read.
    if (photo.isEmpty() || photo.argb.size() != count)
        return;
    m_width = photo.width;
    m_height = photo.height;
    m_working = photo;
    // First guess at the factor: the square root of the ratio of pixel counts. For 4000 x 3000 and
    // 250,000: ratio 48, square root 6.93, so factor 7, giving 572 x 429 = 245,388 small pixels,
    // within the limit.
    const double ratio = double(count) / double(std::max(1LL, smallPixels));
    m_factor = std::max(1, int(std::ceil(std::sqrt(ratio))));
    const auto smallCount = [this](int factor) {
        return double((m_width + factor - 1) / factor) * double((m_height + factor - 1) / factor);
    };
    // The blocks are rounded up, which can push the count over the limit; each step of this loop
    // widens the blocks until it fits.
    while (smallCount(m_factor) > double(std::max(1LL, smallPixels)))
        ++m_factor;
    const int f = m_factor;
    // The block counts are rounded up, so the last column and row of blocks may be partial.
    const int sw = (m_width + f - 1) / f;
    const int sh = (m_height + f - 1) / f;
    m_small.width = sw;
    m_small.height = sh;
    m_small.argb.resize(size_t(sw) * size_t(sh));
    m_smallGuide.resize(m_small.argb.size());
    m_guide.resize(count);

    // Each block's mean, of the sRGB channels and of the luminance, row of blocks by row.
    const LuminanceTables &luminance = luminanceTables();
    // One set of sums per column of blocks, for the current row of blocks: alpha, red, green, blue
    // and luminance.
    std::vector<std::array<double, 5>> sums(static_cast<size_t>(sw));
    for (int by = 0; by < sh; ++by) {
        std::fill(sums.begin(), sums.end(), std::array<double, 5> {});
        const int y1 = std::min(m_height, (by + 1) * f);
        for (int y = by * f; y < y1; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const size_t p = size_t(y) * size_t(m_width) + size_t(x);
                const std::uint32_t argb = photo.argb[p];
                // The full-size guide is filled in the same pass that sums the blocks.
                m_guide[p] = luminance(argb);
                std::array<double, 5> &sum = sums[size_t(x / f)];
                sum[0] += channel(argb, 24);
                sum[1] += channel(argb, 16);
                sum[2] += channel(argb, 8);
                sum[3] += channel(argb, 0);
                sum[4] += m_guide[p];
            }
        }
        for (int bx = 0; bx < sw; ++bx) {
            // The number of pixels actually inside the block. For width 4000 and factor 7, the
            // last block starts at 3997 and holds 3 columns, so its mean is taken over 3 columns
            // rather than 7.
            const double inside
                = double(std::min(m_width, (bx + 1) * f) - bx * f) * double(y1 - by * f);
            const std::array<double, 5> &sum = sums[size_t(bx)];
            const auto mean
                = [&](int i) { return std::uint32_t(std::lround(sum[size_t(i)] / inside)); };
            const size_t q = size_t(by) * size_t(sw) + size_t(bx);
            m_small.argb[q] = mean(0) << 24 | mean(1) << 16 | mean(2) << 8 | mean(3);
            m_smallGuide[q] = float(sum[4] / inside);
        }
    }
}

std::vector<Mark> SurfaceFinder::smallMarks(const std::vector<Mark> &marks) const
{
    const size_t smallCount = m_small.argb.size();
    std::vector<Mark> result(smallCount, Mark::None);
    // Marks of another size, or an empty finder, give no marks at all.
    if (marks.size() != size_t(m_width) * size_t(m_height) || smallCount == 0)
        return result;
    std::vector<std::array<int, 4>> counts(smallCount);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Mark mark = marks[size_t(y) * size_t(m_width) + size_t(x)];
            if (mark != Mark::None)
                ++counts[size_t(y / m_factor) * size_t(m_small.width) + size_t(x / m_factor)]
                        [size_t(mark)];
        }
    }
    for (size_t q = 0; q < smallCount; ++q) {
        const std::array<int, 4> &count = counts[q];
        // max_element returns the first maximum, so a tie goes to the lower Mark. Unmarked pixels
        // aren't counted: a block of 49 pixels with 2 Right pixels becomes Right, and one with 3
        // Top and 3 Left becomes Top.
        const auto most = std::max_element(count.begin(), count.end());
        if (*most > 0)
            result[q] = Mark(most - count.begin());
    }
    return result;
}

std::vector<Mark> SurfaceFinder::flooded(const std::vector<Mark> &smallMarks) const
{
    // The watershed runs on the block means, so its gradient sees the small copy's edges.
    return watershed(m_small, smallMarks);
}

SurfaceWeights SurfaceFinder::weights(
    const std::vector<Mark> &smallLabels, int radius, double epsilon) const
{
    SurfaceWeights result;
    Scratch scratch;
    // A fresh Scratch per call; callers that repeat keep one and call weightsInto.
    weightsInto(smallLabels, result, scratch, radius, epsilon);
    return result;
}

void SurfaceFinder::weightsInto(const std::vector<Mark> &smallLabels, SurfaceWeights &result,
    Scratch &scratch, int radius, double epsilon) const
{
    result.width = m_width;
    result.height = m_height;
    // Soft edges of a filter, with no layers estimated along them.
    result.layerLuminance.clear();
    result.keptColor.clear();
    const int sw = m_small.width;
    const int sh = m_small.height;
    const size_t n = m_small.argb.size();
    // Labels of another size than the small copy give all-zero weights at the working size.
    if (smallLabels.size() != n || n == 0) {
        result.weights.assign(size_t(m_width) * size_t(m_height), {0, 0, 0});
        return;
    }
    result.weights.resize(size_t(m_width) * size_t(m_height));

    // The guided filter on the small copy, as SoftEdges computes it, up to the means of a and b.
    // Only Top, Left and Right are filtered: the four masks add up to 1 everywhere, so that
    // Keep's a and b are what the others leave (a adds up to 0, b to 1).
    const int r = m_factor == 1 ? radius : std::max(1, int(std::lround(double(radius) / m_factor)));
    Scratch &k = scratch;
    boxMeanInto(m_smallGuide, k.meanI, k.rows, k.sums, sw, sh, r);
    k.product.resize(n);
    for (size_t q = 0; q < n; ++q)
        k.product[q] = m_smallGuide[q] * m_smallGuide[q];
    boxMeanInto(k.product, k.meanII, k.rows, k.sums, sw, sh, r);
    k.mask.resize(n);
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        // Surface s keeps its mean of a in plane 2s and its mean of b in plane 2s + 1.
        std::vector<float> &meanA = k.planes[2 * s];
        std::vector<float> &meanB = k.planes[2 * s + 1];
        // An all-zero mask would give zero means, zero covariance and so a = b = 0 anyway; the
        // check only skips its four box passes.
        if (std::find(smallLabels.begin(), smallLabels.end(), Mark(s)) == smallLabels.end()) {
            // No pixel of it: a and b are 0 throughout.
            meanA.assign(n, 0.0F);
            meanB.assign(n, 0.0F);
            continue;
        }
        for (size_t q = 0; q < n; ++q) {
            k.mask[q] = size_t(smallLabels[q]) == s ? 1.0F : 0.0F;
            k.product[q] = m_smallGuide[q] * k.mask[q];
        }
        boxMeanInto(k.mask, k.meanP, k.rows, k.sums, sw, sh, r);
        boxMeanInto(k.product, k.meanIP, k.rows, k.sums, sw, sh, r);
        for (size_t q = 0; q < n; ++q) {
            const float variance = k.meanII[q] - k.meanI[q] * k.meanI[q];
            const float covariance = k.meanIP[q] - k.meanI[q] * k.meanP[q];
            const float a = covariance / (variance + float(epsilon));
            k.mask[q] = a;
            k.product[q] = k.meanP[q] - a * k.meanI[q];
        }
        boxMeanInto(k.mask, meanA, k.rows, k.sums, sw, sh, r);
        boxMeanInto(k.product, meanB, k.rows, k.sums, sw, sh, r);
    }

    // At the working size: the coefficients read bilinearly, applied to the pixel's own light.
    k.columns.resize(size_t(m_width));
    for (int x = 0; x < m_width; ++x)
        k.columns[size_t(x)] = between(x, m_factor, sw);
    constexpr size_t Planes = 2 * MarkedSurfaces;
    for (std::vector<float> &line : k.row)
        line.resize(size_t(sw));
    // Each row first blends the two rows of small-copy coefficients it falls between, once per
    // small column; each pixel then blends across two columns. Together these give the bilinear
    // read.
    for (int y = 0; y < m_height; ++y) {
        const Between along = between(y, m_factor, sh);
        for (size_t i = 0; i < Planes; ++i) {
            const float *above = k.planes[i].data() + size_t(along.first) * size_t(sw);
            const float *below = k.planes[i].data() + size_t(along.second) * size_t(sw);
            float *line = k.row[i].data();
            for (size_t q = 0; q < size_t(sw); ++q)
                line[q] = above[q] + along.weight * (below[q] - above[q]);
        }
        const float *light = m_guide.data() + size_t(y) * size_t(m_width);
        std::array<float, MarkedSurfaces> *out
            = result.weights.data() + size_t(y) * size_t(m_width);
        for (int x = 0; x < m_width; ++x) {
            const Between across = k.columns[size_t(x)];
            std::array<float, MarkedSurfaces> q {};
            float painted = 0;
            for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
                const float *a = k.row[2 * s].data();
                const float *b = k.row[2 * s + 1].data();
                const float meanA
                    = a[across.first] + across.weight * (a[across.second] - a[across.first]);
                const float meanB
                    = b[across.first] + across.weight * (b[across.second] - b[across.first]);
                // The coefficients come from the small copy, but they multiply this pixel's own
                // luminance, so a surface's edge follows the working copy's edges.
                const float unclamped = meanA * light[x] + meanB;
                // The sum is taken before clamping, because Keep's share is what the three
                // unclamped values leave of 1.
                painted += unclamped;
                q[s] = std::clamp(unclamped, 0.0F, 1.0F);
            }
            const float keep = std::clamp(1 - painted, 0.0F, 1.0F);
            // Unclamped 0.8, 0.4 and -0.1: painted is 1.1, q is 0.8, 0.4, 0 and keep is 0, so the
            // total of 1.2 gives weights 0.667, 0.333 and 0.
            const float total = q[0] + q[1] + q[2] + keep;
            std::array<float, MarkedSurfaces> &weights = out[x];
            if (total <= 0) {
                // Nothing claims it: it keeps its block's hard label.
                weights = {0, 0, 0};
                // The label of the block this working pixel lies in, found by dividing its
                // coordinates by the factor.
                const Mark label
                    = smallLabels[size_t(y / m_factor) * size_t(sw) + size_t(x / m_factor)];
                if (size_t(label) < size_t(MarkedSurfaces))
                    weights[size_t(label)] = 1;
                continue;
            }
            for (size_t s = 0; s < size_t(MarkedSurfaces); ++s)
                weights[s] = q[s] / total;
        }
    }
}

} // namespace tintara::picture
