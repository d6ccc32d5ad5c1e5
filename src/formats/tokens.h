// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>

// Design tokens (.tokens.json), the JSON format of the W3C Design Tokens Community Group
// (2025.10).
namespace tintara::formats {

/** How a token file writes a color: the 2025 object, or the `"#rrggbb"` text that tools made
 * before it take. */
enum class TokenColorForm { Object, Hex };

/**
 * A group per scheme and a color token per panel (`top`, `left`, `right`): `$type` "color",
 * `$value` {colorSpace "srgb", components 0..1, hex "#rrggbb"} or, in the hex form, "#rrggbb"
 * alone; `$description` the note when it is not blank. A group is named as writeCss names the
 * scheme's properties (cssNames: lower case, `-`, told apart by the scheme's number; "scheme-"
 * before a name that begins with no letter, as in SCSS, so that the JavaScript and SCSS names
 * tools make of it are names), which leaves nothing for a tool's own name conversion to fold
 * together; the scheme's title is the
 * group's `$description`, and the document's name the root group's. Tools that read `{…}` in
 * any text as a reference to another token stop at a name or a note that holds one, and tools
 * that copy a description into a CSS comment end it early at `*` `/`, losing the next color:
 * these texts are written through tokenText, which the reader undoes. UTF-8, members in that
 * order.
 */
QByteArray writeTokens(const Document &document, TokenColorForm form = TokenColorForm::Object);

/** A text as writeTokens writes it into a description: `{` and `}` in their full-width forms
 * (U+FF5B, U+FF5D), the `/` after a `*` as the division slash (U+2215) and a `<` before `/` or
 * `!` as U+FF1C, so that the CSS a tool copies it into can go into a page's `<style>`. */
QString tokenText(QString text);

/** A description of a scheme token file as it was before tokenText. */
QString plainText(QString text);

/**
 * The file is JSON or JSON5 (comments, names without quotes, single quotes, trailing commas:
 * token sources written by hand). Every color token, walking nested groups in file order, named by
 * its path ("Demo Scheme.top", cut to 256 characters with an ellipsis); the palette is named by the
 * root group's `$description`. A token is a color when its `$type`, or the nearest group's, is
 * "color", or when it has no type and its value is a hex text or a color object. A color is
 * read from its sRGB or linear sRGB components, else from its hex (#rgb, #rrggbb, alpha
 * dropped); tokens of other color spaces without a hex are skipped. A value "{group.token}"
 * stands for that token's value, followed through at most 32 references; one that leads
 * nowhere, in a cycle or too far is left out with a remark. Fails with the line for text that
 * is not JSON or nested too deep, a color value that is malformed or has components outside
 * 0..1, and for inputs over 16 MiB. A file without a single token (no `$value` anywhere) is a
 * plain one that names colors: every text that is a hex color or a CSS color function, named by
 * the members and array places that lead to it joined with "-" ("gray-0"); members whose name
 * begins with `$` are passed over, and a broken color is left out with a remark.
 */
ReadResult readTokens(QByteArrayView bytes);

} // namespace tintara::formats
