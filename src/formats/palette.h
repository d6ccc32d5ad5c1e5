// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"
#include "scheme/text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the palette files hold, whichever the format: schemes going out, named colors coming in.
// File contents are the same in every language: names written into a file are data, not the
// program's texts, and only the error messages are translated.
namespace tintara::formats {

/** The readers refuse anything larger, before they look at a single byte: 16 MiB. */
inline constexpr qsizetype MaxInputSize = qsizetype(16) << 20;

/** The readers refuse a file of more colors than this: more than any palette holds, and few
 * enough that what a reader makes of them stays a bounded multiple of the input. */
inline constexpr qsizetype MaxColors = qsizetype(1) << 20;

/** A color read from a file, with the name the file gives it (empty when it gives none). */
struct NamedColor
{
    QString name;
    color::Rgb color;
    /** The title of the scheme the color is a panel of, when the file names it as Tintara's
     * exports do ("Demo Scheme \u2013 Top: Main Color", an ASE group, a token group); nothing for
     * other files. */
    std::optional<QString> scheme {};
    /** With a scheme: the panel's note, empty for a blank one. */
    QString note {};

    friend bool operator==(const NamedColor &, const NamedColor &) = default;
};

/**
 * What a reader found: the palette's own name when the file names it, its colors in order, and
 * what it did to colors that were not plain sRGB (converted, approximated, brought into the
 * gamut) or could not take, for a person to read: each a translated sentence.
 */
struct Palette
{
    std::optional<QString> name;
    QList<NamedColor> colors;
    QStringList remarks {};

    friend bool operator==(const Palette &, const Palette &) = default;
};

/** Why a file could not be read, and where: a line of a text file or a byte of a binary one. */
struct ReadError
{
    enum class Unit { File, Line, Byte };

    Unit unit = Unit::File;
    /** Lines count from 1, bytes from 0; unused for Unit::File. */
    qint64 position = 0;
    /** Translated, a clause without a capital or a full stop: "the file is not a GIMP palette". */
    QString reason;

    /** A problem with the file as a whole, such as its size. */
    static ReadError wholeFile(const QString &reason) { return {Unit::File, 0, reason}; }
    /** A problem on line `line` (from 1) of a text file. */
    static ReadError atLine(qint64 line, const QString &reason)
    {
        return {Unit::Line, line, reason};
    }
    /** A problem at byte `offset` (from 0) of a binary file. */
    static ReadError atByte(qint64 offset, const QString &reason)
    {
        return {Unit::Byte, offset, reason};
    }

    /** One translated sentence for a person, the position first: "Line 4: ...". */
    QString message() const;

    friend bool operator==(const ReadError &, const ReadError &) = default;
};

/** Either the palette a reader found or why it found none. */
class ReadResult
{
public:
    ReadResult(Palette palette)
        : m_value(std::move(palette))
    { }
    ReadResult(ReadError error)
        : m_value(std::move(error))
    { }

    /** True when the file was read; palette() is then valid, error() otherwise. */
    bool ok() const { return std::holds_alternative<Palette>(m_value); }
    const Palette &palette() const { return std::get<Palette>(m_value); }
    const ReadError &error() const { return std::get<ReadError>(m_value); }

private:
    std::variant<Palette, ReadError> m_value;
};

/** A scheme as an export lists it: its number in the library (1..28), or 0 when it stands alone. */
struct NumberedScheme
{
    int number = 0;
    Scheme scheme;
};

/** What a writer writes: a name for the whole file and the schemes in their order. */
struct Document
{
    QString name;
    QList<NumberedScheme> schemes;
};

/** True when the scheme is worth exporting: it has a name that is not blank, or a color that is
 * not black. */
bool isUsed(const Scheme &scheme);

/** The library as one file named "Tintara library": every used scheme of `library` (element i is
 * scheme i + 1), each keeping its number. */
Document libraryDocument(const QList<Scheme> &library);

/** One scheme on its own, the file named after it: a blank name is "Scheme N" for scheme
 * `number` of the library, as libraryDocument calls it, and "Untitled" for number 0. */
Document schemeDocument(const Scheme &scheme, int number = 0);

/** The panel's name as the program shows it: "Top", "Left" or "Right". */
QString panelName(Role role);

/** The scheme's name on one line without the spaces around it; "Scheme N" for a blank name in the
 * library, "Untitled" for a blank one alone. */
QString schemeTitle(const NumberedScheme &scheme);

/** The panel's note on one line without the spaces around it; empty when the note is blank. */
QString noteText(const Scheme &scheme, Role role);

/** The name every format gives a panel's color: "Demo Scheme – Top: Main Color", or
 * "Demo Scheme – Top" when the note is blank. Always one line. */
QString colorLabel(const NumberedScheme &scheme, Role role);

/**
 * Finds the schemes in colors named as colorLabel names them: three colors in a row labelled
 * "<title> – Top", "<title> – Left" and "<title> – Right", each with ": <note>" or nothing
 * after it, get the title as their scheme and the notes as their notes. `groups`, when given,
 * holds the name of each color's group (empty for none): a group's name is tried as the title
 * first, which settles titles that hold " – Top" themselves. Colors that already have a scheme
 * are left as they are.
 */
void recogniseSchemes(QList<NamedColor> &colors, const QStringList &groups = {});

} // namespace tintara::formats
