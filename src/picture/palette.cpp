// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/palette.h"

#include "color/colorimetry.h"
#include "color/gamut.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace tintara::picture {

namespace {

// k is at most this many, and fewer when the picture has fewer occupied bins.
constexpr int MaxClusters = 16;
constexpr int MaxIterations = 30;
// Two clusters are one surface when their chromaticity, a/L and b/L, is this close...
constexpr double SameChromaticity = 0.06;
// ...and the darkest of them keeps this part of the lightest's Oklab L: a third of its
// luminance, the shade across a lit wall, and no more (a cream wall in shade is a warm gray).
constexpr double ShadeLightness = 0.7;
// Surfaces smaller than this are noise to a mood unless nothing else is left.
constexpr double NoticeableShare = 0.005;
// A plain background counts so little that three colors of the object beat it.
constexpr double BackgroundWeight = 0.02;

// Each bin holds the pixels of one 15-bit color: their number and their sums, for their mean.
constexpr int BinBits = 5;
// 32 768 bins, one for each combination of the top five bits of red, green and blue.
constexpr int BinCount = 1 << (3 * BinBits);

// Keeps the top five bits of each channel, red highest: 0xFFFF8040 gives red 31, green 16 and blue
// 8, so bin 31·1024 + 16·32 + 8 = 32 264.
int binOf(std::uint32_t argb)
{
    constexpr int shift = 8 - BinBits;
    return int(((argb >> 16) & 0xFF) >> shift) << (2 * BinBits)
        | int(((argb >> 8) & 0xFF) >> shift) << BinBits | int((argb & 0xFF) >> shift);
}

// Pixels with alpha below 128 are left out of the bins, the labels and every share.
bool opaque(std::uint32_t argb)
{
    return (argb >> 24) >= 128;
}

// Squared, with no root: clustering only compares distances, and k-means++ seeding weighs by the
// square anyway.
double distance2(const color::Oklab &x, const color::Oklab &y)
{
    const double dl = x.l - y.l;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

struct Point
{
    color::Oklab lab;
    double weight = 0;
    int bin = 0;
};

// Weighted k-means with k-means++ seeding; deterministic (the generator's output is specified
// by the standard, and no library distribution is used). Returns each point's cluster.
std::vector<int> cluster(const std::vector<Point> &points, int k)
{
    // Fixed seed, and uniform divides the 32-bit draw by 2^32 into [0, 1), so the same points
    // always give the same seeds.
    std::mt19937 generator(1);
    const auto uniform = [&generator] { return double(generator()) / 4294967296.0; };
    std::vector<color::Oklab> centers;
    // Each point's squared distance to its nearest chosen center, updated against only the newest
    // center in each round.
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::max());
    // The first center: the heaviest point, so that the largest surface is always seeded.
    size_t first = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].weight > points[first].weight)
            first = i;
    centers.push_back(points[first].lab);
    // Each further center is drawn with probability proportional to weight times squared distance
    // from the centers so far.
    while (int(centers.size()) < k) {
        double total = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], distance2(points[i].lab, centers.back()));
            total += nearest[i] * points[i].weight;
        }
        // A zero total means every point already sits on a center, so seeding stops with fewer
        // than k centers and the higher cluster indices get no points.
        if (total <= 0)
            break;
        double pick = uniform() * total;
        // Defaults to the last point in case rounding leaves pick non-negative after the whole
        // walk.
        size_t chosen = points.size() - 1;
        for (size_t i = 0; i < points.size(); ++i) {
            pick -= nearest[i] * points[i].weight;
            if (pick < 0) {
                chosen = i;
                break;
            }
        }
        centers.push_back(points[chosen].lab);
    }

    // Starting at -1 makes the first pass count as a move, so the centers are always updated at
    // least once.
    std::vector<int> assigned(points.size(), -1);
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        bool moved = false;
        for (size_t i = 0; i < points.size(); ++i) {
            // The strict comparison gives ties to the lower center index.
            int best = 0;
            double bestDistance = std::numeric_limits<double>::max();
            for (size_t c = 0; c < centers.size(); ++c) {
                const double d = distance2(points[i].lab, centers[c]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = int(c);
                }
            }
            if (assigned[i] != best) {
                assigned[i] = best;
                moved = true;
            }
        }
        // No point changed cluster, so the centers cannot change either.
        if (!moved)
            break;
        std::vector<color::Oklab> sums(centers.size());
        std::vector<double> weights(centers.size(), 0);
        for (size_t i = 0; i < points.size(); ++i) {
            color::Oklab &sum = sums[size_t(assigned[i])];
            const double w = points[i].weight;
            sum.l += w * points[i].lab.l;
            sum.a += w * points[i].lab.a;
            sum.b += w * points[i].lab.b;
            weights[size_t(assigned[i])] += w;
        }
        // A center that lost all its points keeps its old position rather than dividing by zero.
        for (size_t c = 0; c < centers.size(); ++c)
            if (weights[c] > 0)
                centers[c]
                    = {sums[c].l / weights[c], sums[c].a / weights[c], sums[c].b / weights[c]};
    }
    // Every entry lies in [0, number of centers), which can be below k.
    return assigned;
}

