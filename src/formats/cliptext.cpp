// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/cliptext.h"

#include "formats/palette.h"

namespace tintara::formats {

// Each line but the first is preceded by its LF, so the text never ends with one; this depends on
// Top being the first of Roles, or the text would start with an LF.
QString schemeText(const Scheme &scheme)
{
    QString text;
    for (Role role : Roles) {
        if (role != Role::Top)
            text += u'\n';
        const color::Rgb &c = scheme.color(role);
        text += u'#' + color::Rgb::clamped(c.red, c.green, c.blue).hex() + u'\t' + panelName(role);
        const QString note = noteText(scheme, role);
        if (!note.isEmpty())
            text += QStringLiteral(": ") + note;
    }
    return text;
}

std::optional<color::Rgb> colorFromText(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'#')) {
        text = text.sliced(1);
        // Only after a `#` is the three-digit form expanded, each digit doubled: `#f0a` becomes
        // `ff00aa` before fromHex. A bare three-digit text goes to fromHex unchanged.
        if (text.size() == 3) {
            const QChar doubled[6] = {text[0], text[0], text[1], text[1], text[2], text[2]};
            return color::Rgb::fromHex(QStringView(doubled, 6));
        }
    }
    return color::Rgb::fromHex(text);
}

} // namespace tintara::formats
