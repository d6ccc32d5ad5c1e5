// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/drawing.h"

#include "preview/scene.h"
#include "preview/views.h"

#include "color/scales.h"

#include <algorithm>

namespace tintara::preview {

using drawing::Texts;

namespace {

// Chooses the layout for a view. The scales page is used only when the scales option is on and the
// view is Interface; otherwise the view's own entry lays out the scheme. drawScheme, layoutFaults
// and describeDrawing all choose by the same test, so a fault list describes the layout that gets
// drawn.
drawing::Scene sceneOf(const Scheme &scheme, View view, QSize pixels,
    const drawing::Captions &captions, DrawingOptions options)
{
    if (options.scales && view == View::Interface)
        return drawing::interfaceScalesScene(pixels, captions);
    return drawing::entryOf(view).layout(scheme, pixels, captions);
}

// Always gives the actual color's hex. Only when the mapping changes the color does it add what it
// looks like, in the form "#%1 seen as #%2".
QString hexSeen(color::Rgb actual, const ColorMapping &seen)
{
    const color::Rgb looks = seen(actual);
    QString hex = QLatin1Char('#') + actual.hex();
    if (looks != actual)
        hex = Texts::tr("%1 seen as %2").arg(hex, QLatin1Char('#') + looks.hex());
    return hex;
}

// The page drawn with the scales: each part with the step it takes, in the order a reader
// meets them.
QString describeScales(const Scheme &scheme, const ColorMapping &seen)
{
    using drawing::Paint;
    // Parts in reading order. The Paint values must each be one that scaleStepOf places on a
    // scale, because its result is dereferenced below.
    const struct
    {
        const char *part;
        Paint paint;
    } parts[] = {
        {QT_TRANSLATE_NOOP("tintara::preview", "Background"), Paint::ScaleBackground},
        {QT_TRANSLATE_NOOP("tintara::preview", "header, footer and pictures"), Paint::ScaleRaised},
        {QT_TRANSLATE_NOOP("tintara::preview", "cards"), Paint::ScaleSurface},
        {QT_TRANSLATE_NOOP("tintara::preview", "borders of the cards"), Paint::ScaleBorder},
        {QT_TRANSLATE_NOOP("tintara::preview", "borders of the header and footer"),
            Paint::ScaleStrongBorder},
        {QT_TRANSLATE_NOOP("tintara::preview", "headings"), Paint::ScaleHeading},
        {QT_TRANSLATE_NOOP("tintara::preview", "text"), Paint::ScaleText},
        {QT_TRANSLATE_NOOP("tintara::preview", "navigation"), Paint::ScaleMutedText},
        {QT_TRANSLATE_NOOP("tintara::preview", "button"), Paint::ScaleButton},
        {QT_TRANSLATE_NOOP("tintara::preview", "edge of the button"), Paint::ScaleButtonEdge},
        {QT_TRANSLATE_NOOP("tintara::preview", "logo and underlines"), Paint::ScaleAccent},
        {QT_TRANSLATE_NOOP("tintara::preview", "links"), Paint::ScaleLink},
    };
    const color::SchemeScales scales = color::schemeScales(scheme.colors);
    QStringList said;
    for (const auto &part : parts) {
        const drawing::ScalePlace place = *drawing::scaleStepOf(part.paint);
        const auto &names = color::ScaleStepNames;
        // The step's index within a scale is where its name sits in ScaleStepNames. The text says
        // the name itself, for example 50, not the index.
        const auto step = size_t(std::find(names.begin(), names.end(), place.name) - names.begin());
        // NeutralScale is said as "Neutral". Any other scale index is named after the role panel
        // at that index in Roles.
        const QString scale = place.scale == drawing::NeutralScale ? Texts::tr("Neutral")
                                                                   : roleName(Roles[place.scale]);
        said << Texts::tr("%1: %2 %3, %4", "a part of the page, a scale, its step, the color")
                    .arg(Texts::tr(part.part), scale, QString::number(place.name),
                        hexSeen(scales[place.scale].steps[step].rgb, seen));
    }
    return Texts::tr("Drawn with the color scales. %1").arg(said.join(QStringLiteral("; ")));
}

} // namespace

QString viewName(View view)
{
    return Texts::tr(drawing::entryOf(view).name);
}

QString areaName(View view, int area)
{
    // Clamps the area into 0..AreaCount-1, so an out-of-range number names the nearest end; -1,
    // for example, names area 0.
    const auto row = size_t(std::clamp(area, 0, int(drawing::AreaCount) - 1));
    return Texts::tr(drawing::entryOf(view).areas[row]);
}

QString caption(const Scheme &scheme, Role role)
{
    // simplified() trims and collapses whitespace, so a note of spaces alone counts as blank and
    // the role's name is used.
    const QString note = scheme.note(role).simplified();
    return note.isEmpty() ? roleName(role) : note;
}

QImage drawScheme(const Scheme &scheme, View view, const ColorMapping &seen, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    // Device-independent size times ratio is rounded to whole pixels, at least 1 each way, so an
    // empty widget still gets a 1×1 image.
    const QSize pixels(std::max(1, drawing::px(size.width() * devicePixelRatio)),
        std::max(1, drawing::px(size.height() * devicePixelRatio)));
    drawing::Captions captions;
    captions.shown = options.captions;
    // Captions are indexed by the role's area, since area i is painted in colors[i].
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = caption(scheme, role);

    const drawing::Scene scene = sceneOf(scheme, view, pixels, captions, options);
    // In debug builds, a layout that breaks its rule of nested, non-overlapping shapes stops here
    // with one line per fault.
    Q_ASSERT_X(scene.faults().isEmpty(), "drawScheme", qPrintable(scene.faults().join(u'\n')));
    QImage image = drawing::paint(scene, scheme, seen, options);
    // With the ratio set, a painter draws the image at its device-independent size.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage drawScheme(const Scheme &scheme, View view, Vision vision, Light light, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    return drawScheme(scheme, view, seeing(vision, light), size, devicePixelRatio, options);
}

QStringList layoutFaults(View view, QSize pixels, DrawingOptions options)
{
    // Uses a default Scheme and the role names as captions, and the same sceneOf choice as
    // drawScheme.
    drawing::Captions captions;
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = roleName(role);
    return sceneOf(Scheme(), view, pixels, captions, options).faults();
}

QString describeDrawing(
    const Scheme &scheme, View view, const ColorMapping &seen, DrawingOptions options)
{
    if (options.scales && view == View::Interface)
        return describeScales(scheme, seen);
    QStringList parts;
    for (Role role : Roles) {
        const int area = indexOf(role);
        QString name = areaName(view, area);
        // areaName is lower case; only the first letter is raised here, and an empty name is left
        // as it is.
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        // The share comes from Shares at the role's area index, so it stays the nominal 60/30/10
        // rather than a measured value.
        parts << Texts::tr("%1 (%2): %3, %4 %")
                     .arg(name, caption(scheme, role), hexSeen(scheme.colors[size_t(area)], seen),
                         QString::number(Shares[size_t(area)]));
    }
    return parts.join(QStringLiteral("; "));
}

QString describeArrangement(const Scheme &scheme, View view, int arrangement)
{
    // The arrangement number is clamped into the range of Arrangements before indexing.
    const Arrangement &moves
        = Arrangements[size_t(std::clamp(arrangement, 0, int(Arrangements.size()) - 1))];
    QStringList parts;
    for (int area = 0; area < int(drawing::AreaCount); ++area) {
        // moves[area] is the role whose current color goes to that area. Its color is looked up
        // through that role's own index, so each color is named by the panel holding it now.
        const Role from = moves[size_t(area)];
        parts << Texts::tr("%1: %2 (%3)")
                     .arg(areaName(view, area),
                         QLatin1Char('#') + scheme.colors[size_t(indexOf(from))].hex(),
                         roleName(from));
    }
    QString text = parts.join(QStringLiteral(", "));
    // Only the first area's name is capitalised; the later ones stay lower case inside the list.
    text[0] = text[0].toUpper();
    if (arrangement == 0)
        return Texts::tr("The current assignment. %1").arg(text);
    return text;
}

} // namespace tintara::preview
