// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>

// A swatch sheet: a picture of each scheme for a person, which drawing programs open. It is no
// palette, so nothing reads it back.
namespace tintara::formats {

/** The width of a sheet, and the height each scheme adds to it, in px. */
inline constexpr int SheetWidth = 960;
inline constexpr int SheetHeight = 470;

/**
 * The document as an SVG 1.1 picture, UTF-8: one sheet per scheme, stacked from the top, each
 * with the scheme's title, a swatch per panel (a `rect` of class "swatch", filled "#rrggbb", in
 * the order Top, Left, Right) with the panel's name, note, hex and estimated LRV beneath it,
 * and each pair's contrast ratio and LRV difference with the check's verdict and guidance. The
 * figures and their words are the check's, in the language of the program; names and notes are
 * escaped so that no text can end an element, and a note longer than its column is clipped
 * there rather than running into the next.
 */
QByteArray writeSvg(const Document &document);

} // namespace tintara::formats
