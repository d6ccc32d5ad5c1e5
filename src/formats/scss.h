// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// Style sheets' own palettes: SCSS variables (.scss) and a Tailwind theme, for the build tools
// of web pages.
namespace tintara::formats {

/**
 * A variable per panel, `$<scheme>-<panel>: #rrggbb;`, UTF-8: the scheme part as cssNames makes
 * it, with `_` made `-` (Sass takes the two for one) and `scheme-` before a name that begins with
 * a digit, which no Sass name may; told apart again by the scheme's number. The document's name,
 * each scheme's title on the line before its variables, and each note after its variable are
 * `//` comments, which end only at the line's end, so they come back whole.
 */
QByteArray writeScss(const Document &document);

/** The scheme part of each scheme's variables as writeScss names them. */
QStringList scssNames(const Document &document);

/**
 * Every variable whose value is a color, `$name: <color>;` with `!default` or `!global` after
 * it or not, named by the variable without its `$`; a value that is another such variable
 * (`$accent: $brand;`) is that variable's color. Colors are read as CSS reads them (color/
 * csscolor.h): converted to sRGB and, out of its gamut, mapped into it, each with a remark, an
 * alpha left out with one; a value that is no color is passed over, and one that is a broken
 * color is left out with a remark. Three variables `<x>-top`, `<x>-left` and `<x>-right` in a
 * row after a `//` comment line are a scheme as writeScss writes one: the comment its title, a
 * `//` comment after each its note. A map, `$name: ("key": <color>, ...)` over any number of
 * lines, gives each of its colors as `<name>-<key>`, a map in a map `<name>-<key>-<key>` (to 32
 * levels); a list or another value in parentheses gives none. Fails past MaxColors colors and
 * for inputs over 16 MiB.
 */
ReadResult readScss(QByteArrayView bytes);

/**
 * A Tailwind configuration (`tailwind.config.js`): `module.exports = {theme: {extend: {colors:
 * {...}}}}` with an object per scheme, named as writeCss names its properties, holding `top`,
 * `left` and `right`, so classes read `bg-<scheme>-top`. Titles and notes are `//` comments.
 */
QByteArray writeTailwindConfig(const Document &document);

/**
 * A Tailwind 4 theme: an `@theme` block with a `--color-<scheme>-<panel>` property per panel,
 * named by themeNames, which Tailwind 4 turns into `bg-<scheme>-top` and the like; titles and
 * notes in comments as writeCss writes them.
 */
QByteArray writeTailwindTheme(const Document &document);

/**
 * The scheme part of a Tailwind 4 theme's names, before it is made unique: Tailwind 4 makes
 * utilities of ASCII names only, so cssName's letters lose their accents (NFKD), the Latin
 * letters that have none to lose are spelt out (ß ss, æ ae, œ oe, ø o, ł l, đ d, ð d, þ th,
 * ı i), and letters of other scripts are folded as punctuation is; a title that keeps nothing
 * becomes `scheme-N` (`untitled` alone).
 */
QString themeName(const NumberedScheme &scheme);

/** themeName of each of the document's schemes, told apart as cssNames tells names apart. */
QStringList themeNames(const Document &document);

} // namespace tintara::formats
