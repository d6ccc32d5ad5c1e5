// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/segmenting.h"

#include "color/colorimetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include <QCoreApplication>

namespace tintara::picture {

namespace {

// A clear edge, which a stroke does not reach over: a color gradient of the smoothed small copy
// this steep, in Oklab hundredths (about one CIELAB unit each) per pixel, as a step of about
// seven units between two flat surfaces gives. The grain of a noisy photo stays well below it.
constexpr float ClearEdge = 3.5F;
// How wide an edge is, in pixels of the small copy, on either side of what a stroke reaches.
constexpr int EdgeWidth = 2;
// Gradients below this, per pixel of the smoothed photo, are grain and shading, not edges: low
// enough that white trim on a white wall has one along the edges of the surfaces, where the
// smoothing takes JPEG's blocks and a way is a few pixels long.
constexpr float Grain = 0.5F;
// What a step costs beyond its gradient: ties in a flat region go to the nearer seed.
constexpr float StepCost = 0.002F;
// Around an edge of the small copy, the band in which the working copy's own edges are followed:
// two blocks on either side, so that trim a block or two wide is found again in full.
constexpr int BandBlocks = 2;
// The window over which each surface's own color beside an edge is estimated, and the least
// difference of two surfaces' colors (squared, linear light) that a pixel's mix is read from.
constexpr int LayerRadius = 3;
constexpr float LeastLayerDifference = 4e-4F;

bool isCancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

std::array<float, 3> oklabOf(std::uint32_t argb)
{
    const color::Oklab lab
        = color::toOklab({int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)});
    return {float(lab.l * 100), float(lab.a * 100), float(lab.b * 100)};
}

template <typename Visit> void forNeighbours(size_t p, int w, int h, Visit &&visit)
{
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
}

// The photo smoothed by the smallest Gaussian (binomial 1 2 1 along rows and columns), so that
// grain, JPEG blocks and a converted profile's noise make no edges of their own, while a rail two
// pixels high stays.
Pixels smoothed(const Pixels &photo)
{
    const int w = photo.width;
    const int h = photo.height;
    constexpr std::array<int, 3> taps = {1, 2, 1};
    std::vector<std::array<std::uint16_t, 3>> rows(photo.argb.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::array<int, 3> sum {};
            for (int i = -1; i <= 1; ++i) {
                const std::uint32_t argb = photo.at(std::clamp(x + i, 0, w - 1), y);
                for (int c = 0; c < 3; ++c)
                    sum[size_t(c)] += taps[size_t(i + 1)] * int(argb >> (16 - 8 * c) & 0xFF);
            }
            rows[size_t(y) * size_t(w) + size_t(x)]
                = {std::uint16_t(sum[0]), std::uint16_t(sum[1]), std::uint16_t(sum[2])};
        }
    }
    Pixels result {w, h, std::vector<std::uint32_t>(photo.argb.size())};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::array<int, 3> sum {};
            for (int i = -1; i <= 1; ++i) {
                const auto &row = rows[size_t(std::clamp(y + i, 0, h - 1)) * size_t(w) + size_t(x)];
                for (size_t c = 0; c < 3; ++c)
                    sum[c] += taps[size_t(i + 1)] * row[c];
            }
            result.argb[size_t(y) * size_t(w) + size_t(x)] = 0xFF000000U
                | std::uint32_t((sum[0] + 8) / 16) << 16 | std::uint32_t((sum[1] + 8) / 16) << 8
                | std::uint32_t((sum[2] + 8) / 16);
        }
    }
    return result;
}

// What entering each pixel costs a way along the photo: its color gradient (Sobel, in Oklab
// hundredths per pixel) above the grain, and a little for the step, so that in a flat region the
// nearer seed wins. A pixel's own gradient, not the difference along the way: a way that follows a
// slanted edge, a little deeper into it at each step, climbs it all the same.
std::vector<float> entryCosts(const Pixels &photo, float grain)
{
    const int w = photo.width;
    const int h = photo.height;
    std::vector<std::array<float, 3>> lab(photo.argb.size());
    for (size_t p = 0; p < lab.size(); ++p)
        lab[p] = oklabOf(photo.argb[p]);
    std::vector<float> cost(lab.size(), StepCost);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto at = [&](int dx, int dy) -> const std::array<float, 3> & {
                return lab[size_t(std::clamp(y + dy, 0, h - 1)) * size_t(w)
                    + size_t(std::clamp(x + dx, 0, w - 1))];
            };
            float squared = 0;
            for (size_t c = 0; c < 3; ++c) {
                const float gx = (at(1, -1)[c] + 2 * at(1, 0)[c] + at(1, 1)[c] - at(-1, -1)[c]
                                     - 2 * at(-1, 0)[c] - at(-1, 1)[c])
                    / 8;
                const float gy = (at(-1, 1)[c] + 2 * at(0, 1)[c] + at(1, 1)[c] - at(-1, -1)[c]
                                     - 2 * at(0, -1)[c] - at(1, -1)[c])
                    / 8;
                squared += gx * gx + gy * gy;
            }
            cost[size_t(y) * size_t(w) + size_t(x)] += std::max(0.0F, std::sqrt(squared) - grain);
        }
    }
    return cost;
}