// What the light does not change: Oklab's a and b over L.
struct Chromaticity
{
    double u = 0;
    double v = 0;
};

Chromaticity chromaticityOf(const color::Oklab &lab)
{
    // L is floored at 0.05 so near-black does not inflate chromaticity: L 0.01 with a 0.002 gives
    // 0.04, not 0.2.
    const double l = std::max(lab.l, 0.05);
    return {lab.a / l, lab.b / l};
}

// HSL saturation and lightness of a screen color, as Android's palette scores them.
std::pair<double, double> hslSaturationAndLightness(color::Rgb rgb)
{
    // Example: (255, 128, 0) has high 1 and low 0, so lightness 0.5, spread 1 and saturation 1 /
    // (1 − 0) = 1.
    const double r = rgb.red / 255.0;
    const double g = rgb.green / 255.0;
    const double b = rgb.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    // Grays get saturation 0; this also covers lightness 0 and 1, where the divisor below would be
    // zero.
    if (high == low)
        return {0.0, lightness};
    const double spread = high - low;
    return {spread / (1 - std::abs(2 * lightness - 1)), lightness};
}

// Ideal saturation and lightness, the bounds a surface must fall within to fit, and the weights of
// the three score terms.
struct Target
{
    double saturation = 0;
    double minSaturation = 0;
    double maxSaturation = 1;
    double lightness = 0.5;
    double minLightness = 0;
    double maxLightness = 1;
    double saturationWeight = 0.24;
    double lightnessWeight = 0.52;
    double populationWeight = 0.24;
};

// Vivid and Muted keep the default weights 0.24, 0.52 and 0.24; Light and Dark ignore saturation
// and weigh lightness 0.76; AsFound scores by population alone, with no bounds.
Target targetOf(PaletteMood mood)
{
    switch (mood) {
    case PaletteMood::Vivid:
        return {1.0, 0.35, 1, 0.5, 0.3, 0.7};
    case PaletteMood::Muted:
        return {0.3, 0, 0.4, 0.5, 0.3, 0.7};
    case PaletteMood::Light:
        return {0.5, 0, 1, 0.74, 0.55, 1, 0, 0.76, 0.24};
    case PaletteMood::Dark:
        return {0.5, 0, 1, 0.26, 0, 0.45, 0, 0.76, 0.24};
    case PaletteMood::AsFound:
        break;
    }
    return {0, 0, 1, 0.5, 0, 1, 0, 0, 1};
}

} // namespace

QString paletteMoodKey(PaletteMood mood)
{
    switch (mood) {
    case PaletteMood::AsFound:
        return QStringLiteral("as-found");
    case PaletteMood::Vivid:
        return QStringLiteral("vivid");
    case PaletteMood::Muted:
        return QStringLiteral("muted");
    case PaletteMood::Light:
        return QStringLiteral("light");
    case PaletteMood::Dark:
        return QStringLiteral("dark");
    }
    return {};
}

std::optional<PaletteMood> paletteMoodFromKey(const QString &key)
{
    for (PaletteMood mood : PaletteMoods)
        if (key.compare(paletteMoodKey(mood), Qt::CaseInsensitive) == 0)
            return mood;
    return std::nullopt;
}

