// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/views.h"

#include <algorithm>

namespace tintara::preview::drawing {

namespace {

// An elevation of a room: the wall; trim at the ceiling and the floor, a door in its casing, a
// sofa, a side table and a picture's frame; cushions, the picture, a vase and the door knob;
// a floor and outlines that belong to no area. The door's width and the picture's width are
// what the tuning moves.
Scene room(int width, int height, int doorWidth, int canvasWidth, const Captions &captions)
{
    Scene scene(QSize(width, height));
    const int w = width;
    const int t = std::max(1, px(std::min(width, height) / 320.0));
    const int floorHeight = std::max(2, px(height * 0.14));
    const int h = height - floorHeight; // the wall's height
    const int wall = scene.add({0, 0, w, h}, Paint::Main);
    const int floor = scene.add({0, h, w, floorHeight}, Paint::Floor);
    scene.add({0, h, w, t}, Paint::Outline, floor);

    const int crownHeight = std::max(2 * t + 1, px(h * 0.035));
    const int crown = scene.add({0, 0, w, crownHeight}, Paint::Secondary, wall);
    scene.add({0, crownHeight - t, w, t}, Paint::Outline, crown);

    // The door, from the floor up, in its casing.
    const int doorX = px(w * 0.06);
    const int doorTop = px(h * 0.2);
    const int casingWidth = std::max(2, px(w * 0.012));
    const int casing = scene.add({doorX, doorTop, doorWidth, h - doorTop}, Paint::Secondary, wall);
    const QRect leaf(doorX + casingWidth, doorTop + casingWidth, doorWidth - 2 * casingWidth,
        h - doorTop - casingWidth);
    scene.addRing(leaf, t, Paint::Outline, casing);
    const int inset = std::max(t + 2, px(leaf.width() * 0.16));
    const int panelHeight = (leaf.height() - 3 * inset) / 2;
    const int panelWidth = leaf.width() - 2 * inset;
    if (panelWidth > 2 * t + 2 && panelHeight > 2 * t + 2) {
        scene.addRing({leaf.x() + inset, leaf.y() + inset, panelWidth, panelHeight}, t,
            Paint::Outline, casing);
        scene.addRing(
            {leaf.x() + inset, leaf.y() + 2 * inset + panelHeight, panelWidth, panelHeight}, t,
            Paint::Outline, casing);
    }
    // The knob sits beside the panels and below the leaf's middle, where there is room for it:
    // a long, low room has none.
    const int knob = std::max(2, px(w * 0.009));
    if (inset - t - 2 >= knob && leaf.height() - leaf.height() / 2 - t >= knob) {
        scene.add({leaf.right() - t - 1 - knob, leaf.y() + leaf.height() / 2, knob, knob},
            Paint::Accent, casing);
    }

    // Baseboards on either side of the door.
    const int baseHeight = std::max(2 * t + 2, px(h * 0.05));
    const int baseTop = h - baseHeight;
    const int leftBoard = scene.add({0, baseTop, doorX, baseHeight}, Paint::Secondary, wall);
    if (doorX > 0)
        scene.add({0, baseTop, doorX, t}, Paint::Outline, leftBoard);
    const int doorRight = doorX + doorWidth;
    const int rightBoard
        = scene.add({doorRight, baseTop, w - doorRight, baseHeight}, Paint::Secondary, wall);
    scene.add({doorRight, baseTop, w - doorRight, t}, Paint::Outline, rightBoard);

    // The sofa stands on its legs in front of the right baseboard.
    const int sofaLeft = px(w * 0.5);
    const int sofaRight = px(w * 0.93);
    const int sofaWidth = sofaRight - sofaLeft;
    const int backTop = px(h * 0.62);
    const int armTop = px(h * 0.69);
    const int seatTop = px(h * 0.76);
    const int arm = std::max(2, px(sofaWidth * 0.08));
    const int inner = sofaWidth - 2 * arm;
    const int back
        = scene.add({sofaLeft + arm, backTop, inner, seatTop - backTop}, Paint::Secondary, wall);
    const int seat
        = scene.add({sofaLeft + arm, seatTop, inner, baseTop - seatTop}, Paint::Secondary, wall);
    scene.add({sofaLeft + arm, seatTop, inner, t}, Paint::Outline, seat);
    const int leftArm
        = scene.add({sofaLeft, armTop, arm, baseTop - armTop}, Paint::Secondary, wall);
    scene.add({sofaLeft + arm - t, armTop, t, baseTop - armTop}, Paint::Outline, leftArm);
    const int rightArm
        = scene.add({sofaRight - arm, armTop, arm, baseTop - armTop}, Paint::Secondary, wall);
    scene.add({sofaRight - arm, armTop, t, baseTop - armTop}, Paint::Outline, rightArm);
    const int legWidth = std::max(1, arm / 2);
    scene.add(
        {sofaLeft + arm / 4, baseTop + t, legWidth, baseHeight - t}, Paint::Outline, rightBoard);
    scene.add({sofaRight - arm / 4 - legWidth, baseTop + t, legWidth, baseHeight - t},
        Paint::Outline, rightBoard);
    const int cushionWidth = px(inner * 0.2);
    const int cushionHeight = px((seatTop - backTop) * 0.65);
    const int cushionMargin = px(inner * 0.06);
    scene.add(
        {sofaLeft + arm + cushionMargin, seatTop - cushionHeight, cushionWidth, cushionHeight},
        Paint::Accent, back);
    scene.add({sofaRight - arm - cushionMargin - cushionWidth, seatTop - cushionHeight,
                  cushionWidth, cushionHeight},
        Paint::Accent, back);

    // The picture over the sofa, in a frame of the trim's color.
    const int canvasHeight = px(h * 0.22);
    const int frameWidth = std::max(1, px(std::min(w, h) * 0.012));
    const int frameTop = px(h * 0.15);
    const int frameLeft = (sofaLeft + sofaRight) / 2 - (canvasWidth + 2 * frameWidth) / 2;
    const int frame = scene.add(
        {frameLeft, frameTop, canvasWidth + 2 * frameWidth, canvasHeight + 2 * frameWidth},
        Paint::Secondary, wall);
    const QRect canvas(frameLeft + frameWidth, frameTop + frameWidth, canvasWidth, canvasHeight);
    scene.add(canvas, Paint::Accent, frame);

    // A side table with a vase between the door and the sofa, where there is room for one.
    const int gap = sofaLeft - doorRight;
    const int tableWidth = px(gap * 0.6);
    const int tableTop = px(h * 0.7);
    const int tableThickness = std::max(2, px(h * 0.025));
    const int tableLeg = std::max(1, px(tableWidth * 0.1));
    if (tableWidth >= 6 && baseTop - tableTop - tableThickness > 0) {
        const int tableLeft = doorRight + (gap - tableWidth) / 2;
        scene.add({tableLeft, tableTop, tableWidth, tableThickness}, Paint::Secondary, wall);
        const int legHeight = baseTop - tableTop - tableThickness;
        scene.add({tableLeft + tableLeg, tableTop + tableThickness, tableLeg, legHeight},
            Paint::Secondary, wall);
        scene.add(
            {tableLeft + tableWidth - 2 * tableLeg, tableTop + tableThickness, tableLeg, legHeight},
            Paint::Secondary, wall);
        const int vaseWidth = std::max(2, px(tableWidth * 0.4));
        const int bodyHeight = px(h * 0.085);
        const int neckHeight = px(h * 0.04);
        const int neckWidth = std::max(1, vaseWidth / 2);
        const int vaseLeft = tableLeft + (tableWidth - vaseWidth) / 2;
        scene.add({vaseLeft, tableTop - bodyHeight, vaseWidth, bodyHeight}, Paint::Accent, wall);
        scene.add({vaseLeft + (vaseWidth - neckWidth) / 2, tableTop - bodyHeight - neckHeight,
                      neckWidth, neckHeight},
            Paint::Accent, wall);
    }

    if (captions.shown) {
        const int size = std::max(8, px(height / 24.0));
        const int line = px(size * 1.5);
        const int pad = std::max(2, size / 2);
        // Walls: in the band between the crown and the door's top, left of the picture.
        const int band = doorTop - crownHeight;
        scene.addText({QRect(doorX, crownHeight + (band - line) / 2, frameLeft - doorX - pad,
                           std::min(line, band)),
            Paint::Main, captions.texts[0], size, true, Qt::AlignLeft | Qt::AlignVCenter});
        // Trim: on the sofa's seat, below its seam.
        scene.addText(
            {QRect(sofaLeft + arm + pad, seatTop + t, inner - 2 * pad, baseTop - seatTop - t),
                Paint::Secondary, captions.texts[1], size, true, Qt::AlignCenter});
        // Accents: on the picture.
        scene.addText({canvas.adjusted(pad, 0, -pad, 0), Paint::Accent, captions.texts[2], size,
            true, Qt::AlignCenter});
    }
    return scene;
}

} // namespace

Scene roomScene(const Scheme &, QSize pixels, const Captions &captions)
{
    const int width = pixels.width();
    const int height = pixels.height();
    // The door moves pixels between the wall and the trim a column at a time, the picture
    // between the wall and the accents; their frames and outlines follow, so a few rounds
    // settle it to within a column of each.
    const int h = height - std::max(2, px(height * 0.14));
    const int doorColumn = std::max(1, h - px(h * 0.2));
    const int canvasColumn = std::max(1, px(h * 0.22));
    const int sofaLeft = px(width * 0.5);
    const int doorX = px(width * 0.06);
    const int casingWidth = std::max(2, px(width * 0.012));
    const int sofaWidth = px(width * 0.93) - sofaLeft;
    int door = px(width * 0.13);
    int canvas = px(width * 0.3);
    Scene scene;
    for (int round = 0; round < 8; ++round) {
        door = std::clamp(
            door, 2 * casingWidth + 2, std::max(2 * casingWidth + 2, sofaLeft - doorX - 2));
        canvas = std::clamp(canvas, 1, std::max(1, sofaWidth));
        scene = room(width, height, door, canvas, captions);
        const std::array<qint64, 2> missing = shortfall(scene);
        const int moreDoor = int(missing[0] / doorColumn);
        const int moreCanvas = int(missing[1] / canvasColumn);
        if (moreDoor == 0 && moreCanvas == 0)
            break;
        door += moreDoor;
        canvas += moreCanvas;
    }
    return scene;
}

} // namespace tintara::preview::drawing
