// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "app/cardmodule.h"
#include "formats/fileformat.h"

#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

namespace tintara::commandline {

namespace {

// Each format's name and what it is, for --help: "gpl (GIMP palette), ase (...)".
QString formatTitles()
{
    // Builds one "name (title)" entry for each format, in the order of formats::Formats, for the
    // --export help text.
    QStringList titles;
    for (formats::Format format : formats::Formats)
        titles.append(formats::commandName(format) + QStringLiteral(" (")
            + formats::formatTitle(format) + u')');
    return titles.join(QStringLiteral(", "));
}

// Only the binary formats' command names, joined by ", ", for the --output help text; empty when
// no format is binary.
QString binaryFormatNames()
{
    QStringList names;
    for (formats::Format format : formats::Formats) {
        if (formats::isBinary(format))
            names.append(formats::commandName(format));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

// The options go to --help in this array's order: --export first, then --scheme, --all and
// --output.
void addExportOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        {QStringLiteral("export"), CommandLine::tr("Export in FORMAT: %1.").arg(formatTitles()),
            QStringLiteral("FORMAT")},
        {QStringLiteral("scheme"),
            CommandLine::tr("Export, check, make the scales of or import into scheme N of the "
                            "library, 1 to 28."),
            QStringLiteral("N")},
        {QStringLiteral("all"),
            CommandLine::tr("Export every scheme of the library that has a name or a color other "
                            "than black.")},
        {QStringLiteral("output"),
            CommandLine::tr("Write the export to FILE instead of standard output (\"-\" is "
                            "standard output). Binary formats (%1) are not written to a "
                            "terminal.")
                .arg(binaryFormatNames()),
            CommandLine::tr("FILE")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
}

int exportSchemes(const QCommandLineParser &parser)
{
    const QString formatText = parser.value(QStringLiteral("export"));
    const std::optional<formats::Format> format = formatNamed(formatText);
    if (!format)
        return usageError(CommandLine::tr("unknown format \"%1\": use one of %2")
                              .arg(formatText, formatNames(true)));
    const bool scheme = parser.isSet(QStringLiteral("scheme"));
    // --scheme and --all exclude each other and one of them is required: equal flags mean both or
    // neither were given, e.g. neither is false == false.
    if (scheme == parser.isSet(QStringLiteral("all")))
        return usageError(CommandLine::tr("give either --scheme N or --all"));
    int status = Success;
    // schemeNumber reports its own usage error through status; under --all the number stays 0,
    // which later selects the whole library instead of one scheme.
    const int number = scheme ? schemeNumber(parser.value(QStringLiteral("scheme")), status) : 0;
    if (status != Success)
        return status;
    const QString output = parser.value(QStringLiteral("output"));
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    // isSet tells an empty "--output=" apart from no --output at all, which both leave the value
    // empty.
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    // Binary bytes on a terminal only garble it; a pipe or a redirection takes them.
    if (toStandardOutput && formats::isBinary(*format) && ::isatty(STDOUT_FILENO))
        return usageError(
            CommandLine::tr("%1 files are binary and are not written to a terminal: give "
                            "--output FILE or redirect standard output")
                .arg(formats::formatTitle(*format)));

    // Checked before the library is read, so a card export with --all fails without touching any
    // file.
    if (formats::isDrawn(*format) && !scheme)
        return usageError(CommandLine::tr("a scheme card shows one scheme: give --scheme N"));

    QList<Scheme> schemes;
    // readLibrary only reads; a failure is reported as a file failure and nothing is exported.
    if (const std::optional<QString> failure = readLibrary(schemes))
        return fail(FileFailure, *failure);
    // Scheme numbers start at 1, so --scheme 3 picks schemes[2].
    const formats::Document document = number > 0
        ? formats::schemeDocument(schemes[number - 1], number)
        : formats::libraryDocument(schemes);
    // An empty file would look like a successful export of something.
    if (document.schemes.isEmpty())
        return fail(RequirementsUnmet,
            CommandLine::tr("the library holds no scheme with a name or a color other than black: "
                            "nothing is exported"));
    // A drawn format skips formats::write: the card is rendered as PNG from the document's one
    // scheme and written the same way as the other formats.
    if (formats::isDrawn(*format)) {
        QByteArray card;
        if (const std::optional<QString> failure = drawCardPng(formats::cardScheme(document), card))
            return fail(FileFailure, *failure);
        return writeOutputTo(output, card);
    }
    int shortened = 0;
    // formats::write counts the names it had to cut into `shortened`.
    const QByteArray bytes = formats::write(*format, document, &shortened);
    // The shortening is only a warning on standard error; the export still goes ahead and its
    // status comes from the write.
    if (shortened > 0)
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(CommandLine::tr("names shortened to fit the line a palette reader takes, "
                                       "each ending in \"\u2026\": %n",
                nullptr, shortened)));

    // An empty --output or "-" sends the bytes to standard output; otherwise the old file stays
    // whole until the new one is complete.
    return writeOutputTo(output, bytes);
}

} // namespace tintara::commandline
