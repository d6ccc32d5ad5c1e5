// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/importing.h"

#include "exchange/paletteimport.h"
#include "library/schemelibrary.h"
#include "scheme/text.h"
#include "toolkit/instancelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace tintara {

namespace {

struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(tintara::CommandLine)
};

constexpr int Imported = 0;
constexpr int FileFailure = 1;
constexpr int NoColor = 3;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the library's files did, for standard error: a failure ends the import unwritten, the
// rest is said beside it.
std::optional<QString> failureOf(const library::Problem &problem)
{
    using Kind = library::Problem::Kind;
    switch (problem.kind) {
    case Kind::DataFileUnreadable:
    case Kind::OldFileUnreadable:
        return CommandLine::tr("cannot read %1: %2").arg(shown(problem.path), problem.reason);
    case Kind::WriteFailed:
    case Kind::NotSaved:
        return CommandLine::tr("cannot write %1: %2").arg(shown(problem.path), problem.reason);
    case Kind::CopyFailed:
        return CommandLine::tr("%1 holds more than Tintara keeps and no copy of it could be made "
                               "(%2): it is left as it is")
            .arg(shown(problem.path), problem.reason);
    case Kind::CopyKept:
    case Kind::OldFileTakenOver:
    case Kind::OldFileKept:
        break;
    }
    return std::nullopt;
}

QString noteOf(const library::Problem &problem)
{
    using Kind = library::Problem::Kind;
    if (problem.kind == Kind::CopyKept)
        return CommandLine::tr("%1 held more than Tintara keeps; it is kept as it was in %2")
            .arg(shown(problem.path), shown(problem.copy));
    return CommandLine::tr("%1 holds more than Tintara could take over and is kept where it is")
        .arg(shown(problem.path));
}

constexpr QByteArrayView RequestWord = "import";
constexpr QByteArrayView AnswerWord = "imported";
// What a file system takes as a path, and what a few lines of messages come to.
constexpr qsizetype MaxPathBytes = 4096;
constexpr qsizetype MaxAnswerBytes = 8192;

// The fields of "WORD FIELD FIELD\n": exactly that many, separated by one space, none empty
// but the last, which base64 leaves empty for nothing.
std::optional<QList<QByteArray>> fields(QByteArrayView line, QByteArrayView word, int count)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> parts = line.chopped(1).toByteArray().split(' ');
    if (parts.size() != count + 1 || parts[0] != word)
        return std::nullopt;
    for (int i = 1; i < count; ++i) {
        if (parts[i].isEmpty())
            return std::nullopt;
    }
    return parts.mid(1);
}

// Base64 as toBase64 writes it, and nothing else: no line breaks, no stray characters, padding
// where it belongs.
std::optional<QByteArray> fromStrictBase64(const QByteArray &text, qsizetype limit)
{
    if (text.size() > (limit + 2) / 3 * 4)
        return std::nullopt;
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.toBase64() != text)
        return std::nullopt;
    return decoded.decoded;
}

// A plain decimal number in [low, high] of at most `digits` digits: no sign, no spaces, no
// leading zero.
std::optional<qint64> number(const QByteArray &text, qint64 low, qint64 high, int digits = 3)
{
    if (text.isEmpty() || text.size() > digits || text.startsWith('0'))
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Milliseconds since 1970 up to the year 33658: more than any clock reads.
constexpr int DeadlineDigits = 15;

} // namespace

QString heldElsewhere(const InstanceLock &lock, const QString &folder)
{
    // One arg() for all: a computer's name is text from a file, and may hold "%1".
    return CommandLine::tr("the preferences folder %1 is held by Tintara on another computer, "
                           "%2; if Tintara no longer runs there, remove %3 and try again")
        .arg(shown(folder), lock.holderHost(), shown(lock.lockPath()));
}

QByteArray encodeImportRequest(const ImportRequest &request)
{
    return RequestWord.toByteArray() + ' ' + QByteArray::number(request.scheme) + ' '
        + QFile::encodeName(request.path).toBase64() + ' ' + QByteArray::number(request.until)
        + '\n';
}

