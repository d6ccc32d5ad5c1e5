// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Adobe Swatch Exchange (.ase): big-endian blocks of groups and colors.
namespace tintara::formats {

/** Colors that travel together in an ASE file: in a group of that name, or loose without one. */
struct AseGroup
{
    std::optional<QString> name;
    QList<NamedColor> colors;
};

/** An ASE file, version 1.0, of the groups in order: RGB float32 0..1, color type normal, every
 * name UTF-16BE and cut to 65 534 code units. */
QByteArray writeAse(const QList<AseGroup> &groups);

/** Version 1.0: one group per scheme, named after it, holding the three panels' colors as RGB
 * float32 0..1, color type normal, every name UTF-16BE and cut to 65 534 code units. */
QByteArray writeAse(const Document &document);

/**
 * The colors of every group and the loose ones, in file order, with their names (groups only
 * order them; the palette has no name). RGB and Gray are taken as they are; CMYK is converted
 * without an ink profile (red = (1 - C)(1 - K)); LAB (L 0..1 for 0..100, a and b as they are,
 * white D50) through Bradford adaptation to D65 and sRGB; colors of other models and blocks of
 * other types are skipped. Values are held to the model's range. Fails with the byte offset for
 * a file that is not ASE version 1, a block or field cut off, a name past its block, or a value
 * that is not a number, and for inputs over 16 MiB.
 */
ReadResult readAse(QByteArrayView bytes);

} // namespace tintara::formats
