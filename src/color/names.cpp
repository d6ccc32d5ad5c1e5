// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/names.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tintara::color {

namespace {

// In the order a tie between lists goes: the plainest names first.
constexpr std::array ShippedLists = {":/colornames/css.txt", ":/colornames/xkcd.txt",
    ":/colornames/iscc-nbs.txt", ":/colornames/color-name-list.txt"};

constexpr int LeafSize = 8;

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

constexpr double Degrees = 180 / std::numbers::pi;

double hueOf(double a, double b)
{
    const double h = std::atan2(b, a) * Degrees;
    return h < 0 ? h + 360 : h;
}

// G of CIEDE2000, which stretches a near the neutral axis: 0.5 at no chroma, falling towards 0.
double stretch(double meanChroma)
{
    constexpr double Pow25To7 = 6103515625.0;
    const double p = pow7(meanChroma);
    return 0.5 * (1 - std::sqrt(p / (p + Pow25To7)));
}

// Stretching a by 1 + G (at most 1.5) turns a hue towards the b axis by at most
// atan(sqrt 1.5) - atan(sqrt(1 / 1.5)), 11.54 degrees.
constexpr double StretchTurn = 11.6;

struct Query
{
    Lab lab;
    double chroma = 0;
    double hue = 0;
};

// The hue interval of a region in the a-b plane, counterclockwise from start; a negative span
// when the region holds the neutral axis and so every hue.
struct HueArc
{
    double start = 0;
    double span = -1;
};

HueArc hueArcOf(const Lab &low, const Lab &high)
{
    if (low.a <= 0 && high.a >= 0 && low.b <= 0 && high.b >= 0)
        return {};
    // A box that leaves out the origin spans less than half a turn: its hues run from one
    // corner to another, and the widest gap between the corners' hues is the part it misses.
    std::array<double, 4> hues
        = {hueOf(low.a, low.b), hueOf(low.a, high.b), hueOf(high.a, low.b), hueOf(high.a, high.b)};
    std::sort(hues.begin(), hues.end());
    double gap = hues[0] + 360 - hues[3];
    double start = hues[0];
    for (size_t i = 1; i < hues.size(); ++i) {
        if (hues[i] - hues[i - 1] > gap) {
            gap = hues[i] - hues[i - 1];
            start = hues[i];
        }
    }
    return {start, 360 - gap};
}

// How far from 275 degrees, where CIEDE2000 turns its chroma and hue axes most, the mean hue
// of a pair can come: at least this, or 0 when the hues could be anything.
double distanceFromBlue(double queryHue, bool queryHasHue, const HueArc &arc)
{
    if (!queryHasHue || arc.span < 0)
        return 0;
    // Both hues as the stretch of a may turn them, then the shortest arc that holds both.
    const double a0 = queryHue - StretchTurn;
    const double aSpan = 2 * StretchTurn;
    const double b0 = arc.start - StretchTurn;
    const double bSpan = arc.span + 2 * StretchTurn;
    const auto from = [](double start, double angle) {
        double turn = angle - start;
        while (turn < 0)
            turn += 360;
        while (turn >= 360)
            turn -= 360;
        return turn;
    };
    const double spanFromA = std::max(aSpan, from(a0, b0) + bSpan);
    const double spanFromB = std::max(bSpan, from(b0, a0) + aSpan);
    const double start = spanFromA <= spanFromB ? a0 : b0;
    const double span = std::min(spanFromA, spanFromB);
    // A pair's mean hue lies on the short way between its hues, inside that arc, unless the
    // arc is half a turn or more.
    if (span >= 180)
        return 0;
    const double blue = from(start, 275);
    if (blue <= span)
        return 0;
    return std::min(blue - span, 360 - blue);
}

// G at whole chromas, rounded the way that keeps a bound a bound: G falls as chroma grows, so
// the chroma below gives the largest G, the chroma above the smallest.
struct StretchTable
{
    const std::vector<double> &table;
    double largest(double chroma) const
    {
        return table[std::min(size_t(chroma), table.size() - 1)];
    }
    double smallest(double chroma) const
    {
        const size_t above = size_t(chroma) + 1;
        return above < table.size() ? table[above] : 0;
    }
};

// The largest T of CIEDE2000's hue weighting SH = 1 + 0.015 C'-bar T, over every hue.
constexpr double MostHueWeight = 1.5725;

// The smallest eigenvalue of the form u^2 a + v^2 b + 2 c sqrt(ab) u v, the least it takes on
// the unit circle. It grows with a and with b and falls with c (for c <= 1).
double leastOfForm(double a, double b, double c)
{
    return (a + b - std::sqrt((a - b) * (a - b) + 4 * c * c * a * b)) / 2;
}

// A lower bound of the square of CIEDE2000 from the query to every color whose CIELAB lies in
// the box [low, high], with chromas in [chromaMin, chromaMax] and hues in arc; it need only be
// exact enough to tell whether it passes best. CIEDE2000 squared is
// (dL'/SL)^2 + Q, with Q = dC'^2 / SC^2 + dH'^2 / SH^2 + RT dC' dH' / (SC SH), and:
// - SL grows with the distance of the mean lightness from 50, so the end of the box's range of
//   mean lightness farthest from 50 gives the largest SL;
// - Q is a quadratic form in (dC', dH') whose vector has the length of the step in the (a', b)
//   plane, at least the step in (a, b) with a stretched by the smallest 1 + G; the form is at
//   least its smallest eigenvalue times that length squared, taken with the largest SC and SH
//   and the largest |RT| / 2;
// - C' <= (1 + G) C, with G largest at the smallest mean chroma, which bounds C'-bar and so SC,
//   SH (with the largest T) and RC, which grows with C'-bar;
// - |RT| = |sin 2 dTheta| RC, with dTheta at most 30 degrees and smaller the farther the mean
//   hue lies from 275 degrees.
double lowerBoundSquared(const Query &query, const Lab &low, const Lab &high, double chromaMin,
    double chromaMax, const HueArc &arc, double best, StretchTable stretchAt)
{
    const Lab &q = query.lab;
    const double dL = std::max({0.0, low.l - q.l, q.l - high.l});
    const double da = std::max({0.0, low.a - q.a, q.a - high.a});
    const double db = std::max({0.0, low.b - q.b, q.b - high.b});
    if (dL == 0 && da == 0 && db == 0)
        return 0;
    const double lOffset
        = std::max(std::abs((q.l + low.l) / 2 - 50), std::abs((q.l + high.l) / 2 - 50));
    const double lOffset2 = lOffset * lOffset;
    const double sL = 1 + 0.015 * lOffset2 / std::sqrt(20 + lOffset2);
    const double lightness = (dL / sL) * (dL / sL);
    if (lightness > best)
        return lightness;

    const double gMax = stretchAt.largest((query.chroma + chromaMin) / 2);
    const double gMin = stretchAt.smallest((query.chroma + chromaMax) / 2);
    const double cBarPrime = (1 + gMax) * (query.chroma + chromaMax) / 2;
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * MostHueWeight * cBarPrime;
    const double weightC = 1 / (sC * sC);
    const double weightH = 1 / (sH * sH);
    const double rC = 2 * (1 - 2 * stretchAt.smallest(cBarPrime));
    const double stretchedA = (1 + gMin) * da;
    const double step = stretchedA * stretchedA + db * db;

    // The rotation term at its largest anywhere (dTheta 30 degrees) first; how far the hues lie
    // from blue, which costs an exponential and a sine, only when that could decide. Without
    // any rotation the form's least is weightC, as SC > SH.
    constexpr double HalfSin60 = 0.43301270189221935;
    const double coarse = lightness + leastOfForm(weightC, weightH, HalfSin60 * rC) * step;
    if (coarse > best || lightness + weightC * step <= best)
        return coarse;
    const double fromBlue = distanceFromBlue(query.hue, query.chroma > 0, arc) / 25;
    const double theta = 30 * std::exp(-fromBlue * fromBlue);
    const double cross = std::sin(2 * theta / Degrees) * rC / 2;
    return lightness + leastOfForm(weightC, weightH, cross) * step;
}

// Whether a part whose bound is lowerBound can hold nothing nearer than best (squared): only
// then is it passed over. The margin keeps rounding in the bound from hiding a tie.
bool beyond(double lowerBound, double best)
{
    return lowerBound > best * (1 + 1e-9);
}

double along(const Lab &lab, int axis)
{
    return axis == 0 ? lab.l : axis == 1 ? lab.a : lab.b;
}

} // namespace

