// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// GIMP palettes (.gpl), which GIMP, Inkscape and Krita read.
namespace tintara::formats {

/** The bytes a line of a written palette takes at most, its line end included. Readers with a
 * line buffer of 1024 bytes drop a palette, or make up a color, at a longer line. */
inline constexpr qsizetype GplLineLimit = 999;

/**
 * The document as GIMP writes a palette: UTF-8, LF lines, `Name:` the document's name, three
 * columns, and one `%3d %3d %3d\t<label>` line per panel, scheme by scheme. A name that would
 * make its line longer than GplLineLimit is cut between two characters with an ellipsis after
 * it, from its end, so a note goes before the scheme's name and the numbers are never touched;
 * `shortened`, when given, counts the names cut.
 */
QByteArray writeGpl(const Document &document, int *shortened = nullptr);

/**
 * The palette's name and colors. Takes LF, CRLF or lone CR lines, a byte order mark, comments,
 * `Columns:`, spaces or tabs between the numbers, and color lines without a name (an empty
 * name); a line that is not UTF-8 is read as Latin-1. Fails at the first line that is not a
 * color, or whose components are not three whole numbers 0..255, and for inputs over 16 MiB.
 */
ReadResult readGpl(QByteArrayView bytes);

} // namespace tintara::formats
