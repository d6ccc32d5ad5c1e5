// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "picture/recolor.h"
#include "picture/surfaces.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(tintara::color::Rgb)

using namespace tintara;
using namespace tintara::picture;

namespace {

double deltaE(color::Rgb a, color::Rgb b)
{
    return color::deltaE2000(color::toLab(a), color::toLab(b));
}

color::Rgb rgbOf(std::uint32_t argb)
{
    return {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
}

std::uint32_t argbOf(color::Rgb c)
{
    return 0xFF000000U | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8
        | std::uint32_t(c.blue);
}

// A color with its light scaled by a factor, in linear light.
color::Rgb shaded(color::Rgb c, double factor)
{
    const color::Vector3 l = color::toLinear(c);
    return color::fromLinear({l[0] * factor, l[1] * factor, l[2] * factor});
}

// A room made by the test, with what it is made of known pixel by pixel: walls (Top) lit by a
// smooth shading field, a door frame (Left), a sofa (Right), a floor to keep, and noise.
struct Room
{
    static constexpr int Width = 240;
    static constexpr int Height = 160;
    Pixels photo;
    std::vector<Mark> truth;
    std::vector<double> shading; // the light on each pixel, 1 at the wall's median
    std::vector<Mark> strokes;

    Room()
    {
        const color::Rgb wall {0xE8, 0xE4, 0xDA};
        const color::Rgb frame {0x5A, 0x3C, 0x28};
        const color::Rgb sofa {0x3A, 0x5F, 0x8C};
        const color::Rgb floor {0x9B, 0x7B, 0x55};
        photo.width = Width;
        photo.height = Height;
        photo.argb.resize(size_t(Width * Height));
        truth.resize(photo.argb.size());
        shading.resize(photo.argb.size());
        strokes.assign(photo.argb.size(), Mark::None);
        std::mt19937 generator(11);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const size_t p = size_t(y) * Width + size_t(x);
                // Light from a window at the left, falling off to the right and to the floor.
                const double light = 1.25 - 0.5 * x / Width - 0.15 * y / Height;
                Mark mark = Mark::Top;
                color::Rgb base = wall;
                if (y >= 120) {
                    mark = Mark::Keep;
                    base = floor;
                } else if (x >= 150 && x < 200 && y >= 30) {
                    // The door: its frame 6 pixels wide around an opening that shows the wall.
                    if (x < 156 || x >= 194 || y < 36) {
                        mark = Mark::Left;
                        base = frame;
                    }
                }
                if (x >= 20 && x < 110 && y >= 80 && y < 125) {
                    mark = Mark::Right;
                    base = sofa;
                }
                truth[p] = mark;
                shading[p] = light;
                const color::Rgb lit = shaded(base, light);
                const auto noise = [&generator] { return int(generator() % 5) - 2; };
                photo.argb[p] = argbOf(color::Rgb::clamped(
                    lit.red + noise(), lit.green + noise(), lit.blue + noise()));
            }
        }
        // A few strokes, as a user draws them: a line across the wall, one along the frame,
        // one over the sofa, one over the floor.
        const auto line = [this](int x0, int y0, int x1, int y1, Mark mark) {
            const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            for (int i = 0; i <= steps; ++i) {
                const int x = x0 + (x1 - x0) * i / std::max(1, steps);
                const int y = y0 + (y1 - y0) * i / std::max(1, steps);
                strokes[size_t(y) * Width + size_t(x)] = mark;
            }
        };
        line(10, 20, 230, 20, Mark::Top);
        line(120, 40, 140, 100, Mark::Top);
        line(152, 40, 152, 110, Mark::Left);
        line(175, 50, 175, 110, Mark::Top); // the wall seen through the door
        line(30, 100, 100, 100, Mark::Right);
        line(10, 140, 230, 140, Mark::Keep);
    }
};

} // namespace

// Recoloring a photographed surface keeps its light and shade: the lit part shows the color
// chosen, every shadow keeps its ratio to it; and the surfaces come from a few strokes.
class tst_Recolor : public QObject
{
    Q_OBJECT
private slots:
    void shadowsKeepTheirRatio_data();
    void shadowsKeepTheirRatio();
    void aRoomFromAFewStrokes_data();
    void aRoomFromAFewStrokes();
    void softEdgesStayBetweenTheSurfaces_data();
    void softEdgesStayBetweenTheSurfaces();
    void theSmallCopyAtFullSizeIsTheGuidedFilter();
    void burntOutHighlightsDoNotGlow();
    void theFullResolutionFollowsTheWorkingCopy();
};

