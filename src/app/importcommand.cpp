// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "app/importing.h"
#include "toolkit/instancelock.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace tintara::commandline {

namespace {

// How long an import waits for a running Tintara, which reads the file and writes the library
// before it answers. TINTARA_IMPORT_WAIT_MS shortens it, for tests of a program that does not
// answer.
int importAnswerWithinMs()
{
    constexpr int Usual = 20000;
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("TINTARA_IMPORT_WAIT_MS", &ok);
    return ok && asked > 0 ? std::min(asked, Usual) : Usual;
}

int reportImport(const ImportOutcome &outcome)
{
    for (const QString &line : outcome.lines)
        std::fprintf(stderr, "tintara: %s\n", qPrintable(line));
    return outcome.status;
}

} // namespace

void addImportOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        {QStringLiteral("import"),
            CommandLine::tr("Put the first three colors of a palette FILE (or the scheme of a "
                            "file Tintara exported, with its name and notes) into scheme N of "
                            "the library (--scheme N), as Import Colors and Save Scheme do; a "
                            "running Tintara does it in its window."),
            CommandLine::tr("FILE")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
}

int importPalette(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("scheme")))
        return usageError(CommandLine::tr("--import needs --scheme N, the scheme it goes into"));
    int status = Success;
    const int number = schemeNumber(parser.value(QStringLiteral("scheme")), status);
    if (status != Success)
        return status;
    const QString given = parser.value(QStringLiteral("import"));
    if (given.isEmpty())
        return usageError(CommandLine::tr("--import needs a file name"));
    // The running program reads it from a folder of its own.
    const QString path = QFileInfo(given).absoluteFilePath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // As a start of the windows does: the one that holds the folder's lock is the only one to
    // write the library. A running Tintara does the import itself, into the library it holds.
    InstanceLock lock(folder, InstanceLock::runtimeFolder());
    QByteArray answer;
    // The running program takes the request only up to a deadline, leaving it the time to write
    // the library before this command stops waiting.
    const int within = importAnswerWithinMs();
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + within
        - std::min(ImportApplyAllowanceMs, within / 2);
    switch (lock.claimOrSend(encodeImportRequest({number, path, until}), answer, within)) {
    case InstanceLock::Claim::First:
        return reportImport(importIntoLibrary(folder, number, path));
    case InstanceLock::Claim::HandedOver:
        if (const std::optional<ImportOutcome> outcome = decodeImportAnswer(answer))
            return reportImport(*outcome);
        break;
    case InstanceLock::Claim::NoAnswer:
        break;
    case InstanceLock::Claim::HeldElsewhere:
        return fail(FileFailure, heldElsewhere(lock, folder));
    }
    return fail(FileFailure,
        CommandLine::tr("another Tintara uses the preferences folder %1 but does not answer; try "
                        "again in a moment")
            .arg(QDir::toNativeSeparators(folder)));
}

} // namespace tintara::commandline
