// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/rgb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Names for screen colors from the open lists shipped with the program: the nearest name by
// CIEDE2000, and how far it lies.
namespace tintara::color {

/** One color of a name list. */
struct NamedColor
{
    Rgb rgb;
    Lab lab;
    QString name;
    /** Its list's place in ColorNames::lists(). */
    int list = 0;
};

/** The name nearest a color. */
struct ColorName
{
    QString name;
    /** The label of the list it comes from: "xkcd". */
    QString list;
    /** The named color. */
    Rgb rgb;
    /** CIEDE2000 from the color asked about to the named color. */
    double deltaE = 0;
};

/**
 * Name lists and the search for the nearest name. The colors are held in a k-d tree in CIELAB
 * whose search skips a part of the tree only when a lower bound of CIEDE2000 over that part
 * proves nothing there comes nearer, so it finds exactly the color a search of every entry
 * finds. Between colors at the same distance the earlier entry wins.
 */
class ColorNames
{
public:
    /**
     * The lists in the program's own format, each a line "list: LABEL" and then one line per
     * color, six hex digits, a space and the name. Lines of any other shape are passed over.
     */
    explicit ColorNames(const std::vector<QByteArray> &lists);

    /** The lists shipped with the program, read the first time they are asked for. */
    static const ColorNames &shipped();

    /** The entries in the lists' order, and within each list in its order. */
    const std::vector<NamedColor> &entries() const { return m_entries; }
    /** The lists' labels. */
    const QStringList &lists() const { return m_lists; }

    /** The nearest entry to a color; empty when there are no entries. */
    ColorName nearest(Rgb color) const;

private:
    /** A part of CIELAB: a box, and the hues its colors have (every hue for a negative span). */
    struct Region
    {
        Lab low;
        Lab high;
        /** The least and the most chroma in the box. */
        double chromaMin = 0;
        double chromaMax = 0;
        double hueStart = 0;
        double hueSpan = -1;
    };
    /** An entry as the search sees it. */
    struct Point
    {
        Region region;
        int entry = 0;
    };
    struct Node
    {
        Region region;
        /** A leaf's entries are m_points[begin, end); an inner node's children follow. */
        int begin = 0;
        int end = 0;
        int left = -1;
        int right = -1;
    };
    int build(int begin, int end);
    static Region regionOf(const Lab &low, const Lab &high);

    std::vector<NamedColor> m_entries;
    QStringList m_lists;
    /** The entries in the tree's order. */
    std::vector<Point> m_points;
    std::vector<Node> m_nodes;
    /** CIEDE2000's G at each whole chroma, which the search's bounds read. */
    std::vector<double> m_stretch;
};

/** The nearest shipped name, from ColorNames::shipped(). */
ColorName nearestName(Rgb color);

/** "sage green (xkcd), ΔE00 1.8". */
QString colorNameText(const ColorName &name);
/** "sage green, from the xkcd list, color difference 1.8", for screen readers. */
QString colorNameSentence(const ColorName &name);

} // namespace tintara::color
