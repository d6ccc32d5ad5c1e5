// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/refining.h"

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace tintara::picture {

namespace {

using GrabCut = int (*)(const std::uint32_t *argb, int width, int height, int stride,
    std::uint8_t *labels, const std::uint32_t *samples, const std::uint8_t *sides, int count,
    int iterations, int (*cancelled)(void *), void *context);

// GrabCut's labels.
enum : std::uint8_t {
    Background = 0,
    Foreground = 1,
    ProbablyBackground = 2,
    ProbablyForeground = 3
};

// The k-means that first splits each side into five colors needs as many pixels.
constexpr int LeastPixels = 5;
// The most samples each side's colors are first learnt from: the k-means that splits them
// costs by their number, and a few ten thousand of them say what colors a surface has.
constexpr size_t MostSamples = 20000;

struct Module
{
    GrabCut grabCut = nullptr;
    QString error;
};

// Loaded once, at the first refinement, and kept, as the program's other modules are; the first
// call may come from a worker thread, which a function's static makes safe.
const Module &segmentationModule()
{
    static const Module *module = [] {
        auto *loaded = new Module;
        if (QLibrary *library = loadedModule("tintara_segmentation", &loaded->error)) {
            loaded->grabCut = reinterpret_cast<GrabCut>(library->resolve("tintara_grabCut"));
            if (!loaded->grabCut)
                loaded->error = library->errorString();
        }
        return loaded;
    }();
    return *module;
}

int isCancelled(void *context)
{
    return static_cast<const std::atomic<bool> *>(context)->load(std::memory_order_relaxed) ? 1 : 0;
}

// How far from its live region a surface may grow, in pixels: a third of the photo's shorter
// side. Farther out it is definitely not that surface, which keeps each run to the part of the
// photo around the surface.
int reachOf(const Pixels &photo)
{
    return std::max(8, std::min(photo.width, photo.height) / 3);
}

// The city-block distance of each pixel to the nearest pixel of the surface, capped.
std::vector<int> distanceTo(const std::vector<Mark> &labels, Mark surface, int w, int h, int cap)
{
    std::vector<int> distance(labels.size(), cap);
    for (size_t p = 0; p < labels.size(); ++p)
        if (labels[p] == surface)
            distance[p] = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int &d = distance[size_t(y) * size_t(w) + size_t(x)];
            if (x > 0)
                d = std::min(d, distance[size_t(y) * size_t(w) + size_t(x - 1)] + 1);
            if (y > 0)
                d = std::min(d, distance[size_t(y - 1) * size_t(w) + size_t(x)] + 1);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            int &d = distance[size_t(y) * size_t(w) + size_t(x)];
            if (x + 1 < w)
                d = std::min(d, distance[size_t(y) * size_t(w) + size_t(x + 1)] + 1);
            if (y + 1 < h)
                d = std::min(d, distance[size_t(y + 1) * size_t(w) + size_t(x)] + 1);
        }
    }
    return distance;
}

} // namespace