void tst_Recolor::shadowsKeepTheirRatio_data()
{
    // The worked cases of a neutral wall lit at Y 0.80 with a shadow at Y 0.40.
    QTest::addColumn<color::Rgb>("wall");
    QTest::addColumn<color::Rgb>("paint");
    QTest::addColumn<color::Rgb>("lit");
    QTest::addColumn<color::Rgb>("shadow");
    QTest::newRow("white painted blue")
        << color::Rgb {0xE7, 0xE7, 0xE7} << color::Rgb {0x2F, 0x5D, 0x8A}
        << color::Rgb {0x2F, 0x5D, 0x8A} << color::Rgb {0x20, 0x42, 0x64};
    QTest::newRow("navy painted white")
        << color::Rgb {0x1F, 0x2F, 0x4F} << color::Rgb {0xF4, 0xF1, 0xEA}
        << color::Rgb {0xF4, 0xF1, 0xEA} << color::Rgb {0xB3, 0xB1, 0xAC};
}

void tst_Recolor::shadowsKeepTheirRatio()
{
    QFETCH(color::Rgb, wall);
    QFETCH(color::Rgb, paint);
    QFETCH(color::Rgb, lit);
    QFETCH(color::Rgb, shadow);
    // Three lit pixels and two in a shadow of half the light: the median is the lit wall.
    Pixels photo;
    photo.width = 5;
    photo.height = 1;
    const color::Rgb dark = shaded(wall, 0.5);
    photo.argb = {argbOf(wall), argbOf(wall), argbOf(wall), argbOf(dark), argbOf(dark)};
    const Recoloring recoloring(photo, hardWeights(5, 1, std::vector<Mark>(5, Mark::Top)));
    QCOMPARE(recoloring.share(Mark::Top), 1.0);
    const Pixels out = recoloring.recolored({paint, paint, paint});
    QCOMPARE(rgbOf(out.argb[0]), lit);
    // Within a just noticeable difference: the photo's shadow is itself rounded to 8 bits.
    const color::Rgb got = rgbOf(out.argb[4]);
    QVERIFY2(deltaE(got, shadow) <= 1, qPrintable(got.hex()));
    // The ratio of shadow to lit wall is the photo's, not that of a lightness shift.
    const double ratio
        = color::relativeLuminance(got) / color::relativeLuminance(rgbOf(out.argb[0]));
    QVERIFY2(std::abs(ratio - 0.5) < 0.02, qPrintable(QString::number(ratio)));
}

// The surfaces found on a copy this many times smaller (1: the photo itself, flooded and softened
// at its own size), each pixel given to the surface that weighs most in it.
std::vector<Mark> surfacesFound(const Room &room, int smaller)
{
    if (smaller == 1)
        return watershed(room.photo, room.strokes);
    const SurfaceFinder finder(room.photo, Room::Width * Room::Height / (smaller * smaller));
    const SurfaceWeights weights = finder.weights(finder.flooded(finder.smallMarks(room.strokes)));
    std::vector<Mark> labels;
    for (const auto &w : weights.weights) {
        const float keep = 1 - w[0] - w[1] - w[2];
        const auto most = std::max_element(w.begin(), w.end());
        labels.push_back(*most > keep ? Mark(most - w.begin()) : Mark::Keep);
    }
    return labels;
}

void tst_Recolor::aRoomFromAFewStrokes_data()
{
    QTest::addColumn<int>("smaller");
    QTest::newRow("flooded at the photo's size") << 1;
    // As a stroke is shown at once: flooded on a copy of a quarter of the pixels, the edges
    // carried up along the photo's own.
    QTest::newRow("flooded on a copy half as wide, carried up") << 2;
}

