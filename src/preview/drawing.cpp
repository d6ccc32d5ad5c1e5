// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/drawing.h"

#include "preview/scene.h"
#include "preview/views.h"

#include <algorithm>

namespace tintara::preview {

using drawing::Texts;

QString viewName(View view)
{
    return Texts::tr(drawing::entryOf(view).name);
}

QString areaName(View view, int area)
{
    const auto row = size_t(std::clamp(area, 0, int(drawing::AreaCount) - 1));
    return Texts::tr(drawing::entryOf(view).areas[row]);
}

QString caption(const Scheme &scheme, Role role)
{
    const QString note = scheme.note(role).simplified();
    return note.isEmpty() ? roleName(role) : note;
}

QImage drawScheme(const Scheme &scheme, View view, const ColorMapping &seen, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    const QSize pixels(std::max(1, drawing::px(size.width() * devicePixelRatio)),
        std::max(1, drawing::px(size.height() * devicePixelRatio)));
    drawing::Captions captions;
    captions.shown = options.captions;
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = caption(scheme, role);

    const drawing::Scene scene = drawing::entryOf(view).layout(scheme, pixels, captions);
    Q_ASSERT_X(scene.faults().isEmpty(), "drawScheme", qPrintable(scene.faults().join(u'\n')));
    QImage image = drawing::paint(scene, scheme, seen, options);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage drawScheme(const Scheme &scheme, View view, Vision vision, Light light, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    return drawScheme(scheme, view, seeing(vision, light), size, devicePixelRatio, options);
}

QStringList layoutFaults(View view, QSize pixels)
{
    drawing::Captions captions;
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = roleName(role);
    return drawing::entryOf(view).layout(Scheme(), pixels, captions).faults();
}

QString describeDrawing(const Scheme &scheme, View view, const ColorMapping &seen)
{
    QStringList parts;
    for (Role role : Roles) {
        const int area = indexOf(role);
        const color::Rgb actual = scheme.colors[size_t(area)];
        const color::Rgb looks = seen(actual);
        QString name = areaName(view, area);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        QString hex = QLatin1Char('#') + actual.hex();
        if (looks != actual)
            hex = Texts::tr("%1 seen as %2").arg(hex, QLatin1Char('#') + looks.hex());
        parts << Texts::tr("%1 (%2): %3, %4 %")
                     .arg(name, caption(scheme, role), hex, QString::number(Shares[size_t(area)]));
    }
    return parts.join(QStringLiteral("; "));
}

QString describeArrangement(const Scheme &scheme, View view, int arrangement)
{
    const Arrangement &moves
        = Arrangements[size_t(std::clamp(arrangement, 0, int(Arrangements.size()) - 1))];
    QStringList parts;
    for (int area = 0; area < int(drawing::AreaCount); ++area) {
        const Role from = moves[size_t(area)];
        parts << Texts::tr("%1: %2 (%3)")
                     .arg(areaName(view, area),
                         QLatin1Char('#') + scheme.colors[size_t(indexOf(from))].hex(),
                         roleName(from));
    }
    QString text = parts.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    if (arrangement == 0)
        return Texts::tr("The current assignment. %1").arg(text);
    return text;
}

} // namespace tintara::preview
