// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// `tintara --import FILE --scheme N`: a palette file into a scheme of the library, by the command
// itself or, while Tintara runs, by the running program, and what the two say to each other over
// the preferences folder's socket. Anyone who can reach the socket can send anything: a request
// is taken only when it is exactly what a command writes, and an answer likewise.
namespace tintara {

/** The import a later command hands to the running program. */
struct ImportRequest
{
    /** 1..28. */
    int scheme = 0;
    /** Absolute, as the command resolved it: the program runs in a folder of its own. */
    QString path;

    friend bool operator==(const ImportRequest &, const ImportRequest &) = default;
};

/** What came of an import, for the command to report and end with. */
struct ImportOutcome
{
    /** The command's exit status: 0 imported, 1 a file could not be read or written, 3 the file
     * holds no color. */
    int status = 0;
    /** Lines for standard error: the reason of a failure, or what the reader converted. */
    QStringList lines;

    friend bool operator==(const ImportOutcome &, const ImportOutcome &) = default;
};

/**
 * "import N PATH\n", the path's bytes in base64: no byte of a path (a space, a line feed, any
 * encoding) can end or split the line.
 */
QByteArray encodeImportRequest(const ImportRequest &request);

/**
 * The request of a line that is exactly what encodeImportRequest writes for a scheme 1..28 and
 * an absolute path without a zero byte; nothing for any other line.
 */
std::optional<ImportRequest> decodeImportRequest(QByteArrayView line);

/**
 * The file's colors read as Import Colors reads them (its first three, or the scheme Tintara
 * exported with its notes and name) put into row, a scheme of the library: the outcome, and
 * with status 0 the new row in imported.
 */
ImportOutcome importIntoRow(const QString &path, const Scheme::Row &row, Scheme::Row &imported);

/**
 * The import when no Tintara runs, by the holder of the preferences folder's lock: the library
 * read from folder as the window opens it (the data file, else the previous version's file, else
 * the defaults), the file put into scheme number, the data file written atomically. Nothing is
 * written after a failure.
 */
ImportOutcome importIntoLibrary(const QString &folder, int number, const QString &path);

/** "imported STATUS LINES\n", the lines as UTF-8 joined by line feeds, in base64. */
QByteArray encodeImportAnswer(const ImportOutcome &outcome);

/** The outcome of a line that encodeImportAnswer could have written; nothing for any other. */
std::optional<ImportOutcome> decodeImportAnswer(QByteArrayView line);

} // namespace tintara
