// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Design tokens (.tokens.json), the JSON format of the W3C Design Tokens Community Group
// (2025.10).
namespace tintara::formats {

/**
 * A group per scheme and a color token per panel (`top`, `left`, `right`): `$type` "color",
 * `$value` {colorSpace "srgb", components 0..1, hex "#rrggbb"}, `$description` the note when it
 * is not blank; the root group's `$description` is the document's name. A group is named after
 * the scheme's title with `{`, `}`, `.` and a leading `$` each made `_`; schemes whose names
 * come out the same each get their number added, "Kitchen (3)". UTF-8, members in that order.
 */
QByteArray writeTokens(const Document &document);

/** The name writeTokens gives the scheme's group, before it is made unique. */
QString tokenGroupName(const NumberedScheme &scheme);

/**
 * Every color token, walking nested groups in file order, named by its path ("Demo
 * Scheme.top", cut to 256 characters with an ellipsis); the palette is named by the root
 * group's `$description`. A token is a color
 * when its `$type`, or the nearest group's, is "color", or when it has no type and its value is
 * a hex text or a color object. A color is read from its sRGB or linear sRGB components, else
 * from its hex (#rgb, #rrggbb, alpha dropped); tokens of other color spaces without a hex, and
 * references to other tokens, are skipped. Fails with the line for text that is not JSON or
 * nested too deep, a color value that is malformed or has components outside 0..1, and for
 * inputs over 16 MiB.
 */
ReadResult readTokens(QByteArrayView bytes);

} // namespace tintara::formats
