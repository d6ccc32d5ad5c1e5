// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// LibreOffice palettes (.soc): an XML color table, which LibreOffice and Scribus read.
namespace tintara::formats {

/**
 * The document as LibreOffice writes its own palettes: UTF-8 XML, an `ooo:color-table` holding a
 * `draw:color` per panel, scheme by scheme, its `draw:name` the color's label and its
 * `draw:color` "#rrggbb". A tab in a label is written as a character reference, so a reader
 * does not make it a space; a palette has no name of its own, so the document's is not written.
 */
QByteArray writeSoc(const Document &document);

/**
 * The colors of every `draw:color` element, in file order, with their `draw:name`. Takes the
 * table as LibreOffice writes it (`ooo:color-table`) and as older office suites did
 * (`office:color-table`), whatever the namespaces' prefixes; colors are "#rrggbb" or "#rgb".
 * Fails with the line for text that is not well-formed XML, a root that is not a color table, a
 * color without a value or with one that is not hex, more than MaxColors colors, and for inputs
 * over 16 MiB.
 */
ReadResult readSoc(QByteArrayView bytes);

} // namespace tintara::formats
