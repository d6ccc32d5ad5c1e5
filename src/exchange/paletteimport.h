// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "formats/palette.h"
#include "scheme/scheme.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Colors in from a palette file, as Import Colors and `tintara --import` both take them: QtCore
// only, so that the command line reads a file exactly as the window does.
namespace tintara::exchange {

/** What an import brings into the panels: colors, their names as notes, a palette's name. */
struct Incoming
{
    std::array<std::optional<color::Rgb>, 3> colors;
    std::array<std::optional<QString>, 3> notes;
    std::optional<QString> name;

    friend bool operator==(const Incoming &, const Incoming &) = default;
};

/**
 * A palette file read for import, refused when it is larger than formats::MaxInputSize, no
 * plain file (a pipe or a device could keep the reader waiting) or in no format Tintara reads;
 * an error names where the file went wrong.
 */
formats::ReadResult readPaletteFile(const QString &path);

/**
 * What a palette gives the panels: three colors or fewer go to Top, Left and Right in order;
 * of more, the three picked, in the order picked. Names become notes on one line, cut to
 * what a note holds; a panel of a scheme Tintara exported brings its own note (a blank one
 * too), and three panels of one such scheme bring its name instead of the palette's.
 */
Incoming incomingFrom(const formats::Palette &palette, const std::array<int, 3> &picked);

/**
 * A library row with what an import brings: each color and note given replaces its panel's, a
 * name the scheme's; every other text stays exactly as it was stored.
 */
Scheme::Row importedRow(Scheme::Row row, const Incoming &incoming);

/**
 * The colors a text holds, in their order, at most `limit`: a GIMP palette's, design tokens' or
 * a LibreOffice palette's text as its reader reads it; any other text (a hex list, CSS, SCSS,
 * a line of prose) for each color written in it as CSS Color 4 writes one (`#3a7bd5`,
 * `rgb(58, 123, 213)`, `oklch(...)`, ...), or as six hex digits alone; a text that is one named
 * color, that color. Colors outside the screen's gamut are mapped into it. Nothing for a text
 * over formats::MaxInputSize.
 */
QList<color::Rgb> colorsInText(QStringView text, qsizetype limit = 3);

} // namespace tintara::exchange
