// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/scales.h"
#include "formats/fileformat.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// A scheme's color scales as the files of a design system take them: a name per step, each
// panel's steps together, the same names in every format (`top-50`, `neutral-950`).
namespace tintara::formats {

/** The scales of one scheme, ready to write. */
struct ScaleDocument
{
    /** The scheme's title, as the other exports name it ("Untitled" for none). */
    QString title;
    color::Rgb background {255, 255, 255};
    /** Top, Left, Right and the neutral scale, as color::schemeScales makes them. */
    color::SchemeScales scales {};
};

/** The scales of a scheme against a background: the scheme's title as schemeDocument gives it. */
ScaleDocument scaleDocument(
    const Scheme &scheme, int number = 0, const color::ScaleOptions &options = {});

/** "Top", "Left", "Right", "Neutral": how the files name each scale, in every language. */
QString scaleName(int scale);

/** The name of one step in lower case, as style sheets take it: "top-50". */
QString stepSlug(int scale, int step);

/** True for the formats that take the scales: every one that names its colors and is text or
 * ASE (GIMP palette, ASE, CSS, both design tokens, hex list, SCSS, both Tailwind themes). */
bool takesScales(Format format);

/**
 * The scales in the format's bytes; nothing for a format that does not take them.
 *
 * - CSS: one `:root` block of `--top-50: #rrggbb;` and so on, a comment before each scale;
 *   Tailwind 4 the same in `@theme` with `--color-top-50`, which makes `bg-top-50`.
 * - SCSS: `$top-50: #rrggbb;`. Tailwind 3: `theme.extend.colors` with an object per scale whose
 *   keys are the steps (`top: {50: '#…'}`), which makes the same classes.
 * - Design tokens: a group per scale (`top`, with its name as `$description`) holding a color
 *   token per step (`50`), in the 2025 object or the hex form; the root's `$description` says
 *   whose scales they are and against what.
 * - GIMP palette: eleven columns, a line per step named "Top 50"; ASE: a group per scale;
 *   hex list: `#RRGGBB`, a tab and "Top 50".
 */
std::optional<QByteArray> writeScales(Format format, const ScaleDocument &document);

/** The save dialog's filter for the scheme with its scales in the format: "CSS custom properties
 * with color scales (*.css)"; one per format that takes them, after the formats' own. */
QString scalesFilter(Format format);
QStringList scalesFilters();
/** The format whose scalesFilter is `filter`; nothing for any other text. */
std::optional<Format> formatForScalesFilter(QStringView filter);

/**
 * The document's scheme and its scales in one file of the format, as Export Scheme writes them
 * "with color scales": the scheme as the format's own writer gives it, then the scales as
 * writeScales names them (`--top-50`, a token group `top`, Tailwind's `top: {50: …}`), so that a
 * style sheet or a design system takes the two together. A scheme whose name would be a scale's
 * (a scheme named "Top") is named "<name> scheme" in the formats that group by name (design
 * tokens and the Tailwind configuration), whose groups would otherwise clash. Nothing for a
 * format that does not take scales. `shortened` as write() counts it.
 */
std::optional<QByteArray> writeWithScales(
    Format format, const Document &document, const ScaleDocument &scales, int *shortened = nullptr);

/** "Demo Scheme – color scales on #ffffff": the name of the file's contents. */
QString scalesTitle(const ScaleDocument &document);

} // namespace tintara::formats
