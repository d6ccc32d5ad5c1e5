// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "scheme/scheme.h"

#include <QTest>

#include <optional>

// How a failed QCOMPARE shows the program's own values.
namespace QTest {

// QTest frees the returned string with delete[], so each printer hands back a qstrdup copy, not
// qPrintable's temporary buffer.
template <> inline char *toString(const tintara::color::Rgb &color)
{
    return qstrdup(qPrintable(color.hex()));
}

template <> inline char *toString(const std::optional<tintara::color::Rgb> &color)
{
    // An empty optional prints as "nothing", so a failed comparison with no color stays readable.
    return qstrdup(color ? qPrintable(color->hex()) : "nothing");
}

template <> inline char *toString(const tintara::Scheme &scheme)
{
    // Prints the name, the three hex colors, then the three notes separated by " / " and " | ".
    return qstrdup(qPrintable(
        QStringLiteral("%1: %2 %3 %4 / %5 | %6 | %7")
            .arg(scheme.name, scheme.colors[0].hex(), scheme.colors[1].hex(),
                scheme.colors[2].hex(), scheme.notes[0], scheme.notes[1], scheme.notes[2])));
}

} // namespace QTest