PictureColors::PictureColors(const Pixels &pixels)
    : m_pixels(pixels)
    , m_labels(pixels.argb.size(), -1)
{
    // An empty picture leaves no surfaces, and at() returns an empty Surface for it.
    if (m_pixels.isEmpty())
        return;

    // The bins: a picture of any size becomes at most 32 768 weighted points.
    struct Bin
    {
        double count = 0;
        double red = 0;
        double green = 0;
        double blue = 0;
    };
    // Bins sum their pixels' channels so that each point is the mean color of its pixels, not the
    // corner of its bin.
    std::vector<Bin> bins(BinCount);
    double opaquePixels = 0;
    for (std::uint32_t argb : m_pixels.argb) {
        if (!opaque(argb))
            continue;
        Bin &bin = bins[size_t(binOf(argb))];
        bin.count += 1;
        bin.red += (argb >> 16) & 0xFF;
        bin.green += (argb >> 8) & 0xFF;
        bin.blue += argb & 0xFF;
        opaquePixels += 1;
    }
    // A fully transparent picture ends with no surfaces and every label -1.
    if (opaquePixels == 0)
        return;
    std::vector<Point> points;
    std::vector<int> pointOfBin(BinCount, -1);
    for (int b = 0; b < BinCount; ++b) {
        const Bin &bin = bins[size_t(b)];
        if (bin.count == 0)
            continue;
        const color::Rgb mean {int(std::lround(bin.red / bin.count)),
            int(std::lround(bin.green / bin.count)), int(std::lround(bin.blue / bin.count))};
        // Maps a bin back to its point for the distance checks when places are chosen.
        pointOfBin[size_t(b)] = int(points.size());
        points.push_back({color::toOklab(mean), bin.count, b});
    }
    // k never exceeds the number of points, so seeding always has enough to draw from.
    const int k = std::min(MaxClusters, int(points.size()));
    const std::vector<int> assigned = cluster(points, k);

    // Each cluster's weight, mean lightness and chromaticity.
    struct Cluster
    {
        double weight = 0;
        double l = 0;
        Chromaticity chroma;
    };
    // Clusters that received no points, left over when seeding stopped early, keep weight 0 and
    // are kept out of merging.
    std::vector<Cluster> clusters(static_cast<size_t>(k));
    for (size_t i = 0; i < points.size(); ++i) {
        Cluster &c = clusters[size_t(assigned[i])];
        const double w = points[i].weight;
        const Chromaticity chroma = chromaticityOf(points[i].lab);
        c.weight += w;
        c.l += w * points[i].lab.l;
        // The mean of the points' chromaticities, not the chromaticity of the mean color, so light
        // and shade of one paint average alike.
        c.chroma.u += w * chroma.u;
        c.chroma.v += w * chroma.v;
    }
    for (Cluster &c : clusters) {
        if (c.weight > 0) {
            c.l /= c.weight;
            c.chroma.u /= c.weight;
            c.chroma.v /= c.weight;
        }
    }

    // Merged greedily, the closest chromaticities first, as long as each group's lightness
    // spans no more than light and shade do: a chain of grays never joins white to black.
    std::vector<int> group(static_cast<size_t>(k));
    // A union-find over clusters: group holds parents, and root halves each path as it walks it.
    std::iota(group.begin(), group.end(), 0);
    // Lightness ranges are kept up to date only on roots.
    std::vector<double> lowest(static_cast<size_t>(k));
    std::vector<double> highest(static_cast<size_t>(k));
    for (size_t c = 0; c < clusters.size(); ++c)
        lowest[c] = highest[c] = clusters[c].l;
    const auto root = [&group](int c) {
        while (group[size_t(c)] != c)
            c = group[size_t(c)] = group[size_t(group[size_t(c)])];
        return c;
    };
    struct Pair
    {
        double distance;
        int first;
        int second;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            if (clusters[size_t(i)].weight == 0 || clusters[size_t(j)].weight == 0)
                continue;
            const double d = std::hypot(clusters[size_t(i)].chroma.u - clusters[size_t(j)].chroma.u,
                clusters[size_t(i)].chroma.v - clusters[size_t(j)].chroma.v);
            // Only pairs under the threshold are candidates; more distant clusters never merge,
            // directly or through others.
            if (d < SameChromaticity)
                pairs.push_back({d, i, j});
        }
    }
    // Stable, so equal distances keep the (i, j) order and merging stays deterministic.
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const Pair &x, const Pair &y) { return x.distance < y.distance; });
    for (const Pair &pair : pairs) {
        const int a = root(pair.first);
        const int b = root(pair.second);
        if (a == b)
            continue;
        const double low = std::min(lowest[size_t(a)], lowest[size_t(b)]);
        const double high = std::max(highest[size_t(a)], highest[size_t(b)]);
        // With a lightest L of 0.8 a group may go down to 0.56; one reaching 0.5 is refused, even
        // though the two chromaticities are close.
        if (low < ShadeLightness * high)
            continue;
        // b's root goes under a, and a's range widens to cover both groups.
        group[size_t(b)] = a;
        lowest[size_t(a)] = low;
        highest[size_t(a)] = high;
    }

    // One surface per group: its chromaticity the weighted mean of its points', its lightness
    // their weighted median, the middle of its light and shade.
    std::vector<int> surfaceOfRoot(static_cast<size_t>(k), -1);
    // Surfaces are numbered in the order their first point appears, that is, in bin order.
    std::vector<std::vector<size_t>> members;
    for (size_t i = 0; i < points.size(); ++i) {
        const int r = root(assigned[i]);
        if (surfaceOfRoot[size_t(r)] < 0) {
            surfaceOfRoot[size_t(r)] = int(members.size());
            members.emplace_back();
        }
        members[size_t(surfaceOfRoot[size_t(r)])].push_back(i);
    }
    struct Found
    {
        Surface surface;
        color::Oklab lab;
    };
    std::vector<Found> found;
    for (std::vector<size_t> &memberPoints : members) {
        double weight = 0;
        Chromaticity chroma;
        for (size_t i : memberPoints) {
            const Chromaticity c = chromaticityOf(points[i].lab);
            weight += points[i].weight;
            chroma.u += points[i].weight * c.u;
            chroma.v += points[i].weight * c.v;
        }
        // Weight is positive: each member list has at least one point, and each point holds at
        // least one pixel.
        chroma.u /= weight;
        chroma.v /= weight;
        // Sorted by lightness for the weighted median below.
        std::sort(memberPoints.begin(), memberPoints.end(),
            [&points](size_t x, size_t y) { return points[x].lab.l < points[y].lab.l; });
        double below = 0;
        // Starts at the lightest point in case rounding never lets the running weight reach half.
        double median = points[memberPoints.back()].lab.l;
        // Weights 1, 1 and 3 at L 0.3, 0.5 and 0.8 sum to 5, and the running sum first reaches 2.5
        // at 0.8, so the median is 0.8.
        for (size_t i : memberPoints) {
            below += points[i].weight;
            if (below >= weight / 2) {
                median = points[i].lab.l;
                break;
            }
        }
        // The group's mean chromaticity scaled by the median L rebuilds a and b at that lightness.
        const color::Oklab lab {median, chroma.u * median, chroma.v * median};
        // The Oklab color is clipped in linear light before becoming a screen color; share is the
        // part of the opaque pixels, and place is set further down.
        found.push_back({{color::fromLinear(color::clipped(color::linearFromOklab(lab))),
                             weight / opaquePixels, {}},
            lab});
    }
    // Largest first; the order of the bins breaks ties, so the result never depends on chance.
    std::vector<size_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal shares keep bin order.
    std::stable_sort(order.begin(), order.end(),
        [&found](size_t x, size_t y) { return found[x].surface.share > found[y].surface.share; });
    // rank takes a surface from bin order to its place in m_surfaces.
    std::vector<int> rank(found.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = int(r);
    // Each occupied bin points to its ranked surface, so a pixel's label is found from its bin
    // alone.
    std::vector<int> surfaceOfBin(BinCount, -1);
    for (size_t s = 0; s < members.size(); ++s)
        for (size_t i : members[s])
            surfaceOfBin[size_t(points[i].bin)] = rank[s];
    for (size_t p = 0; p < m_pixels.argb.size(); ++p)
        if (opaque(m_pixels.argb[p]))
            m_labels[p] = surfaceOfBin[size_t(binOf(m_pixels.argb[p]))];
    for (size_t r : order)
        m_surfaces.push_back(found[r].surface);

    // Each surface's place: among its pixels of the color nearest its own, the one most
    // surrounded by the same surface (a 7 x 7 window), so that a marker sits inside it.
    const int w = m_pixels.width;
    const int h = m_pixels.height;
    // For each surface, the smallest squared distance between any of its bins' mean colors and the
    // surface's own color.
    std::vector<double> bestDistance(m_surfaces.size(), std::numeric_limits<double>::max());
    for (int b = 0; b < BinCount; ++b) {
        const int s = surfaceOfBin[size_t(b)];
        if (s >= 0)
            bestDistance[size_t(s)] = std::min(bestDistance[size_t(s)],
                distance2(points[size_t(pointOfBin[size_t(b)])].lab, found[order[size_t(s)]].lab));
    }
    std::vector<int> bestCount(m_surfaces.size(), -1);
    // The summed-area table, one row and one column larger than the picture; row 0 and column 0
    // stay zero, and every other cell is rewritten for each surface.
    std::vector<int> sums((size_t(w) + 1) * (size_t(h) + 1));
    for (size_t s = 0; s < m_surfaces.size(); ++s) {
        // A summed-area table of the surface's pixels.
        for (int y = 0; y < h; ++y) {
            int row = 0;
            for (int x = 0; x < w; ++x) {
                row += m_labels[size_t(y) * size_t(w) + size_t(x)] == int(s) ? 1 : 0;
                sums[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)]
                    = sums[size_t(y) * size_t(w + 1) + size_t(x + 1)] + row;
            }
        }
        // Bins within 0.0004 of the best squared distance qualify; when the best is 0, that means
        // within 0.02 in Oklab.
        const double nearEnough = bestDistance[s] + 0.0004;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t p = size_t(y) * size_t(w) + size_t(x);
                if (m_labels[p] != int(s))
                    continue;
                const int bin = binOf(m_pixels.argb[p]);
                if (distance2(points[size_t(pointOfBin[size_t(bin)])].lab, found[order[s]].lab)
                    > nearEnough)
                    continue;
                // The 7 x 7 window is cut at the edges, so pixels near the border can count fewer
                // than 49 neighbors.
                const int x0 = std::max(0, x - 3), x1 = std::min(w, x + 4);
                const int y0 = std::max(0, y - 3), y1 = std::min(h, y + 4);
                // Inclusion–exclusion over the table gives the window's count of the surface's
                // pixels in four lookups.
                const int count = sums[size_t(y1) * size_t(w + 1) + size_t(x1)]
                    - sums[size_t(y0) * size_t(w + 1) + size_t(x1)]
                    - sums[size_t(y1) * size_t(w + 1) + size_t(x0)]
                    + sums[size_t(y0) * size_t(w + 1) + size_t(x0)];
                // Starting at -1, the first qualifying pixel always sets a place; the strict
                // comparison keeps the first one in row order on ties.
                if (count > bestCount[s]) {
                    bestCount[s] = count;
                    m_surfaces[s].place = {(x + 0.5) / w, (y + 0.5) / h};
                }
            }
        }
    }

    // How much of the border each surface holds: a plain background holds most of it.
    m_borderShare.assign(m_surfaces.size(), 0);
    // Transparent border pixels add to the border but to no surface, so the shares can sum to less
    // than 1.
    double border = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only the outermost rows and columns are counted.
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1)
                continue;
            const int label = m_labels[size_t(y) * size_t(w) + size_t(x)];
            border += 1;
            if (label >= 0)
                m_borderShare[size_t(label)] += 1;
        }
    }
    // The border is not empty here, since an empty picture returned early.
    for (double &share : m_borderShare)
        share /= border;
}

