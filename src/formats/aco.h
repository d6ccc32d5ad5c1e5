// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Adobe Color Swatch files (.aco), the swatches of Photoshop: big-endian 16-bit values.
namespace tintara::formats {

/** An ACO file holds at most this many colors: its count is 16 bits. */
inline constexpr qsizetype AcoMaxColors = 0xFFFF;

/**
 * The document as Photoshop writes swatches: a version 1 section of the colors (RGB, each
 * component 0..255 times 257, so 0..65535 exactly) followed by the version 2 section of the same
 * colors with their labels in UTF-16BE, each with its length and a terminating 0. A palette has
 * no name of its own. Colors past AcoMaxColors are left out.
 */
QByteArray writeAco(const Document &document);

/**
 * The colors of a version 1 or a version 2 file, or of a version 1 section followed by its
 * version 2 (whose names it takes); bytes after the last section are left alone. RGB and HSB
 * are taken exactly; grayscale (0..10000 of black) too; CMYK and wide CMYK are converted without
 * an ink profile and Lab (white D50) through Bradford adaptation to D65 and sRGB, each with a
 * remark, and colors of the color books (Pantone, HKS and others) are left out with a remark.
 * Fails with the byte offset for a file that does not begin as version 1 or 2, a section or name
 * cut off, a version 2 section after version 1 that is broken, and for inputs over 16 MiB.
 */
ReadResult readAco(QByteArrayView bytes);

} // namespace tintara::formats
