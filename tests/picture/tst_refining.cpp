// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "picture/refining.h"
#include "picture/surfaces.h"

#include <QTest>

#include <random>

using namespace tintara;
using namespace tintara::picture;

namespace {

// Two walls of plainly different colors over a floor, where the back wall (Top) gives way to the
// side wall (Left) in a blend too gentle for the photo's grain to show an edge; a dark rail runs
// down the back wall between its stroke and the corner. The watershed floods from the side wall
// through the blend, the lowest way, and takes the back wall up to the rail, before the back
// wall's own flood gets over it; the colors say where the corner is.
struct Corner
{
    static constexpr int Width = 240;
    static constexpr int Height = 160;
    static constexpr int Meet = 150; // the middle of the blend
    static constexpr int Rail = 98;
    static constexpr int Floor = 125;
    Pixels photo;
    std::vector<Mark> truth;
    std::vector<Mark> strokes;

    Corner()
    {
        const std::array<double, 3> back {200, 180, 150};
        const std::array<double, 3> side {150, 180, 200};
        photo.width = Width;
        photo.height = Height;
        std::mt19937 generator(5);
        std::uniform_int_distribution<int> grain(-6, 6);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                std::array<double, 3> rgb {110, 85, 60};
                Mark mark = Mark::Keep;
                if (y < Floor) {
                    const double t = std::clamp((x - Meet + 6) / 12.0, 0.0, 1.0);
                    for (size_t c = 0; c < 3; ++c)
                        rgb[c] = back[c] + t * (side[c] - back[c]);
                    if (x >= Rail && x < Rail + 4)
                        rgb = {60, 50, 40};
                    mark = x < Meet ? Mark::Top : Mark::Left;
                }
                truth.push_back(mark);
                std::uint32_t argb = 0xFF000000U;
                for (size_t c = 0; c < 3; ++c)
                    argb |= std::uint32_t(std::clamp(int(rgb[c]) + grain(generator), 0, 255))
                        << (16 - 8 * c);
                photo.argb.push_back(argb);
            }
        }
        strokes.assign(truth.size(), Mark::None);
        const auto line = [this](int x0, int y0, int x1, int y1, Mark mark) {
            const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            for (int i = 0; i <= steps; ++i)
                strokes[size_t(y0 + (y1 - y0) * i / steps) * Width
                    + size_t(x0 + (x1 - x0) * i / steps)]
                    = mark;
        };
        line(20, 10, 20, 110, Mark::Top);
        line(234, 10, 234, 110, Mark::Left);
        line(10, 145, 230, 145, Mark::Keep);
    }
};

double iou(const std::vector<Mark> &labels, const std::vector<Mark> &truth, Mark mark)
{
    double both = 0;
    double either = 0;
    for (size_t p = 0; p < labels.size(); ++p) {
        const bool found = labels[p] == mark;
        const bool wanted = truth[p] == mark;
        both += found && wanted ? 1 : 0;
        either += found || wanted ? 1 : 0;
    }
    return either > 0 ? both / either : 0;
}

} // namespace

// The live surfaces refined by their colors in the background.
class tst_Refining : public QObject
{
    Q_OBJECT
private slots:
    void colorsMendWhatTheFloodLeaked();
    void aCancelledRefinementFindsNothing();
    void oneSurfaceAloneIsLeftAsItIs();
    void flatColorsWithoutGrain();
};

void tst_Refining::colorsMendWhatTheFloodLeaked()
{
    const Corner corner;
    const std::vector<Mark> live = watershed(corner.photo, corner.strokes);
    const Refinement refined = refinedSurfaces(corner.photo, corner.strokes, live);
    QVERIFY2(refined.outcome == Refinement::Outcome::Done, qPrintable(refined.error));
    QCOMPARE(refined.labels.size(), live.size());
    // The flood took the back wall from the rail to the corner; the colors give it back.
    for (Mark mark : {Mark::Top, Mark::Left}) {
        const double before = iou(live, corner.truth, mark);
        const double after = iou(refined.labels, corner.truth, mark);
        QVERIFY2(before < 0.8 && after >= 0.95,
            qPrintable(QStringLiteral("surface %1: IoU %2 live, %3 refined")
                           .arg(int(mark))
                           .arg(before)
                           .arg(after)));
    }
    QVERIFY(iou(refined.labels, corner.truth, Mark::Keep) >= iou(live, corner.truth, Mark::Keep));
    // Every stroke keeps its surface.
    for (size_t p = 0; p < live.size(); ++p) {
        if (corner.strokes[p] != Mark::None)
            QCOMPARE(refined.labels[p], corner.strokes[p]);
    }
}

void tst_Refining::aCancelledRefinementFindsNothing()
{
    const Corner corner;
    const std::atomic<bool> cancel = true;
    const Refinement refined = refinedSurfaces(
        corner.photo, corner.strokes, watershed(corner.photo, corner.strokes), &cancel);
    QVERIFY(refined.outcome == Refinement::Outcome::Cancelled);
    QVERIFY(refined.labels.empty());
}

void tst_Refining::oneSurfaceAloneIsLeftAsItIs()
{
    // Nothing to tell apart: no run, no module needed, the live surfaces stand.
    const Corner corner;
    std::vector<Mark> strokes(corner.strokes.size(), Mark::None);
    strokes[1000] = Mark::Top;
    const std::vector<Mark> live = watershed(corner.photo, strokes);
    const Refinement refined = refinedSurfaces(corner.photo, strokes, live);
    QVERIFY(refined.outcome == Refinement::Outcome::Done);
    QCOMPARE(refined.labels, live);
}

// A drawing rather than a photo: every surface one flat color, so that each side's mixture has
// one color for its five components to learn; and the back wall's stroke lies farther from the
// sofa than a run reaches, yet its color must be known to the sofa's run as the rest's.
void tst_Refining::flatColorsWithoutGrain()
{
    Pixels photo;
    photo.width = 90;
    photo.height = 60;
    std::vector<Mark> truth;
    std::vector<Mark> strokes;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const Mark mark = y >= 45 ? Mark::Keep : x < 60 ? Mark::Top : Mark::Right;
            truth.push_back(mark);
            photo.argb.push_back(mark == Mark::Keep ? 0xFF806040U
                    : mark == Mark::Top             ? 0xFFE0E0E0U
                                                    : 0xFF3050A0U);
            strokes.push_back(x == 10 || x == 80 || y == 55 ? mark : Mark::None);
        }
    }
    const Refinement refined = refinedSurfaces(photo, strokes, watershed(photo, strokes));
    QVERIFY2(refined.outcome == Refinement::Outcome::Done, qPrintable(refined.error));
    QCOMPARE(refined.labels, truth);
}

QTEST_GUILESS_MAIN(tst_Refining)
#include "tst_refining.moc"
