// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <optional>

// The palette formats as a choice: by a file's name, in a file dialog, for a writer or reader.
namespace tintara::formats {

/** Tokens and TokensHex are design tokens with a color as the 2025 object or as a hex text; Card
 * is the scheme card, a PNG picture that the drawing makes (preview/card.h), never write(). */
enum class Format {
    Gpl,
    Ase,
    Css,
    Tokens,
    TokensHex,
    Soc,
    Aco,
    Hex,
    Scss,
    TailwindJs,
    TailwindCss,
    Kpl,
    Svg,
    Card
};

inline constexpr Format Formats[] = {Format::Gpl, Format::Ase, Format::Css, Format::Tokens,
    Format::TokensHex, Format::Soc, Format::Aco, Format::Hex, Format::Scss, Format::TailwindJs,
    Format::TailwindCss, Format::Kpl, Format::Svg, Format::Card};

/** The format whose suffix ends the file name, in any letter case: .gpl, .ase, .css,
 * .tokens.json (Tokens); nothing for any other name (a plain .json included). */
std::optional<Format> formatForFileName(QStringView fileName);

/**
 * The readable format the bytes begin as, after a byte order mark and white space: "GIMP
 * Palette" a GIMP palette, "ASEF" Adobe Swatch Exchange, a zip a Krita palette, "<" and a color
 * table in the first 4 KiB a LibreOffice palette, a 16-bit version 1 or 2 and a count of colors
 * that the file has room for an Adobe Color Swatch file; "{", also after line and block comments
 * (JSON5), design tokens or a plain JSON file of colors (Tokens); after blank lines and `//` or
 * `;` comments, a line that begins with `$` SCSS, with a color in hex a hex list (when it also
 * holds a `{`, only if every line begins with one and none is a whole rule), with `@`, `:root` or
 * a comment or holding a `{` CSS; nothing for anything else. A token file is often named plain
 * .json, or anything at all.
 */
std::optional<Format> formatForContent(QByteArrayView bytes);

/** The format whose fileDialogFilter is `filter`; nothing for any other text. */
std::optional<Format> formatForFilter(QStringView filter);

/** The suffix a file of the format gets, with its dot: ".gpl", ".tokens.json". */
QString suffix(Format format);

/** The format's name for a person, translated: "GIMP palette", "Design tokens (hex)". */
QString formatTitle(Format format);

/** The format's name on the command line: "gpl", "tokens-hex". */
QString commandName(Format format);

/** The file dialog's filter for the format, translated: "GIMP palette (*.gpl)"; each format's
 * is its own, the two forms of design tokens too. */
QString fileDialogFilter(Format format);

/** The formats Tintara writes, or only those it reads, for a sentence: "GIMP palette (.gpl),
 * ... and LibreOffice palette (.soc)", each file kind once. */
QString formatList(bool readable);

/** The filters of a save dialog, one per format, in the order of Formats; the scheme card, which
 * shows one scheme, only for `schemes` 1. */
QStringList saveFilters(qsizetype schemes);

/** The filters of an open dialog: one for every readable palette first, then one per readable
 * format; design tokens are offered as any .json file. */
QStringList openFilters();

/** False for the Tailwind configuration, the SVG swatch sheet and the scheme card, which are
 * written but never read. */
bool canRead(Format format);

/** True for the formats whose files are not text: Adobe Swatch Exchange, Adobe Color Swatch,
 * Krita palettes, the scheme card. */
bool isBinary(Format format);

/** True for the scheme card: a picture of one scheme, drawn with fonts (preview/card.h), which
 * write() leaves to its caller. */
bool isDrawn(Format format);

/** The scheme a card of the document shows: its first, with the name the other formats give it
 * (a blank name is "Scheme N" or "Untitled"). The document holds a scheme. */
Scheme cardScheme(const Document &document);

/** The document in the format's bytes; `shortened`, when given, counts the names cut to fit
 * the format's readers (GIMP palettes cut long lines' names, the others none). Nothing for a
 * drawn format. */
QByteArray write(Format format, const Document &document, int *shortened = nullptr);

/** The format's reader on the bytes; CSS, which cannot be read, gives an error. */
ReadResult read(Format format, QByteArrayView bytes);

/** A file name for the document in the format: its name with the characters that file systems
 * refuse (`/ \ : * ? " < > |` and control characters) made `_`, and the suffix. */
QString suggestedFileName(const Document &document, Format format);

} // namespace tintara::formats
