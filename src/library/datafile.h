// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

// The scheme library as a table of texts, and the plain text file it lives in: 364 lines, one
// value a line, scheme by scheme. No widgets here: the main window calls these.
namespace tintara::library {

inline constexpr int Rows = 28;
inline constexpr int Columns = 13;
inline constexpr int Lines = Rows * Columns;

/** Row r is scheme r + 1: name, Top/Left/Right red, green, blue, then three comments. */
using Table = std::array<Scheme::Row, Rows>;
static_assert(std::tuple_size_v<Scheme::Row> == Columns);

inline constexpr char DataFileName[] = "tintaradata.txt";
inline constexpr char LegacyFileName[] = "tintara5.plist";

/** At most this much of a file is read: a real library is a few kilobytes. */
inline constexpr qint64 ReadLimit = 1 << 20;

/**
 * The longest value Tintara keeps (a scheme's TextLimit). A library of 364 such values in
 * four-byte characters is well under a third of ReadLimit, so every file Tintara can write is
 * read back whole.
 */
inline constexpr qsizetype ValueLimit = TextLimit;

/** What a read found beyond what Tintara keeps: a file made elsewhere. */
struct Overflow
{
    bool longValues = false; // a value longer than ValueLimit, cut
    bool extraLines = false; // text after the 364th line, left out
    bool pastReadLimit = false; // bytes past ReadLimit, not read

    bool any() const { return longValues || extraLines || pastReadLimit; }
};

/** The library a first start begins with: one demonstration scheme and 27 free slots. */
Table defaults();

/**
 * Reads values line by line into a table, row by row. LF, CRLF and lone CR all end a line; a
 * line that is not UTF-8 is read as Latin-1; values past the end of a short file are empty;
 * values are cut to ValueLimit; lines after the 364th and anything past ReadLimit are ignored.
 * What was cut or ignored is reported in overflow.
 */
Table read(QIODevice &device, Overflow *overflow = nullptr);

/**
 * A value as a line of the file holds it: line ends become spaces, and nothing else changes (text
 * from outside is made single-line before it reaches a scheme).
 */
QString withoutLineEnds(QString value);

/** The file's bytes: every value and a LF, UTF-8. */
QByteArray serialize(const Table &table);

/**
 * Replaces the file at path with the table, atomically: the old file stays intact when the
 * write fails. Creates the folder when it is missing. Returns the reason of a failure, or an
 * empty text.
 */
QString writeFile(const QString &path, const Table &table);

} // namespace tintara::library
