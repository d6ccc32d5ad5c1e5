// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>

// CSS custom properties (.css), for style sheets to use with var(); and the colors of any style
// sheet, read back.
namespace tintara::formats {

/**
 * One `:root` block with a property per panel, `--<scheme>-<panel>: #rrggbb;`, UTF-8 with an
 * `@charset` rule. The scheme part is the scheme's title in lower case (NFC) with every
 * character but letters, digits, combining marks and `_` folded to `-`, runs of `-` made one and
 * none at either end; letters of every script are kept as they are, which CSS allows in a name.
 * A title that folds to nothing becomes `scheme-N` (`untitled` alone). Schemes whose names fold
 * to the same text each get their number added (`--kitchen-3-top`), so no two properties share
 * a name. The scheme's title and the notes go into comments with every `*` `/` pair split, so
 * no text can end a comment early.
 */
QByteArray writeCss(const Document &document);

/** The scheme part of the property names as described for writeCss, before it is made unique. */
QString cssName(const NumberedScheme &scheme);

/** The scheme part of the property names of each of the document's schemes, made unique as
 * writeCss makes them: the names every format that names schemes by slug shares. */
QStringList cssNames(const Document &document);

/** A text as a CSS comment can hold it: one line, the `/` after a `*` as the division slash
 * (U+2215) and a `<` before `/` or `!` as U+FF1C, so that neither the comment nor the `<style>`
 * element of a page that holds the sheet ends early; readCss gives the text back. */
QString cssCommentText(const QString &text);

/**
 * The colors of a style sheet, in file order: every custom property whose value is a color,
 * named by the property without its dashes (`--brand` "brand"), and every color in another
 * property's value, named by the rule's selector and the property (".button border-color").
 * Colors are read as csscolor.h reads them, converted to sRGB and, out of its gamut, mapped into
 * it with a remark, an alpha left out with one; a value that is no color is passed over, one that
 * is a broken color left out with a remark. Three properties `--<x>-top`, `--<x>-left` and
 * `--<x>-right` in a row after a comment are a scheme as writeCss and the Tailwind theme write
 * one: the comment its title, a comment after each on its line its note. A name set again (in
 * `@media`, `@supports`, another rule) stands once, where it first stood, with the colors of its
 * last setting, as the cascade gives the last its way; a remark names it and where that last
 * setting is. Comments, strings and blocks nested to any depth are passed over; never fails
 * below MaxColors colors and 16 MiB.
 */
ReadResult readCss(QByteArrayView bytes);

} // namespace tintara::formats