// Each open pixel takes the label of the seed nearest to it along the entry costs (Dijkstra from
// the seeds in heap, whose reached distance is 0); only open pixels are entered.
using Heap = std::vector<std::pair<float, std::uint32_t>>;
void spread(const std::vector<float> &cost, int w, int h, Heap &heap, std::vector<float> &reached,
    const std::vector<bool> &open, std::vector<Mark> &labels)
{
    std::make_heap(heap.begin(), heap.end(), std::greater<> {});
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<> {});
        // Named apart from the pair: clang before 16 lets no lambda capture a structured binding.
        const float d = heap.back().first;
        const std::uint32_t p = heap.back().second;
        heap.pop_back();
        if (d > reached[p])
            continue;
        forNeighbours(p, w, h, [&](size_t q) {
            if (!open[q])
                return;
            const float through = d + cost[q];
            if (through < reached[q]) {
                reached[q] = through;
                labels[q] = labels[p];
                heap.push_back({through, std::uint32_t(q)});
                std::push_heap(heap.begin(), heap.end(), std::greater<> {});
            }
        });
    }
}

// The pixels of the small copy that no stroke reaches without crossing a clear edge: what no
// stroke decides, kept rather than claimed by a stroke beyond an edge. A stroke reaches through
// any number of faint edges (the planks of a floor, a wall's texture), never over a clear one,
// and the edge itself is decided with what it bounds. A pixel some stroke does reach keeps the
// surface its colors gave it (a back wall seen again beyond a dark rail is the back wall's,
// though its stroke is on the other side of the rail).
std::vector<bool> undecidedOf(
    const Pixels &small, const std::vector<Mark> &marks, const std::atomic<bool> *cancel)
{
    const int w = small.width;
    const int h = small.height;
    const std::vector<float> gradient = entryCosts(smoothed(small), 0);
    std::vector<bool> reached(marks.size(), false);
    std::vector<std::uint32_t> queue;
    for (size_t p = 0; p < marks.size(); ++p) {
        if (marks[p] != Mark::None) {
            reached[p] = true;
            queue.push_back(std::uint32_t(p));
        }
    }
    for (size_t next = 0; next < queue.size() && !isCancelled(cancel); ++next) {
        forNeighbours(queue[next], w, h, [&](size_t q) {
            if (!reached[q] && gradient[q] <= ClearEdge) {
                reached[q] = true;
                queue.push_back(std::uint32_t(q));
            }
        });
    }
    // The edges around what was reached belong with it.
    std::vector<bool> undecided(marks.size(), true);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!reached[size_t(y) * size_t(w) + size_t(x)])
                continue;
            for (int dy = -EdgeWidth; dy <= EdgeWidth; ++dy)
                for (int dx = -EdgeWidth; dx <= EdgeWidth; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h)
                        undecided[size_t(y + dy) * size_t(w) + size_t(x + dx)] = false;
        }
    }
    return undecided;
}