ColorNames::ColorNames(const std::vector<QByteArray> &lists)
{
    for (const QByteArray &list : lists) {
        const int index = int(m_lists.size());
        m_lists << QString();
        for (const QByteArray &line : list.split('\n')) {
            if (line.startsWith("list: ")) {
                m_lists[index] = QString::fromUtf8(line.mid(6)).trimmed();
                continue;
            }
            if (line.size() < 8 || line[6] != ' ')
                continue;
            const std::optional<Rgb> rgb = Rgb::fromHex(QString::fromLatin1(line.left(6)));
            const QString name = QString::fromUtf8(line.mid(7)).trimmed();
            if (!rgb || name.isEmpty())
                continue;
            m_entries.push_back({*rgb, toLab(*rgb), name, index});
        }
    }
    // CIELAB chroma of screen colors stays under 140, and C' under 1.5 times that.
    for (int chroma = 0; chroma <= 220; ++chroma)
        m_stretch.push_back(stretch(chroma));
    for (size_t e = 0; e < m_entries.size(); ++e)
        m_points.push_back({regionOf(m_entries[e].lab, m_entries[e].lab), int(e)});
    if (!m_points.empty())
        build(0, int(m_points.size()));
}

ColorNames::Region ColorNames::regionOf(const Lab &low, const Lab &high)
{
    const double nearA = std::clamp(0.0, low.a, high.a);
    const double nearB = std::clamp(0.0, low.b, high.b);
    const double farA = std::max(std::abs(low.a), std::abs(high.a));
    const double farB = std::max(std::abs(low.b), std::abs(high.b));
    const HueArc arc = hueArcOf(low, high);
    return {low, high, std::sqrt(nearA * nearA + nearB * nearB),
        std::sqrt(farA * farA + farB * farB), arc.start, arc.span};
}

