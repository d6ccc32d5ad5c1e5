// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preview/seeing.h"
#include "scheme/scheme.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace tintara::preview {

/** The ways the preview shows a scheme. A new view goes last and raises ViewCount. */
enum class View { Room, Interface, Proportions };
/** How many views there are: the size of every table with a row per view. */
inline constexpr int ViewCount = 3;
/** Every view, each at its own number. */
inline constexpr std::array<View, ViewCount> Views
    = {View::Room, View::Interface, View::Proportions};
static_assert(int(View::Proportions) + 1 == ViewCount, "ViewCount counts up to the last view");
static_assert(
    [] {
        for (int i = 0; i < ViewCount; ++i) {
            if (Views[size_t(i)] != View(i))
                return false;
        }
        return true;
    }(),
    "Views lists every view at its own number");
/** "Room", "Interface", "Proportions", translated. */
QString viewName(View view);

/**
 * The share of the painted area, in percent, that each area of a view takes: the main color,
 * the secondary and the accent. Area i is painted in the scheme's colors[i].
 */
inline constexpr std::array<int, 3> Shares = {60, 30, 10};

/** What area 0, 1 or 2 of a view is ("walls", "trim", "accents"), in lower case, translated. */
QString areaName(View view, int area);
/** What an area painted in a panel's color says: the panel's note, or its name when blank. */
QString caption(const Scheme &scheme, Role role);

struct DrawingOptions
{
    /** Smooth text. Off, every pixel is one of the drawing's few colors, which tests count. */
    bool antialiased = true;
    /** The texts on the areas; a thumbnail is too small to read them. */
    bool captions = true;
    /**
     * The Interface view's page drawn with the scheme's color scales (color/scales.h) the way a
     * design system uses them, instead of the three colors at 60, 30 and 10 %: the background
     * neutral 50, the header, footer and cards Top 50 and 100, their borders neutral 200 and
     * 300, the text neutral 700 and 900 and the heading Top 800, the button Left 500 within
     * Left 600 with black or white text, whichever reads better, the logo and the links Right
     * 500 and 700. The shares then do not hold. The other views ignore it.
     */
    bool scales = false;
};

/**
 * The scheme drawn in a view, size (device-independent) times the pixel ratio in pixels.
 *
 * The areas are whole-pixel rectangles laid out so that the three colors take 60, 30 and 10 %
 * of the pixels painted in them, to within a few rows of pixels at any size from a thumbnail
 * up. The neutral parts (a floor, thin outlines, a window's frame, a backdrop) are not part of
 * the painted area; the captions are drawn on their areas in black or white, whichever reads
 * better there, and their ink belongs to no area. Every color drawn, neutral ones and text
 * included, goes through seen.
 */
QImage drawScheme(const Scheme &scheme, View view, const ColorMapping &seen, QSize size,
    qreal devicePixelRatio, DrawingOptions options = {});
QImage drawScheme(const Scheme &scheme, View view, Vision vision, Light light, QSize size,
    qreal devicePixelRatio, DrawingOptions options = {});

/**
 * Where a view's layout, at a size in pixels, breaks the rule its pixel count rests on: that
 * every shape lies inside its parent (the drawing, for the outermost) and apart from its
 * siblings. One line per shape that breaks it; none when the layout holds. The options choose
 * the layout as drawScheme does.
 */
QStringList layoutFaults(View view, QSize pixels, DrawingOptions options = {});

/**
 * What the drawing shows, for a screen reader: each area with its caption, color and share,
 * "Walls (Main Color): #FCFECA, 60 %; …", and the color as seen where seen changes it. Drawn
 * with the scales, each part of the page with the step it takes: "Background: Neutral 50, …".
 */
QString describeDrawing(
    const Scheme &scheme, View view, const ColorMapping &seen, DrawingOptions options = {});
/**
 * Which color an arrangement (0..5, an index of Arrangements) puts where, "Walls: #FCFECA (Top),
 * trim: #E6DA0C (Left), accents: #994E06 (Right)", each color named by the panel that holds it
 * now; the first arrangement says that it is the current one.
 */
QString describeArrangement(const Scheme &scheme, View view, int arrangement);

} // namespace tintara::preview
