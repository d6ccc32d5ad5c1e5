// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/windowplacement.h"

#include <QTest>

using tintara::keptInside;
using tintara::placeBeside;

// Where a tool window goes beside the main window: whole rectangles, worked out by hand.
class tst_WindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placeBeside_data();
    void placeBeside();
    void keptInside_data();
    void keptInside();
};

namespace {
// Both screens start at the origin, so their widths and heights are also their right and bottom
// limits in the rows below.
const QRect Laptop(0, 0, 1366, 768);
const QRect FullHd(0, 0, 1920, 1080);
// The main window's frame: its fixed content, menu bar and title.
const QSize Main(782, 640);
} // namespace

// Rows trace the arithmetic by hand: in "room on the left only" the main window spans 1100 to
// 1882, leaving 38 pixels on the right and 1100 on the left, so 960 pixels go at 1100 - 960 = 140.
void tst_WindowPlacement::placeBeside_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("room on the right: level with the main window")
        << FullHd << QRect(QPoint(0, 0), Main) << QSize(960, 620) << QSize() << QList<QRect>()
        << QRect(782, 0, 960, 620);
    QTest::newRow("room on the left only")
        << FullHd << QRect(QPoint(1100, 100), Main) << QSize(960, 620) << QSize() << QList<QRect>()
        << QRect(140, 100, 960, 620);
    // A top level with the main window at 500 would end at 1200, past 1080, so the top moves up to
    // 1080 - 700 = 380.
    QTest::newRow("level would reach below the screen: moved up")
        << FullHd << QRect(0, 500, 782, 580) << QSize(900, 700) << QSize() << QList<QRect>()
        << QRect(782, 380, 900, 700);
    // Only 1366 - 782 = 584 pixels remain on the right, not under the 500 minimum, so the width
    // becomes 584.
    QTest::newRow("too wide for the side: narrower, not under its minimum")
        << Laptop << QRect(QPoint(0, 0), Main) << QSize(1160, 700) << QSize(500, 400)
        << QList<QRect>() << QRect(782, 0, 584, 700);
    // Both sides meet the minimum, the left with 500 pixels and the right with 1920 - 1282 = 638,
    // so the right side gets all 638.
    QTest::newRow("the side with the most room of those with enough")
        << FullHd << QRect(QPoint(500, 0), Main) << QSize(1160, 700) << QSize(500, 400)
        << QList<QRect>() << QRect(1282, 0, 638, 700);
    QTest::newRow("below, on a tall screen")
        << QRect(0, 0, 1080, 1920) << QRect(QPoint(0, 0), Main) << QSize(960, 620) << QSize()
        << QList<QRect>() << QRect(0, 640, 960, 620);
    QTest::newRow("on a second screen, right of the first")
        << QRect(1366, 0, 1920, 1080) << QRect(QPoint(1366, 0), Main) << QSize(960, 620) << QSize()
        << QList<QRect>() << QRect(2148, 0, 960, 620);
    // No side has room for the 800 by 500 minimum (292 pixels left and right, 64 above and below),
    // so the window steps 40 pixels right and down from the main window's corner.
    QTest::newRow("no room beside: cascaded, on screen")
        << Laptop << QRect(QPoint(292, 64), Main) << QSize(960, 620) << QSize(800, 500)
        << QList<QRect>() << QRect(332, 104, 960, 620);
    // A rectangle already at the first step pushes the cascade one step further, to (372, 144).
    QTest::newRow("no room beside: a step past a window cascaded before")
        << Laptop << QRect(QPoint(292, 64), Main) << QSize(960, 620) << QSize(800, 500)
        << QList<QRect> {QRect(332, 104, 960, 620)} << QRect(372, 144, 960, 620);
    // The cascade spot would end at 1492 and 804, so the window moves back to 1366 - 1160 = 206
    // and 768 - 700 = 68.
    QTest::newRow("no room beside, a large window: held on screen")
        << Laptop << QRect(QPoint(292, 64), Main) << QSize(1160, 700) << QSize(700, 500)
        << QList<QRect>() << QRect(206, 68, 1160, 700);
    QTest::newRow("larger than the screen: made to fit")
        << Laptop << QRect(QPoint(0, 0), Main) << QSize(2000, 1000) << QSize(600, 400)
        << QList<QRect>() << Laptop;
}

void tst_WindowPlacement::placeBeside()
{
    QFETCH(QRect, available);
    QFETCH(QRect, main);
    QFETCH(QSize, window);
    QFETCH(QSize, minimum);
    QFETCH(QList<QRect>, taken);
    QFETCH(QRect, placed);
    // The leading :: reaches the function from the using declaration, which this slot of the same
    // name would otherwise hide.
    const QRect frame = ::placeBeside(main, window, available, minimum, taken);
    QCOMPARE(frame, placed);
    QVERIFY(available.contains(frame));
}

void tst_WindowPlacement::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("inside already") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
    QTest::newRow("past the right edge") << QRect(1200, 20, 300, 200) << QRect(1066, 20, 300, 200);
    QTest::newRow("above the top") << QRect(10, -50, 300, 200) << QRect(10, 0, 300, 200);
    // Both edges are pulled back, to 1366 - 300 = 1066 and 768 - 200 = 568.
    QTest::newRow("on a screen gone") << QRect(3000, 900, 300, 200) << QRect(1066, 568, 300, 200);
    QTest::newRow("larger than the screen") << QRect(-10, -10, 1500, 900) << Laptop;
}

void tst_WindowPlacement::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, kept);
    QCOMPARE(::keptInside(frame, Laptop), kept);
}

QTEST_APPLESS_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
