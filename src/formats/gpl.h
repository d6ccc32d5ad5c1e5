// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// GIMP palettes (.gpl), which GIMP, Inkscape and Krita read.
namespace tintara::formats {

/** The document as GIMP writes a palette: UTF-8, LF lines, `Name:` the document's name,
 * three columns, and one `%3d %3d %3d\t<label>` line per panel, scheme by scheme. */
QByteArray writeGpl(const Document &document);

/**
 * The palette's name and colors. Takes LF, CRLF or lone CR lines, a byte order mark, comments,
 * `Columns:`, spaces or tabs between the numbers, and color lines without a name (an empty
 * name); a line that is not UTF-8 is read as Latin-1. Fails at the first line that is not a
 * color, or whose components are not three whole numbers 0..255, and for inputs over 16 MiB.
 */
ReadResult readGpl(QByteArrayView bytes);

} // namespace tintara::formats