std::optional<ImportRequest> decodeImportRequest(QByteArrayView line)
{
    const std::optional<QList<QByteArray>> parts = fields(line, RequestWord, 3);
    if (!parts)
        return std::nullopt;
    const std::optional<qint64> scheme = number(parts->at(0), 1, library::Rows);
    const std::optional<QByteArray> path = fromStrictBase64(parts->at(1), MaxPathBytes);
    const std::optional<qint64> until
        = number(parts->at(2), 1, std::numeric_limits<qint64>::max(), DeadlineDigits);
    // Bytes that are no text in the system's encoding would name another file once read.
    if (!scheme || !path || !until || path->isEmpty() || path->contains('\0')
        || QFile::encodeName(QFile::decodeName(*path)) != *path)
        return std::nullopt;
    ImportRequest request {int(*scheme), QFile::decodeName(*path), *until};
    // Read from the running program's folder, a relative path would name another file.
    if (!QFileInfo(request.path).isAbsolute())
        return std::nullopt;
    return request;
}

ImportOutcome importIntoRow(const QString &path, const Scheme::Row &row, Scheme::Row &imported)
{
    const formats::ReadResult read = exchange::readPaletteFile(path);
    if (!read.ok())
        return {FileFailure,
            {CommandLine::tr("cannot import %1: %2").arg(shown(path), read.error().message())}};
    const formats::Palette &palette = read.palette();
    if (palette.colors.isEmpty())
        return {NoColor, {CommandLine::tr("%1 holds no color Tintara can take").arg(shown(path))}};
    // The first three, as the file lists them.
    imported = exchange::importedRow(row, exchange::incomingFrom(palette, {0, 1, 2}));
    ImportOutcome outcome;
    // What the reader converted or left out is said, never silently done.
    for (const QString &remark : palette.remarks)
        outcome.lines << singleLine(remark);
    return outcome;
}

ImportOutcome importIntoLibrary(const QString &folder, int number, const QString &path)
{
    library::SchemeLibrary schemes(folder);
    ImportOutcome outcome;
    for (const library::Problem &problem : schemes.fill(library::SchemeLibrary::Source::Either)) {
        if (const std::optional<QString> failure = failureOf(problem))
            return {FileFailure, {*failure}};
        outcome.lines << noteOf(problem);
    }
    Scheme::Row imported;
    const ImportOutcome read = importIntoRow(path, schemes.row(number), imported);
    if (read.status != Imported)
        return read;
    outcome.lines << read.lines;
    schemes.setRow(number, imported);
    // The write the window makes as it opens: the data file, then the previous version's file
    // goes once it is safely taken over.
    for (const library::Problem &problem : schemes.settle()) {
        if (const std::optional<QString> failure = failureOf(problem))
            return {FileFailure, {*failure}};
        outcome.lines << noteOf(problem);
    }
    return outcome;
}

QByteArray encodeImportAnswer(const ImportOutcome &outcome)
{
    QByteArray text = outcome.lines.join(u'\n').toUtf8();
    // Cut as text, not mid-character: a UTF-16 unit is at most three bytes.
    if (text.size() > MaxAnswerBytes)
        text = outcome.lines.join(u'\n').left(MaxAnswerBytes / 3).toUtf8();
    return AnswerWord.toByteArray() + ' ' + QByteArray::number(outcome.status) + ' '
        + text.toBase64() + '\n';
}

std::optional<ImportOutcome> decodeImportAnswer(QByteArrayView line)
{
    const std::optional<QList<QByteArray>> parts = fields(line, AnswerWord, 2);
    if (!parts)
        return std::nullopt;
    const QByteArray &statusText = parts->at(0);
    // The statuses an import ends with, and no other.
    if (statusText != "0" && statusText != "1" && statusText != "3")
        return std::nullopt;
    const std::optional<QByteArray> text = fromStrictBase64(parts->at(1), MaxAnswerBytes);
    if (!text || QString::fromUtf8(*text).toUtf8() != *text)
        return std::nullopt;
    ImportOutcome outcome {statusText.toInt(), {}};
    if (!text->isEmpty())
        outcome.lines = QString::fromUtf8(*text).split(u'\n');
    return outcome;
}

} // namespace tintara
