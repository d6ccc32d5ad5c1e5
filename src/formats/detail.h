// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include "color/csscolor.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the formats share among themselves and do not offer to the rest of the program.
namespace tintara::formats::detail {

/** The translation context of every text the formats show a person. */
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::formats)
};

/** The error of every reader for an input over MaxInputSize. */
ReadError tooLarge();

/**
 * What a reader has to say about the colors it converted, approximated or left out, held to
 * MaxRemarks sentences: a hostile file of a million such colors must not make a million lines
 * for the dialog. The rest are counted in a last sentence.
 */
class Remarks
{
public:
    static constexpr qsizetype MaxRemarks = 100;

    void add(const QString &remark);
    /** The sentences, with "... and N more." after them when some were left off. */
    QStringList finished() const;

private:
    QStringList m_remarks;
    qsizetype m_more = 0;
};

/** "<name> is converted from <space> to sRGB", or "... and brought into the sRGB gamut". */
QString converted(const QString &name, qsizetype index, color::CssSpace space, bool mapped);
/** "<name> is a CMYK color: ...", the remark for a color whose sRGB is a guess. */
QString approximatedCmyk(const QString &name, qsizetype index);
/** "<name>: its transparency ... is left out." */
QString alphaDropped(const QString &name, qsizetype index, double alpha);

/** A color as a remark names it: its name in quotes, or "color N" (N from 1) when it has none. */
QString remarkName(const QString &name, qsizetype index);

/** How a name that several schemes share is told apart: from the name, the scheme's number and
 * the attempt (1, 2, ... while the result is still taken). */
using Decoration = std::function<QString(const QString &name, int number, int attempt)>;

/**
 * All different names, one for each of `names`: a name no other scheme has stays as it is;
 * each of a shared name becomes decorate(name, number, attempt), the first attempt that no
 * other name holds. `numbers` are the schemes' numbers, element by element.
 */
QStringList uniqueNames(
    const QStringList &names, const QList<int> &numbers, const Decoration &decorate);

/** The Decoration of the names of schemes by slug: "kitchen-3", then "kitchen-3-2". */
QString numberedName(const QString &name, int number, int attempt);

/**
 * The text whole when its UTF-8 takes at most `bytes` bytes; else its longest start that ends
 * between two characters as a person sees them (an emoji with its modifiers, a letter with its
 * accents stay together) and, with an ellipsis after it, still fits.
 */
QString fittedUtf8(const QString &text, qsizetype bytes);

/** "#rrggbb" in lower case, each component held to 0..255: as style sheets and palettes write
 * a color. */
QString hexLower(const color::Rgb &color);

/**
 * "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" in either letter case, the alpha left out; nothing
 * for any other text.
 */
std::optional<color::Rgb> fromHexText(QStringView text);

/**
 * A text for a comment or a description that CSS, a script or a page takes in: a `/` after `*`
 * becomes U+2215 and a `<` before `/` or `!` U+FF1C, so that it ends no comment and no `<style>`
 * or `<script>` element and opens no HTML comment. commentPlain gives the text back.
 */
QString commentSafe(QString text);
/** Only the `<` of commentSafe: for a script's `//` comment, which no `*` `/` ends. */
QString tagSafe(QString text);
/** The text before commentSafe. */
QString commentPlain(QString text);

/**
 * The text as an XML attribute's value holds it between double quotes: `&`, `<`, `>`, `"` as
 * entities, tab, line feed and carriage return as character references so that a reader's
 * normalisation does not make them spaces, and what XML 1.0 cannot hold (other control
 * characters, lone surrogates, U+FFFE and U+FFFF) as U+FFFD.
 */
QString xmlAttribute(const QString &text);

/** A value appended in big-endian order, as Adobe's swatch files store their numbers. */
void appendU16(QByteArray &bytes, quint16 value);
void appendU32(QByteArray &bytes, quint32 value);

/** The line without the spaces and tabs at either end, as the line-based palettes read one. */
QByteArrayView trimmedBlanks(QByteArrayView text);

/**
 * Whether three names are one scheme's Top, Left and Right as the style sheet exports write
 * them: the same stem followed by "top", "left" and "right" ("--porch-top", "$porch-left").
 */
bool namesOneScheme(const QString &top, const QString &left, const QString &right);

} // namespace tintara::formats::detail
