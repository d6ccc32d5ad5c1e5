// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme.h"

#include "color/conversions.h"

#include <QCoreApplication>

namespace tintara {

// Top has no case of its own: it breaks out to the return after the switch, so every path,
// including a value outside the three roles, ends with a translated name.
QString roleName(Role role)
{
    switch (role) {
    case Role::Top:
        break;
    case Role::Left:
        return QCoreApplication::translate("tintara::Role", "Left");
    case Role::Right:
        return QCoreApplication::translate("tintara::Role", "Right");
    }
    return QCoreApplication::translate("tintara::Role", "Top");
}

// Column 0 is the name, panel p reads its components from columns 1+3p to 3+3p and its note from
// 10+p; for example, Right (p = 2) reads columns 7, 8 and 9 and note 12.
Scheme Scheme::fromRow(const Row &row)
{
    Scheme scheme;
    scheme.name = row[0];
    const auto component
        = [&row](int column) { return color::toInteger(color::numericValue(row[column])); };
    for (int p = 0; p < 3; ++p) {
        scheme.colors[p]
            = color::Rgb::clamped(component(1 + 3 * p), component(2 + 3 * p), component(3 + 3 * p));
        scheme.notes[p] = row[10 + p];
    }
    return scheme;
}

// Writes the same column layout that fromRow() reads, so a row written here reads back to the same
// colors and notes.
Scheme::Row Scheme::toRow() const
{
    Row row;
    row[0] = name;
    for (int p = 0; p < 3; ++p) {
        row[1 + 3 * p] = color::decimalText(colors[p].red);
        row[2 + 3 * p] = color::decimalText(colors[p].green);
        row[3 + 3 * p] = color::decimalText(colors[p].blue);
        row[10 + p] = notes[p];
    }
    return row;
}

} // namespace tintara