int ColorNames::build(int begin, int end)
{
    Node node;
    node.begin = begin;
    node.end = end;
    Lab &low = node.region.low;
    Lab &high = node.region.high;
    low = high = m_points[size_t(begin)].region.low;
    for (int i = begin; i < end; ++i) {
        const Lab &lab = m_points[size_t(i)].region.low;
        low = {std::min(low.l, lab.l), std::min(low.a, lab.a), std::min(low.b, lab.b)};
        high = {std::max(high.l, lab.l), std::max(high.a, lab.a), std::max(high.b, lab.b)};
    }
    node.region = regionOf(low, high);
    const int index = int(m_nodes.size());
    m_nodes.push_back(node);
    if (end - begin <= LeafSize)
        return index;

    const std::array<double, 3> extent = {high.l - low.l, high.a - low.a, high.b - low.b};
    const int axis = int(std::max_element(extent.begin(), extent.end()) - extent.begin());
    const int middle = begin + (end - begin) / 2;
    std::nth_element(m_points.begin() + begin, m_points.begin() + middle, m_points.begin() + end,
        [axis](const Point &x, const Point &y) {
            return along(x.region.low, axis) < along(y.region.low, axis);
        });
    const int left = build(begin, middle);
    const int right = build(middle, end);
    m_nodes[size_t(index)].left = left;
    m_nodes[size_t(index)].right = right;
    return index;
}

const ColorNames &ColorNames::shipped()
{
    // Read at the first name asked for, never at start-up.
    static const ColorNames names = [] {
        std::vector<QByteArray> lists;
        for (const char *path : ShippedLists) {
            QFile file(QString::fromLatin1(path));
            const bool opened = file.open(QIODevice::ReadOnly);
            Q_ASSERT(opened);
            lists.push_back(file.readAll());
        }
        return ColorNames(lists);
    }();
    return names;
}

ColorName ColorNames::nearest(Rgb color) const
{
    if (m_entries.empty())
        return {};
    Query query;
    query.lab = toLab(color);
    query.chroma = std::sqrt(query.lab.a * query.lab.a + query.lab.b * query.lab.b);
    query.hue = hueOf(query.lab.a, query.lab.b);
    const StretchTable stretchAt {m_stretch};
    const auto bound = [&query, stretchAt](const Region &region, double best) {
        return lowerBoundSquared(query, region.low, region.high, region.chromaMin, region.chromaMax,
            {region.hueStart, region.hueSpan}, best, stretchAt);
    };

    int best = -1;
    double bestDeltaE = std::numeric_limits<double>::infinity();
    double bestSquared = bestDeltaE;
    // Nearer children are taken first; a node waits with its bound, which is checked again
    // when it comes up, by then against a nearer best.
    struct Pending
    {
        int node;
        double bound;
    };
    std::array<Pending, 64> stack;
    int top = 0;
    stack[top++] = {0, 0};
    while (top > 0) {
        const Pending pending = stack[--top];
        if (beyond(pending.bound, bestSquared))
            continue;
        const Node &node = m_nodes[size_t(pending.node)];
        if (node.left < 0) {
            for (int i = node.begin; i < node.end; ++i) {
                const Point &point = m_points[size_t(i)];
                if (beyond(bound(point.region, bestSquared), bestSquared))
                    continue;
                const int e = point.entry;
                const double deltaE = deltaE2000(query.lab, point.region.low);
                if (deltaE < bestDeltaE || (deltaE == bestDeltaE && e < best)) {
                    best = e;
                    bestDeltaE = deltaE;
                    bestSquared = deltaE * deltaE;
                }
            }
            continue;
        }
        const Node &left = m_nodes[size_t(node.left)];
        const Node &right = m_nodes[size_t(node.right)];
        Pending near {node.left, bound(left.region, bestSquared)};
        Pending far {node.right, bound(right.region, bestSquared)};
        if (far.bound < near.bound)
            std::swap(near, far);
        Q_ASSERT(top + 2 <= int(stack.size()));
        stack[top++] = far;
        stack[top++] = near;
    }
    const NamedColor &entry = m_entries[size_t(best)];
    return {entry.name, m_lists.value(entry.list), entry.rgb, bestDeltaE};
}

ColorName nearestName(Rgb color)
{
    return ColorNames::shipped().nearest(color);
}

QString colorNameText(const ColorName &name)
{
    return QCoreApplication::translate("tintara::color::Names", "%1 (%2), ΔE00 %3")
        .arg(name.name, name.list, QString::number(name.deltaE, 'f', 1));
}

QString colorNameSentence(const ColorName &name)
{
    return QCoreApplication::translate(
        "tintara::color::Names", "%1, from the %2 list, color difference %3")
        .arg(name.name, name.list, QString::number(name.deltaE, 'f', 1));
}

} // namespace tintara::color
