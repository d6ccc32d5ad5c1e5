// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/scene.h"

#include "preview/legibility.h"

#include "color/scales.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace tintara::preview::drawing {

namespace {

// The color of a paint: an area's is the scheme's, a neutral part's its own gray, a scale's
// paint a step of a scale, the scales made at the first asked for.
color::Rgb colorOf(
    Paint paint, const Scheme &scheme, const std::function<const color::SchemeScales &()> &scales)
{
    // Only the Scale paints have a place. Its step name (for example 500 for ScaleButton) is
    // looked up in ScaleStepNames, and that name's position picks the step of the scale. scales()
    // is called only on this path, so the scales are made only when a scale paint is asked for.
    if (const std::optional<ScalePlace> step = scaleStepOf(paint)) {
        const auto &names = color::ScaleStepNames;
        const auto at = size_t(std::find(names.begin(), names.end(), step->name) - names.begin());
        return scales()[step->scale].steps[at].rgb;
    }
    // The three areas index scheme.colors by their own enum value, because they are the first
    // paints and follow the scheme's colors in order. The neutral parts are fixed grays that do
    // not depend on the scheme.
    switch (paint) {
    case Paint::Main:
    case Paint::Secondary:
    case Paint::Accent:
        return scheme.colors[size_t(paint)];
    case Paint::Floor:
        return {158, 158, 158};
    case Paint::Outline:
        return {51, 51, 51};
    case Paint::Chrome:
        return {214, 214, 214};
    case Paint::Backdrop: // and the address bar
        return {242, 242, 242};
    default:
        break;
    }
    // Scale paints have already returned above, so only a value outside the listed paints reaches
    // this and gets a default Rgb.
    return {};
}

QColor toQColor(color::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

std::optional<ScalePlace> scaleStepOf(Paint paint)
{
    // Where the scales' steps go in a page, as a design system uses them. The compiler checks
    // that the switch names every paint.
    switch (paint) {
    // The areas and the neutral parts take no step of a scale; they break out to the nullopt at
    // the end.
    case Paint::Main:
    case Paint::Secondary:
    case Paint::Accent:
    case Paint::Floor:
    case Paint::Outline:
    case Paint::Chrome:
    case Paint::Backdrop:
        break;
    // Backgrounds, borders and text come from the neutral scale, surfaces and headings from Top's,
    // buttons from Left's, and the accent and links from Right's.
    case Paint::ScaleBackground:
        return ScalePlace {NeutralScale, 50};
    case Paint::ScaleSurface:
        return ScalePlace {TopScale, 50};
    case Paint::ScaleRaised:
        return ScalePlace {TopScale, 100};
    case Paint::ScaleBorder:
        return ScalePlace {NeutralScale, 200};
    case Paint::ScaleStrongBorder:
        return ScalePlace {NeutralScale, 300};
    case Paint::ScaleMutedText:
        return ScalePlace {NeutralScale, 700};
    case Paint::ScaleText:
        return ScalePlace {NeutralScale, 900};
    case Paint::ScaleHeading:
        return ScalePlace {TopScale, 800};
    case Paint::ScaleButton:
        return ScalePlace {LeftScale, 500};
    case Paint::ScaleButtonEdge:
        return ScalePlace {LeftScale, 600};
    case Paint::ScaleAccent:
        return ScalePlace {RightScale, 500};
    case Paint::ScaleLink:
        return ScalePlace {RightScale, 700};
    }
    return std::nullopt;
}

// The rect must be wider than 2t less one and taller than 2t, or nothing is added; at a height of
// exactly 2t the side pieces would be empty shapes. For a 10 x 10 rect with t = 2, the top is (x,
// y, 10, 2) and the bottom (x, y + 8, 10, 2). The sides are (x, y + 2, 2, 6) and (x + 8, y + 2, 2,
// 6). The four touch without overlapping, so they pass faults() as siblings.
void Scene::addRing(const QRect &rect, int t, Paint paint, int parent)
{
    if (rect.width() < 2 * t || rect.height() <= 2 * t)
        return;
    add({rect.x(), rect.y(), rect.width(), t}, paint, parent);
    add({rect.x(), rect.bottom() - t + 1, rect.width(), t}, paint, parent);
    add({rect.x(), rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
    add({rect.right() - t + 1, rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
}

// What shows of each shape is its own area less the areas of its direct children. This holds only
// while children lie inside their parent and siblings stay apart, which faults() checks. For
// example, a 100 x 50 Main shape with a 20 x 10 child shows 5000 - 200 = 4800 Main pixels. Paints
// past the areas are left out of the sums.
std::array<qint64, AreaCount> Scene::areaPixels() const
{
    std::vector<qint64> visible(m_shapes.size());
    for (size_t i = 0; i < m_shapes.size(); ++i)
        visible[i] = qint64(m_shapes[i].rect.width()) * m_shapes[i].rect.height();
    for (const Shape &shape : m_shapes) {
        if (shape.parent >= 0)
            visible[size_t(shape.parent)] -= qint64(shape.rect.width()) * shape.rect.height();
    }
    std::array<qint64, AreaCount> pixels {};
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        const auto paint = size_t(m_shapes[i].paint);
        if (paint < AreaCount)
            pixels[paint] += visible[i];
    }
    return pixels;
}

QStringList Scene::faults() const
{
    const auto where = [](const QRect &r) {
        return QStringLiteral("(%1, %2, %3 x %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    QStringList faults;
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        const Shape &shape = m_shapes[i];
        // A shape with a negative parent is held to the whole drawing, which is the rect at the
        // origin with the scene's size.
        const bool outermost = shape.parent < 0;
        const QRect bounds
            = outermost ? QRect(QPoint(0, 0), m_size) : m_shapes[size_t(shape.parent)].rect;
        // An empty rect is reported too, since it adds nothing to the count.
        if (shape.rect.isEmpty() || !bounds.contains(shape.rect)) {
            const QString container = outermost ? QStringLiteral("the drawing")
                                                : QStringLiteral("its parent %1").arg(shape.parent);
            faults << QStringLiteral("shape %1 %2 is not inside %3 %4")
                          .arg(i)
                          .arg(where(shape.rect), container, where(bounds));
        }
        // Each pair of shapes is compared once (j < i). Only shapes with the same parent count as
        // siblings, so all outermost shapes are checked against each other.
        for (size_t j = 0; j < i; ++j) {
            const Shape &other = m_shapes[j];
            if (other.parent == shape.parent && other.rect.intersects(shape.rect)) {
                faults << QStringLiteral("shape %1 %2 overlaps its sibling %3 %4")
                              .arg(i)
                              .arg(where(shape.rect))
                              .arg(j)
                              .arg(where(other.rect));
            }
        }
    }
    return faults;
}

std::array<qint64, 2> shortfall(const Scene &scene)
{
    const std::array<qint64, AreaCount> pixels = scene.areaPixels();
    // The target share is taken of the three areas' pixels only, not of the whole image.
    const qint64 painted = pixels[0] + pixels[1] + pixels[2];
    // Each target is painted × share / 100, rounded to the nearest pixel by adding 50 before the
    // division. For example, 10000 painted pixels at a share of 30 give a target of 3000; with
    // 2800 shown, the shortfall is 200.
    return {
        (painted * Shares[1] + 50) / 100 - pixels[1], (painted * Shares[2] + 50) / 100 - pixels[2]};
}

QImage paint(
    const Scene &scene, const Scheme &scheme, const ColorMapping &seen, DrawingOptions options)
{
    // A handful of colors, only those the scene uses: each is looked at once, and the pixels
    // are painted from the result. The scales are made only for a scene that paints with them.
    std::optional<color::SchemeScales> scales;
    const auto scalesOf = [&]() -> const color::SchemeScales & {
        if (!scales)
            scales = color::schemeScales(scheme.colors);
        return *scales;
    };
    // One cache slot per paint, indexed by the enum value, so each color is worked out at most
    // once per call.
    std::array<std::optional<QColor>, PaintCount> fills;
    std::array<std::optional<QColor>, PaintCount> inks;
    const auto fill = [&](Paint p) {
        std::optional<QColor> &known = fills[size_t(p)];
        if (!known)
            known = toQColor(seen(colorOf(p, scheme, scalesOf)));
        return *known;
    };
    // Black or white is chosen against the surface's color before the vision mapping, and only the
    // chosen ink is then passed through seen.
    const auto inkOn = [&](Paint surface) {
        std::optional<QColor> &known = inks[size_t(surface)];
        if (!known)
            known = toQColor(seen(textColorOn(colorOf(surface, scheme, scalesOf))));
        return *known;
    };

    // Pixels that no shape covers keep the backdrop color.
    QImage image(scene.size(), QImage::Format_RGB32);
    image.fill(fill(Paint::Backdrop));
    {
        // The painter lives in its own block so that it ends before the image is returned.
        QPainter painter(&image);
        // Shapes are painted in the order they were added, so a child added after its parent
        // paints over it.
        for (const Shape &shape : scene.shapes())
            painter.fillRect(shape.rect, fill(shape.paint));
        painter.setRenderHint(QPainter::TextAntialiasing, options.antialiased);
        painter.setRenderHint(QPainter::Antialiasing, options.antialiased);
        for (const Text &text : scene.texts()) {
            // A text is skipped if its box has no width or is shorter than its font's pixel size.
            if (text.box.width() <= 0 || text.box.height() < text.pixelSize)
                continue;
            QFont font;
            font.setPixelSize(text.pixelSize);
            font.setBold(text.bold);
            // Without antialiasing, the font itself is asked for no antialiasing as well as the
            // painter's hints being turned off.
            if (!options.antialiased)
                font.setStyleStrategy(QFont::NoAntialias);
            const QFontMetrics metrics(font);
            // A text wider than its box is cut at the right with an ellipsis; a text with nothing
            // left to show is skipped.
            const QString shown = metrics.elidedText(text.text, Qt::ElideRight, text.box.width());
            if (shown.isEmpty())
                continue;
            painter.setFont(font);
            // A text with its own ink uses that paint's fill; otherwise it gets black or white,
            // whichever suits its surface.
            painter.setPen(text.ink ? fill(*text.ink) : inkOn(text.surface));
            painter.drawText(text.box, int(text.alignment), shown);
        }
    }
    return image;
}

} // namespace tintara::preview::drawing
