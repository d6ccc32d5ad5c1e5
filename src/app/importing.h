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

class InstanceLock;

/**
 * What a command (or a start that does not ask) says when the preferences folder's lock names
 * another computer: which one, and the lock file to remove once Tintara no longer runs there.
 */
QString heldElsewhere(const InstanceLock &lock, const QString &folder);

/** The import a later command hands to the running program. */
struct ImportRequest
{
    /** 1..28. */
    int scheme = 0;
    /** Absolute, as the command resolved it: the program runs in a folder of its own. */
    QString path;
    /**
     * Milliseconds since 1970 (UTC) from which on the command no longer waits for the answer:
     * the running program, which may have been stopped or busy, refuses the request then, so
     * that an import the command reported as failed never happens later. Sender and holder
     * share the machine, and with it the clock.
     */
    qint64 until = 0;

    /** Whether the command has given up on the request by now (milliseconds since 1970). */
    bool hasExpired(qint64 now) const { return now >= until; }

    friend bool operator==(const ImportRequest &, const ImportRequest &) = default;
};

/**
 * What the running program may take, after the request's deadline, to read the file and write
 * the library: the command waits that much longer for its answer (half its wait when that is
 * shorter).
 */
inline constexpr int ImportApplyAllowanceMs = 5000;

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
 * "import N PATH UNTIL\n", the path's bytes in base64 (no byte of a path, a space, a line feed,
 * any encoding, can end or split the line), the deadline in decimal.
 */
QByteArray encodeImportRequest(const ImportRequest &request);

/**
 * The request of a line that is exactly what encodeImportRequest writes for a scheme 1..28, an
 * absolute path without a zero byte and a deadline after 1970; nothing for any other line. Whether
 * the deadline has passed is the caller's to ask, as late as it can (hasExpired).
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