Refinement refinedSurfaces(const Pixels &photo, const std::vector<Mark> &marks,
    const std::vector<Mark> &live, const std::atomic<bool> *cancel)
{
    Refinement result;
    const int w = photo.width;
    const int h = photo.height;
    const size_t count = photo.argb.size();
    if (photo.isEmpty() || marks.size() != count || live.size() != count) {
        result.error = QCoreApplication::translate(
            "tintara::Picture", "The surfaces could not be refined: the photo has no pixels.");
        return result;
    }
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };

    // The surfaces stroked, and how much of the photo each covers live.
    std::array<size_t, 4> covered {};
    std::array<bool, 4> stroked {};
    for (size_t p = 0; p < count; ++p) {
        if (size_t(live[p]) < covered.size())
            ++covered[size_t(live[p])];
        if (size_t(marks[p]) < stroked.size())
            stroked[size_t(marks[p])] = true;
    }
    size_t largest = 0;
    for (size_t s = 1; s < covered.size(); ++s)
        if (covered[s] > covered[largest])
            largest = s;
    result.labels = live;
    if (std::count(stroked.begin(), stroked.end(), true) < 2) {
        // One surface alone is everywhere: nothing to tell apart.
        result.outcome = Refinement::Outcome::Done;
        return result;
    }
    const Module &module = segmentationModule();
    if (!module.grabCut) {
        result.labels.clear();
        result.error = QCoreApplication::translate(
            "tintara::Picture", "Tintara cannot refine the surfaces: %1.")
                           .arg(module.error);
        return result;
    }

    // Which surfaces claim each pixel, one bit each.
    std::vector<std::uint8_t> claims(count, 0);
    const int reach = reachOf(photo);
    // How far each pixel lies from each surface's strokes: the colors are learnt from the strokes
    // and the live surfaces around them, not from the live surfaces as a whole, whose leaks would
    // teach each side the other's colors.
    std::array<std::vector<int>, 4> fromStrokes;
    for (size_t s = 0; s < fromStrokes.size(); ++s)
        if (stroked[s])
            fromStrokes[s] = distanceTo(marks, Mark(s), w, h, reach + 1);
    const auto nearItsStrokes = [&](size_t p) {
        const auto surface = size_t(live[p]);
        return surface < fromStrokes.size() && stroked[surface] && fromStrokes[surface][p] <= reach;
    };
    std::vector<std::uint8_t> labels;
    std::array<std::vector<std::uint32_t>, 2> sampled;
    std::vector<std::uint32_t> samples;
    std::vector<std::uint8_t> sides;
    for (size_t s = 0; s < covered.size(); ++s) {
        if (!stroked[s] || s == largest)
            continue;
        if (cancelled()) {
            result.outcome = Refinement::Outcome::Cancelled;
            result.labels.clear();
            return result;
        }
        const Mark surface = Mark(s);
        const std::vector<int> distance = distanceTo(live, surface, w, h, reach + 1);
        // The part of the photo the surface may take: its live region and the reach around it.
        int left = w, top = h, right = -1, bottom = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (distance[size_t(y) * size_t(w) + size_t(x)] <= reach) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
            continue;
        const int cw = right - left + 1;
        const int ch = bottom - top + 1;
        labels.assign(size_t(cw) * size_t(ch), Background);
        std::array<int, 4> kinds {};
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                const size_t p = size_t(y + top) * size_t(w) + size_t(x + left);
                std::uint8_t label = Background;
                if (marks[p] == surface)
                    label = Foreground;
                else if (marks[p] != Mark::None)
                    label = Background;
                else if (live[p] == surface)
                    label = ProbablyForeground;
                else if (distance[p] <= reach)
                    label = ProbablyBackground;
                labels[size_t(y) * size_t(cw) + size_t(x)] = label;
                ++kinds[label];
            }
        }
        // The samples come from the whole photo: the rest's colors are those of every other
        // surface, however far from this one.
        for (std::vector<std::uint32_t> &side : sampled)
            side.clear();
        for (size_t p = 0; p < count; ++p) {
            if (marks[p] != Mark::None || nearItsStrokes(p))
                sampled[(marks[p] != Mark::None ? marks[p] : live[p]) == surface ? 1 : 0].push_back(
                    std::uint32_t(p));
        }
        samples.clear();
        sides.clear();
        for (std::uint8_t side = 0; side < 2; ++side) {
            const std::vector<std::uint32_t> &taken = sampled[side];
            const size_t step = taken.size() / MostSamples + 1;
            for (size_t i = 0; i < taken.size(); i += step) {
                samples.push_back(photo.argb[taken[i]]);
                sides.push_back(side);
            }
        }
        const bool learnt
            = sampled[0].size() >= size_t(LeastPixels) && sampled[1].size() >= size_t(LeastPixels);
        const int inside = kinds[Foreground] + kinds[ProbablyForeground];
        const int outside = kinds[Background] + kinds[ProbablyBackground];
        if (inside >= LeastPixels && outside >= LeastPixels) {
            const int outcome
                = module.grabCut(photo.argb.data() + size_t(top) * size_t(w) + size_t(left), cw, ch,
                    w, labels.data(), learnt ? samples.data() : nullptr, sides.data(),
                    learnt ? int(samples.size()) : 0, RefiningRounds,
                    cancel ? isCancelled : nullptr, const_cast<std::atomic<bool> *>(cancel));
            if (outcome == 1) {
                result.outcome = Refinement::Outcome::Cancelled;
                result.labels.clear();
                return result;
            }
            if (outcome != 0) {
                result.labels.clear();
                result.error = QCoreApplication::translate(
                    "tintara::Picture", "The surfaces could not be refined.");
                return result;
            }
        } else {
            // Too few pixels on one side to learn its colors: the live region stands.
            for (size_t i = 0; i < labels.size(); ++i)
                if (labels[i] == ProbablyBackground)
                    labels[i] = Background;
        }
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                const std::uint8_t label = labels[size_t(y) * size_t(cw) + size_t(x)];
                if (label == Foreground || label == ProbablyForeground)
                    claims[size_t(y + top) * size_t(w) + size_t(x + left)] |= std::uint8_t(1U << s);
            }
        }
    }

    // One surface per pixel: its stroke; the one surface that claims it; of several, its live
    // surface if that is one of them, else the first; of none, the surface left out.
    for (size_t p = 0; p < count; ++p) {
        if (marks[p] != Mark::None) {
            result.labels[p] = marks[p];
            continue;
        }
        const unsigned claimed = claims[p];
        const unsigned own = size_t(live[p]) < covered.size() ? 1U << unsigned(live[p]) : 0U;
        if (claimed == 0)
            result.labels[p] = Mark(largest);
        else if (std::has_single_bit(claimed) || !(claimed & own))
            result.labels[p] = Mark(std::countr_zero(claimed));
        else
            result.labels[p] = live[p];
    }
    result.outcome = Refinement::Outcome::Done;
    return result;
}

} // namespace tintara::picture
