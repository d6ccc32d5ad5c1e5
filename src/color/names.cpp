// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/names.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

struct Query
{
    Lab lab;
    double chroma = 0;
};

// A lower bound of the square of CIEDE2000 from the query to every color whose CIELAB lies in
// the box [low, high]. CIEDE2000 squared is (dL'/SL)^2 + x^2 + y^2 + RT x y with
// x = dC'/SC and y = dH'/SH, and each part is bounded on its own:
// - SL grows with the distance of the mean lightness from 50, so the end of the box's range of
//   mean lightness farthest from 50 gives the largest SL;
// - |RT| = |sin 2 dTheta| RC, with dTheta at most 30 degrees, so the cross term takes at most
//   sin(60 degrees) RC / 2 of x^2 + y^2, and RC grows with the mean chroma C'-bar;
// - SH <= SC because T < 3, so x^2 + y^2 >= (dC'^2 + dH'^2) / SC^2, where dC'^2 + dH'^2 is the
//   squared distance in the (a', b) plane, at least that in (a, b) since a' = (1 + G) a;
// - C' <= 1.5 C because G <= 0.5, so C'-bar <= 0.75 (C1 + C2), which bounds SC and RC.
double lowerBoundSquared(const Query &query, const Lab &low, const Lab &high)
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
    const double chromaMax = std::hypot(
        std::max(std::abs(low.a), std::abs(high.a)), std::max(std::abs(low.b), std::abs(high.b)));
    const double cBarPrime = 0.75 * (query.chroma + chromaMax);
    const double sC = 1 + 0.045 * cBarPrime;
    constexpr double Pow25To7 = 6103515625.0;
    const double rC = 2 * std::sqrt(pow7(cBarPrime) / (pow7(cBarPrime) + Pow25To7));
    constexpr double HalfSin60 = 0.43301270189221935;
    const double plane = (1 - HalfSin60 * rC) * (da * da + db * db) / (sC * sC);
    return (dL / sL) * (dL / sL) + plane;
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
    m_order.resize(m_entries.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    if (!m_entries.empty())
        build(0, int(m_order.size()));
}

int ColorNames::build(int begin, int end)
{
    Node node;
    node.begin = begin;
    node.end = end;
    node.low = node.high = m_entries[size_t(m_order[size_t(begin)])].lab;
    for (int i = begin; i < end; ++i) {
        const Lab &lab = m_entries[size_t(m_order[size_t(i)])].lab;
        node.low = {
            std::min(node.low.l, lab.l), std::min(node.low.a, lab.a), std::min(node.low.b, lab.b)};
        node.high = {std::max(node.high.l, lab.l), std::max(node.high.a, lab.a),
            std::max(node.high.b, lab.b)};
    }
    const int index = int(m_nodes.size());
    m_nodes.push_back(node);
    if (end - begin <= LeafSize)
        return index;

    const std::array<double, 3> extent
        = {node.high.l - node.low.l, node.high.a - node.low.a, node.high.b - node.low.b};
    const int axis = int(std::max_element(extent.begin(), extent.end()) - extent.begin());
    const int middle = begin + (end - begin) / 2;
    std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
        [this, axis](int x, int y) {
            return along(m_entries[size_t(x)].lab, axis) < along(m_entries[size_t(y)].lab, axis);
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
    query.chroma = std::hypot(query.lab.a, query.lab.b);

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
                const int e = m_order[size_t(i)];
                const Lab &lab = m_entries[size_t(e)].lab;
                if (beyond(lowerBoundSquared(query, lab, lab), bestSquared))
                    continue;
                const double deltaE = deltaE2000(query.lab, lab);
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
        Pending near {node.left, lowerBoundSquared(query, left.low, left.high)};
        Pending far {node.right, lowerBoundSquared(query, right.low, right.high)};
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