void tst_Recolor::aRoomFromAFewStrokes()
{
    QFETCH(int, smaller);
    const Room room;
    const std::vector<Mark> labels = surfacesFound(room, smaller);
    QCOMPARE(labels.size(), room.truth.size());
    // Each surface is found: its intersection over union with the truth at least 0.9.
    for (Mark mark : {Mark::Top, Mark::Left, Mark::Right, Mark::Keep}) {
        double both = 0;
        double either = 0;
        for (size_t p = 0; p < labels.size(); ++p) {
            const bool found = labels[p] == mark;
            const bool truth = room.truth[p] == mark;
            both += found && truth ? 1 : 0;
            either += found || truth ? 1 : 0;
        }
        QVERIFY2(both / either >= 0.9,
            qPrintable(QStringLiteral("surface %1: IoU %2").arg(int(mark)).arg(both / either)));
    }

    // Recolored on the true surfaces: every unclipped pixel keeps its shading within 1 %, the
    // wall at its median light shows the chosen color, and what is kept is unchanged.
    const color::Rgb top {0x7A, 0x9E, 0x7E};
    const color::Rgb left {0xF2, 0xEE, 0xE3};
    const color::Rgb right {0xB2, 0x4A, 0x3A};
    const Recoloring recoloring(room.photo, hardWeights(Room::Width, Room::Height, room.truth));
    const Pixels out = recoloring.recolored({top, left, right});
    const double reference = recoloring.referenceLuminance(Mark::Top);
    const double targetY = color::relativeLuminance(top);
    // The brightest hundredth of the wall is held down to the 99th percentile's light.
    std::vector<double> lights;
    for (size_t p = 0; p < out.argb.size(); ++p)
        if (room.truth[p] == Mark::Top)
            lights.push_back(color::relativeLuminance(rgbOf(room.photo.argb[p])) / reference);
    std::sort(lights.begin(), lights.end());
    const double ceiling = lights[size_t(0.99 * double(lights.size()))];
    int checked = 0;
    for (size_t p = 0; p < out.argb.size(); ++p) {
        if (room.truth[p] == Mark::Keep) {
            QCOMPARE(out.argb[p], room.photo.argb[p]);
            continue;
        }
        if (room.truth[p] != Mark::Top)
            continue;
        const double wanted = color::relativeLuminance(rgbOf(room.photo.argb[p])) / reference;
        const double got = color::relativeLuminance(rgbOf(out.argb[p])) / targetY;
        if (wanted >= ceiling) {
            QVERIFY(std::abs(got / ceiling - 1) <= 0.01);
            continue;
        }
        if (wanted * targetY > 0.95 || wanted < 0.2)
            continue; // clipped by the screen, or too dark for 8 bits to hold a 1 % step
        QVERIFY2(std::abs(got / wanted - 1) <= 0.01,
            qPrintable(QStringLiteral("pixel %1: %2 against %3").arg(p).arg(got).arg(wanted)));
        if (std::abs(wanted - 1) < 0.005)
            QVERIFY2(deltaE(rgbOf(out.argb[p]), top) <= 1, qPrintable(rgbOf(out.argb[p]).hex()));
        ++checked;
    }
    QVERIFY(checked > 1000);
    QVERIFY(
        std::abs(recoloring.share(Mark::Right) - 90.0 * 45 / (Room::Width * Room::Height)) < 0.001);
}

void tst_Recolor::softEdgesStayBetweenTheSurfaces_data()
{
    QTest::addColumn<int>("smaller");
    QTest::addColumn<int>("reach");
    // Two boxes of radius 4 at the photo's size; on a smaller copy two of radius 2 of its
    // pixels, read between two of them and from blocks that straddle an edge.
    QTest::newRow("at the photo's size") << 1 << 9;
    QTest::newRow("from a copy half as wide") << 2 << 12;
}

void tst_Recolor::softEdgesStayBetweenTheSurfaces()
{
    QFETCH(int, smaller);
    QFETCH(int, reach);
    const Room room;
    SurfaceWeights weights;
    if (smaller == 1) {
        weights = feathered(room.photo, room.truth);
    } else {
        const SurfaceFinder finder(room.photo, Room::Width * Room::Height / (smaller * smaller));
        QCOMPARE(finder.factor(), smaller);
        weights = finder.weights(finder.smallMarks(room.truth));
    }
    QCOMPARE(weights.weights.size(), room.photo.argb.size());
    int soft = 0;
    for (int y = 0; y < Room::Height; ++y) {
        for (int x = 0; x < Room::Width; ++x) {
            const size_t p = size_t(y) * Room::Width + size_t(x);
            const auto &w = weights.weights[p];
            const float total = w[0] + w[1] + w[2];
            QVERIFY(total <= 1.0001F && w[0] >= 0 && w[1] >= 0 && w[2] >= 0);
            // Farther from every edge than the filter reaches, a pixel is wholly its own surface.
            bool nearEdge = false;
            for (int dy = -reach; dy <= reach && !nearEdge; ++dy)
                for (int dx = -reach; dx <= reach && !nearEdge; ++dx) {
                    const int nx = std::clamp(x + dx, 0, Room::Width - 1);
                    const int ny = std::clamp(y + dy, 0, Room::Height - 1);
                    nearEdge = room.truth[size_t(ny) * Room::Width + size_t(nx)] != room.truth[p];
                }
            const float own = room.truth[p] == Mark::Keep ? 1 - total : w[size_t(room.truth[p])];
            if (!nearEdge)
                QVERIFY2(
                    own > 0.97F, qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(own)));
            else if (own < 0.97F)
                ++soft;
        }
    }
    QVERIFY(soft > 0);
}

