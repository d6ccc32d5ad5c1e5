// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Krita palettes (.kpl): a zip holding the colors as XML.
namespace tintara::formats {

/** A palette zip holding more entries than this is refused unread. */
inline constexpr qsizetype KplMaxEntries = 64;
/** An entry that inflates to more than this many times its compressed size is refused unread. */
inline constexpr qsizetype KplMaxRatio = 200;

/**
 * The document as Krita writes a palette: a zip whose first entry, `mimetype`, is stored
 * uncompressed ("krita/x-colorset", as ODF files begin), then `colorset.xml` (a `Colorset` named
 * after the document, three columns, a row per scheme, a `ColorSetEntry` per panel named with its
 * label and holding its sRGB as `U8` components 0..1) and an empty `profiles.xml`, both deflated.
 * Every entry is dated 1980-01-01 with the permissions 0644, so the same document gives the same
 * bytes. Empty on the rare failure of the zip library.
 */
QByteArray writeKpl(const Document &document);

/**
 * The colors of `colorset.xml` in a zip, in file order, with their names, the palette named by
 * the `Colorset`. Before inflating a byte it refuses a zip of more than KplMaxEntries entries,
 * a `colorset.xml` that would inflate past 16 MiB or more than KplMaxRatio times its compressed
 * size. sRGB and RGB in an sRGB profile are taken as they are, linear sRGB (Krita's g10
 * profiles) converted exactly, gray taken as it is, CMYK estimated and Lab and XYZ (D50)
 * converted with a remark each; a group's name is tried as the title of a scheme. Fails for a
 * file that is no zip or holds no `colorset.xml`, XML that is not well-formed (by line), a color
 * component that is no number, more than MaxColors colors, and inputs over 16 MiB.
 */
ReadResult readKpl(QByteArrayView bytes);

} // namespace tintara::formats