std::vector<Surface> PictureColors::chosen(PaletteMood mood, bool downweightBackground) const
{
    // Scores every surface against the mood and returns at most three surfaces, largest share
    // first.
    const Target target = targetOf(mood);
    struct Candidate
    {
        size_t surface;
        double score;
        // How far the surface is from the mood's bounds of saturation and lightness; 0 inside.
        double miss;
    };
    // The population each surface brings to the choice.
    std::vector<double> population(m_surfaces.size());
    for (size_t s = 0; s < m_surfaces.size(); ++s) {
        population[s] = m_surfaces[s].share;
        const color::Oklch lch = color::toOklch(m_surfaces[s].color);
        // Only a near-neutral surface that is very light or very dark, and that also holds at
        // least half the border, is treated as background.
        const bool plain = lch.c < color::NeutralChroma && (lch.l > 0.93 || lch.l < 0.15);
        if (downweightBackground && plain && m_borderShare[s] >= 0.5)
            population[s] *= BackgroundWeight;
    }
    // The largest population, floored at 1e-12, normalizes the population term to at most 1.
    const double most = population.empty()
        ? 1.0
        : std::max(*std::max_element(population.begin(), population.end()), 1e-12);
    std::vector<Candidate> candidates;
    for (size_t s = 0; s < m_surfaces.size(); ++s) {
        const auto [saturation, lightness] = hslSaturationAndLightness(m_surfaces[s].color);
        // Vivid, a surface at saturation 0.8 and lightness 0.6 with half the top population:
        // 0.24·0.8 + 0.52·0.9 + 0.24·0.5 = 0.78.
        const double score
            = target.saturationWeight * (1 - std::abs(saturation - target.saturation))
            + target.lightnessWeight * (1 - std::abs(lightness - target.lightness))
            + target.populationWeight * population[s] / most;
        // Sums how far a surface lies outside each bound and adds 1 for a tiny surface; Muted
        // allows saturation up to 0.4, so saturation 0.6 misses by 0.2.
        const double miss = std::max(0.0, target.minSaturation - saturation)
            + std::max(0.0, saturation - target.maxSaturation)
            + std::max(0.0, target.minLightness - lightness)
            + std::max(0.0, lightness - target.maxLightness)
            + (m_surfaces[s].share >= NoticeableShare ? 0.0 : 1.0);
        candidates.push_back({s, score, miss});
    }
    // Those that fit the mood first, best score first; then the nearest to fitting.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const Candidate &x, const Candidate &y) {
            // Any surface that fits beats any that misses; among misses the smaller miss wins, and
            // score decides only between equal misses.
            if ((x.miss == 0) != (y.miss == 0))
                return x.miss == 0;
            if (x.miss != y.miss)
                return x.miss < y.miss;
            return x.score > y.score;
        });
    std::vector<Surface> result;
    // Takes the first three, or fewer when the picture has fewer surfaces.
    for (size_t i = 0; i < candidates.size() && result.size() < 3; ++i)
        result.push_back(m_surfaces[candidates[i].surface]);
    // Reordered by share for display; stable, so equal shares keep their rank by fit.
    std::stable_sort(result.begin(), result.end(),
        [](const Surface &x, const Surface &y) { return x.share > y.share; });
    return result;
}