// The small copy's labels at the working size: inside, each block takes its label; in a band
// along the small copy's edges, and around strokes its labels missed (a rail thinner than a
// block), the working copy's own edges decide, each pixel going to the label nearest along them.
// Every stroked pixel keeps its stroke.
std::vector<Mark> settledAtWorkingSize(
    const SurfaceFinder &finder, const std::vector<Mark> &small, const std::vector<Mark> &marks)
{
    const int w = finder.width();
    const int h = finder.height();
    const int f = finder.factor();
    const int sw = finder.small().width;
    const int sh = finder.small().height;
    const auto block = [&](int x, int y) {
        return size_t(std::min(y / f, sh - 1)) * size_t(sw) + size_t(std::min(x / f, sw - 1));
    };
    // Blocks along an edge of the small copy, and those a stroke disagrees with.
    std::vector<bool> openBlock(small.size(), false);
    const auto openAround = [&](int bx, int by) {
        for (int dy = -BandBlocks; dy <= BandBlocks; ++dy)
            for (int dx = -BandBlocks; dx <= BandBlocks; ++dx)
                if (bx + dx >= 0 && by + dy >= 0 && bx + dx < sw && by + dy < sh)
                    openBlock[size_t(by + dy) * size_t(sw) + size_t(bx + dx)] = true;
    };
    for (int by = 0; by < sh; ++by) {
        for (int bx = 0; bx < sw; ++bx) {
            const Mark here = small[size_t(by) * size_t(sw) + size_t(bx)];
            if ((bx + 1 < sw && small[size_t(by) * size_t(sw) + size_t(bx + 1)] != here)
                || (by + 1 < sh && small[size_t(by + 1) * size_t(sw) + size_t(bx)] != here)) {
                openAround(bx, by);
                openAround(std::min(bx + 1, sw - 1), std::min(by + 1, sh - 1));
            }
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const Mark mark = marks[size_t(y) * size_t(w) + size_t(x)];
                mark != Mark::None && mark != small[block(x, y)])
                openAround(std::min(x / f, sw - 1), std::min(y / f, sh - 1));
    const size_t count = size_t(w) * size_t(h);
    std::vector<Mark> labels(count);
    std::vector<bool> open(count);
    std::vector<float> reached(count, std::numeric_limits<float>::infinity());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t p = size_t(y) * size_t(w) + size_t(x);
            open[p] = openBlock[block(x, y)] && marks[p] == Mark::None;
            labels[p] = marks[p] != Mark::None ? marks[p]
                : open[p]                      ? Mark::None
                                               : small[block(x, y)];
        }
    }
    // The ways start from the labelled pixels beside the band.
    Heap heap;
    for (size_t p = 0; p < count; ++p) {
        if (open[p])
            continue;
        reached[p] = 0;
        bool border = false;
        forNeighbours(p, w, h, [&](size_t q) { border = border || open[q]; });
        if (border)
            heap.push_back({0.0F, std::uint32_t(p)});
    }
    spread(entryCosts(smoothed(finder.working()), Grain), w, h, heap, reached, open, labels);
    for (size_t p = 0; p < count; ++p)
        if (labels[p] == Mark::None)
            labels[p] = small[block(int(p % size_t(w)), int(p / size_t(w)))];
    return labels;
}