// With no smaller copy to carry up from, the fast filter is the guided filter itself: the same
// weights, although it filters only Top, Left and Right and takes Keep's as what they leave.
void tst_Recolor::theSmallCopyAtFullSizeIsTheGuidedFilter()
{
    const Room room;
    const SurfaceFinder finder(room.photo, Room::Width * Room::Height);
    QCOMPARE(finder.factor(), 1);
    const std::vector<Mark> labels = watershed(room.photo, room.strokes);
    const SurfaceWeights fast = finder.weights(finder.smallMarks(labels));
    const SurfaceWeights guided = feathered(room.photo, labels);
    QCOMPARE(fast.weights.size(), guided.weights.size());
    float largest = 0;
    for (size_t p = 0; p < fast.weights.size(); ++p)
        for (size_t s = 0; s < 3; ++s)
            largest = std::max(largest, std::abs(fast.weights[p][s] - guided.weights[p][s]));
    QVERIFY2(largest < 1e-3F, qPrintable(QString::number(largest)));
}

void tst_Recolor::burntOutHighlightsDoNotGlow()
{
    // A wall at half light with two pixels in a thousand burnt out to white.
    Pixels photo;
    photo.width = 100;
    photo.height = 10;
    for (int i = 0; i < 1000; ++i)
        photo.argb.push_back(
            argbOf(i % 500 == 0 ? color::Rgb {255, 255, 255} : color::Rgb {0xBC, 0xBC, 0xBC}));
    const Recoloring recoloring(photo, hardWeights(100, 10, std::vector<Mark>(1000, Mark::Top)));
    const color::Rgb paint {0x40, 0x60, 0x80};
    const Pixels out = recoloring.recolored({paint, paint, paint});
    // The highlight may be no brighter than the 99th percentile's shading allows: here the lit
    // wall itself, as only 0.2 % of the pixels are the highlight.
    QCOMPARE(rgbOf(out.argb[0]), paint);
    QCOMPARE(rgbOf(out.argb[1]), paint);
}

// A saved picture is made at the photo's own resolution from the weights found on a smaller copy.
void tst_Recolor::theFullResolutionFollowsTheWorkingCopy()
{
    const Room room;
    const SurfaceWeights weights = feathered(room.photo, room.truth);
    const Recoloring recoloring(room.photo, weights);
    const std::array<color::Rgb, 3> colors = {color::Rgb {0x7A, 0x9E, 0x7E},
        color::Rgb {0xF2, 0xEE, 0xE3}, color::Rgb {0xB2, 0x4A, 0x3A}};
    const Pixels working = recoloring.recolored(colors);
    // At the same size, the same picture.
    QCOMPARE(recoloring.recoloredAt(room.photo, weights, colors).argb, working.argb);

    // Twice the size, each pixel four: inside each surface the same colors.
    Pixels large;
    large.width = 2 * Room::Width;
    large.height = 2 * Room::Height;
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            large.argb.push_back(room.photo.at(x / 2, y / 2));
    const Pixels out = recoloring.recoloredAt(large, weights, colors);
    QCOMPARE(out.width, large.width);
    int compared = 0;
    for (int y = 10; y < Room::Height - 10; y += 7) {
        for (int x = 10; x < Room::Width - 10; x += 7) {
            // Only where this pixel and the neighbours read with it are wholly one surface.
            bool whole = true;
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx) {
                    const auto &w = weights.weights[size_t(y + dy) * Room::Width + size_t(x + dx)];
                    whole = whole && std::max({w[0], w[1], w[2], 1 - w[0] - w[1] - w[2]}) >= 0.999F
                        && room.truth[size_t(y + dy) * Room::Width + size_t(x + dx)]
                            == room.truth[size_t(y) * Room::Width + size_t(x)];
                }
            if (!whole)
                continue;
            // Within a level: the weights are read between this pixel and its neighbour.
            const color::Rgb a = rgbOf(out.at(2 * x + 1, 2 * y + 1));
            const color::Rgb b = rgbOf(working.at(x, y));
            QVERIFY2(std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1
                    && std::abs(a.blue - b.blue) <= 1,
                qPrintable(a.hex() + QLatin1Char(' ') + b.hex()));
            ++compared;
        }
    }
    QVERIFY(compared > 300);
}

QTEST_GUILESS_MAIN(tst_Recolor)
#include "tst_recolor.moc"