Surface PictureColors::at(QPointF place) const
{
    if (m_pixels.isEmpty())
        return {};
    // Averages the opaque pixels of the 3 x 3 block around the place in linear light and takes the
    // share from the center pixel's surface.
    const int w = m_pixels.width;
    const int h = m_pixels.height;
    // Clamped so that a place of 1.0 maps to the last pixel instead of one past the end.
    const int cx = std::clamp(int(place.x() * w), 0, w - 1);
    const int cy = std::clamp(int(place.y() * h), 0, h - 1);
    color::Vector3 sum {};
    int count = 0;
    for (int y = std::max(0, cy - 1); y <= std::min(h - 1, cy + 1); ++y) {
        for (int x = std::max(0, cx - 1); x <= std::min(w - 1, cx + 1); ++x) {
            const std::uint32_t argb = m_pixels.at(x, y);
            if (!opaque(argb))
                continue;
            const color::Vector3 linear = color::toLinear(
                {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)});
            for (size_t c = 0; c < 3; ++c)
                sum[c] += linear[c];
            ++count;
        }
    }
    Surface surface;
    surface.place = {(cx + 0.5) / w, (cy + 0.5) / h};
    // All nine pixels transparent: the surface has only its place, with a default color and share.
    if (count == 0)
        return surface;
    // Averaging linear values, not gamma-encoded ones, keeps the mean from going dark at edges
    // between colors.
    for (double &c : sum)
        c /= count;
    surface.color = color::fromLinear(sum);
    const int label = m_labels[size_t(cy) * size_t(w) + size_t(cx)];
    // A transparent center pixel has label -1 and gives share 0 even when its neighbors gave a
    // color.
    surface.share = label >= 0 ? m_surfaces[size_t(label)].share : 0;
    return surface;
}

} // namespace tintara::picture