// Soft only where two surfaces meet: a pixel beside an edge mixes its own surface and the one
// across (the most frequent other label near it). Each one's own color there is the mean of the
// pixels of that surface around it that are not beside an edge themselves; the pixel's share of
// its own surface (alpha) is where its color falls on the line between the two. Inside a surface
// its weight is 1, and so is a stroked pixel's.
SurfaceWeights matted(
    const Pixels &photo, const std::vector<Mark> &labels, const std::vector<Mark> &marks)
{
    const int w = photo.width;
    const int h = photo.height;
    const size_t count = labels.size();
    SurfaceWeights result = hardWeights(w, h, labels);
    std::vector<std::array<float, 3>> linear(count);
    for (size_t p = 0; p < count; ++p) {
        const std::uint32_t argb = photo.argb[p];
        linear[p] = {float(color::decode(int(argb >> 16 & 0xFF))),
            float(color::decode(int(argb >> 8 & 0xFF))), float(color::decode(int(argb & 0xFF)))};
    }
    // Beside an edge: a 4-neighbour of another surface; near one: within a pixel of that.
    std::vector<std::uint8_t> edge(count, 0);
    for (size_t p = 0; p < count; ++p)
        forNeighbours(p, w, h, [&](size_t q) {
            if (labels[q] != labels[p])
                edge[p] = 2;
        });
    for (size_t p = 0; p < count; ++p) {
        if (edge[p] != 2)
            continue;
        forNeighbours(p, w, h, [&](size_t q) {
            if (edge[q] == 0)
                edge[q] = 1;
        });
    }
    const auto luminance = [](const std::array<float, 3> &rgb) {
        return 0.2126F * rgb[0] + 0.7152F * rgb[1] + 0.0722F * rgb[2];
    };
    result.layerLuminance.assign(count, {-1, -1, -1});
    result.keptColor.assign(count, {-1, -1, -1});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t p = size_t(y) * size_t(w) + size_t(x);
            // A stroked pixel is its stroke's alone.
            if (edge[p] == 0 || marks[p] != Mark::None)
                continue;
            // The colors of the surfaces around, from their pixels away from any edge.
            std::array<std::array<double, 3>, 4> sum {};
            std::array<int, 4> inside {};
            std::array<int, 4> near {};
            for (int dy = -LayerRadius; dy <= LayerRadius; ++dy) {
                for (int dx = -LayerRadius; dx <= LayerRadius; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const size_t q = size_t(ny) * size_t(w) + size_t(nx);
                    const auto s = size_t(labels[q]);
                    if (s >= 4)
                        continue;
                    ++near[s];
                    if (edge[q] != 0)
                        continue;
                    ++inside[s];
                    for (size_t c = 0; c < 3; ++c)
                        sum[s][c] += linear[q][c];
                }
            }
            const auto own = size_t(labels[p]);
            if (own >= 4 || inside[own] == 0)
                continue;
            size_t other = own;
            for (size_t s = 0; s < 4; ++s)
                if (s != own && inside[s] > 0 && (other == own || near[s] > near[other]))
                    other = s;
            if (other == own)
                continue;
            std::array<float, 3> mine {}, theirs {};
            for (size_t c = 0; c < 3; ++c) {
                mine[c] = float(sum[own][c] / inside[own]);
                theirs[c] = float(sum[other][c] / inside[other]);
            }
            float along = 0;
            float length = 0;
            for (size_t c = 0; c < 3; ++c) {
                along += (linear[p][c] - theirs[c]) * (mine[c] - theirs[c]);
                length += (mine[c] - theirs[c]) * (mine[c] - theirs[c]);
            }
            // Two surfaces of nearly one color: whichever it is, it looks the same.
            if (length < LeastLayerDifference)
                continue;
            const float alpha = std::clamp(along / length, 0.0F, 1.0F);
            auto &weights = result.weights[p];
            weights = {0, 0, 0};
            auto &layers = result.layerLuminance[p];
            for (const auto &[surface, share, color] :
                {std::tuple {own, alpha, mine}, std::tuple {other, 1 - alpha, theirs}}) {
                if (surface < size_t(MarkedSurfaces)) {
                    weights[surface] = share;
                    layers[surface] = luminance(color);
                } else {
                    result.keptColor[p] = color;
                }
            }
        }
    }
    return result;
}

} // namespace

RoomSurfaces roomSurfaces(
    const SurfaceFinder &finder, const std::vector<Mark> &marks, const std::atomic<bool> *cancel)
{
    RoomSurfaces result;
    const size_t count = size_t(finder.width()) * size_t(finder.height());
    if (count == 0 || marks.size() != count) {
        result.error = QCoreApplication::translate(
            "tintara::Picture", "The surfaces could not be refined: the photo has no pixels.");
        return result;
    }
    // On the small copy: the live flood, then each surface by its colors.
    const std::vector<Mark> smallMarks = finder.smallMarks(marks);
    const std::vector<Mark> live = finder.flooded(smallMarks);
    Refinement refined = refinedSurfaces(finder.small(), smallMarks, live, cancel);
    result.outcome = refined.outcome;
    result.error = refined.error;
    if (refined.outcome != Refinement::Outcome::Done)
        return result;
    // What no stroke reaches clearly stays as photographed, rather than going to a far stroke.
    const std::vector<bool> smallUndecided = undecidedOf(finder.small(), smallMarks, cancel);
    for (size_t q = 0; q < refined.labels.size(); ++q)
        if (smallUndecided[q])
            refined.labels[q] = Mark::Keep;
    if (isCancelled(cancel)) {
        result.outcome = Refinement::Outcome::Cancelled;
        return result;
    }
    // At the working size, along the working copy's own edges, every stroke law.
    result.labels = settledAtWorkingSize(finder, refined.labels, marks);
    const int f = finder.factor();
    const int sw = finder.small().width;
    result.undecided.assign(count, false);
    for (int y = 0; y < finder.height(); ++y) {
        for (int x = 0; x < finder.width(); ++x) {
            const size_t p = size_t(y) * size_t(finder.width()) + size_t(x);
            result.undecided[p] = result.labels[p] == Mark::Keep && marks[p] == Mark::None
                && smallUndecided[size_t(y / f) * size_t(sw) + size_t(x / f)];
        }
    }
    if (isCancelled(cancel)) {
        result.outcome = Refinement::Outcome::Cancelled;
        return result;
    }
    result.weights = matted(finder.working(), result.labels, marks);
    return result;
}

} // namespace tintara::picture
