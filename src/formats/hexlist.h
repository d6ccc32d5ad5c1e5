// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Plain hex lists (.hex): one color a line, its name after it, as people keep colors in notes
// and as pixel-art sites hand out palettes.
namespace tintara::formats {

/** The document as a line per panel, scheme by scheme: `#RRGGBB`, a tab and the color's label;
 * UTF-8, LF lines. A list has no name of its own. */
QByteArray writeHexList(const Document &document);

/**
 * A color a line: `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa` or six hex digits alone, in either
 * letter case, then optionally white space and the color's name (the rest of the line); an alpha
 * is left out with a remark. Blank lines and lines that begin with `//` or `;` are passed over;
 * takes LF, CRLF or lone CR lines and a byte order mark, and a line that is not UTF-8 is read as
 * Latin-1. Fails at the first other line, past MaxColors colors, and for inputs over 16 MiB.
 */
ReadResult readHexList(QByteArrayView bytes);

/** Whether the line (after white space) begins with a color as readHexList reads one. */
bool beginsWithHexColor(QByteArrayView line);

} // namespace tintara::formats
