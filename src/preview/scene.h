// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing's model, shared by the views: a scene of whole-pixel rectangles whose pixel count
// follows without drawing anything, so that each view can tune its layout to the shares, and the
// painting of a scene. Not part of the preview's interface; drawing.h is.

#include "preview/drawing.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tintara::preview::drawing {

// Free functions have no tr() of their own; this gives them the context lupdate files them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::preview)
};

// The areas: one per panel of the scheme, each with its share.
inline constexpr size_t AreaCount = Shares.size();
static_assert(AreaCount == Roles.size(), "one area per panel");

// The paints of a drawing: the areas, in the order of the scheme's colors, then the neutral
// parts that are no area's, then the steps of the scales a page drawn with them takes (each
// named by its use; scene.cpp says which step of which scale). A new paint goes last.
enum class Paint : quint8 {
    Main,
    Secondary,
    Accent,
    Floor,
    Outline,
    Chrome,
    Backdrop,
    ScaleBackground,
    ScaleSurface,
    ScaleRaised,
    ScaleBorder,
    ScaleStrongBorder,
    ScaleMutedText,
    ScaleText,
    ScaleHeading,
    ScaleButton,
    ScaleButtonEdge,
    ScaleAccent,
    ScaleLink,
};
inline constexpr int PaintCount = int(Paint::ScaleLink) + 1;

// Which step of which scale a scale's paint takes: its place in SchemeScales (Top's, Left's,
// Right's, then the neutral scale) and the step's name. None for the other paints.
inline constexpr size_t TopScale = 0;
inline constexpr size_t LeftScale = 1;
inline constexpr size_t RightScale = 2;
inline constexpr size_t NeutralScale = 3;
struct ScalePlace
{
    size_t scale;
    int name;
};
std::optional<ScalePlace> scaleStepOf(Paint paint);
static_assert(int(Paint::Accent) + 1 == int(AreaCount), "the areas are the first paints");

// A drawing as whole-pixel rectangles. Each shape lies inside its parent and apart from its
// siblings, so what shows of a shape is its area less its children's: the pixel count of every
// paint follows without drawing anything, and the layout can be tuned against it.
struct Shape
{
    QRect rect;
    Paint paint;
    int parent;
};

struct Text
{
    QRect box;
    Paint surface;
    QString text;
    int pixelSize;
    bool bold;
    Qt::Alignment alignment;
    // The ink's paint; none for black or white, whichever reads better on the surface.
    std::optional<Paint> ink {};
};

class Scene
{
public:
    explicit Scene(QSize size = {})
        : m_size(size)
    { }

    int add(const QRect &rect, Paint paint, int parent = -1)
    {
        m_shapes.push_back({rect, paint, parent});
        return int(m_shapes.size()) - 1;
    }
    // A frame of thickness t just inside rect, as four shapes.
    void addRing(const QRect &rect, int t, Paint paint, int parent);
    void addText(const Text &text) { m_texts.push_back(text); }

    // The pixels each area shows.
    std::array<qint64, AreaCount> areaPixels() const;

    QSize size() const { return m_size; }
    const std::vector<Shape> &shapes() const { return m_shapes; }
    const std::vector<Text> &texts() const { return m_texts; }

    // The shapes the pixel count would get wrong: one outside the drawing or its parent, or
    // over a sibling. One line each, none when the layout holds.
    QStringList faults() const;

private:
    QSize m_size;
    std::vector<Shape> m_shapes;
    std::vector<Text> m_texts;
};

inline int px(double value)
{
    return int(std::lround(value));
}

// How far the secondary and accent areas are from their shares, in pixels (positive: too few).
std::array<qint64, 2> shortfall(const Scene &scene);

// What each area says, and whether the drawing shows it.
struct Captions
{
    std::array<QString, AreaCount> texts;
    bool shown = true;
};

// The scene painted with the scheme's colors and the neutral ones, each as seen, on an image of
// the scene's size in pixels.
QImage paint(
    const Scene &scene, const Scheme &scheme, const ColorMapping &seen, DrawingOptions options);

} // namespace tintara::preview::drawing
