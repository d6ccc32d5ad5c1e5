// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "formats/cliptext.h"
#include "formats/scales.h"
#include "scheme/check.h"

#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

namespace tintara::commandline {

namespace {

/** What --scales writes, or why it writes nothing. */
struct ScalesOutput
{
    /** 0, 2 for a usage error (`usage` says what) or 3 when a step cannot reach its target. */
    int status = 0;
    QString usage;
    QByteArray bytes;
    /** True for a binary format, which is not written to a terminal. */
    bool binary = false;
    QString formatTitle;
    /** One line each for standard error: the steps the background lets no color reach. */
    QStringList unreached;
};

std::optional<formats::Format> scaleFormatNamed(const QString &name)
{
    const QString lower = name.toLower();
    for (formats::Format format : formats::Formats) {
        if (formats::takesScales(format)
            && (lower == formats::commandName(format)
                || (lower == u"tokens.json" && format == formats::Format::Tokens)))
            return format;
    }
    return std::nullopt;
}

QString scaleFormatNames()
{
    QStringList names {QStringLiteral("text")};
    for (formats::Format format : formats::Formats) {
        if (formats::takesScales(format))
            names.append(formats::commandName(format));
    }
    return names.join(QStringLiteral(", "));
}

QString displayName(int scale)
{
    return scale < 3 ? roleName(Roles[scale]) : CommandLine::tr("Neutral");
}

QString fitText(const color::ScaleStep &step, int scale)
{
    switch (step.fit) {
    case color::StepFit::Met:
        return QString();
    case color::StepFit::Own:
        return CommandLine::tr("%1's own color").arg(displayName(scale));
    case color::StepFit::Unreachable:
        return CommandLine::tr("cannot reach %1").arg(contrastText(step.target));
    case color::StepFit::Adjusted:
        return CommandLine::tr("moved to keep the order, short of %1")
            .arg(contrastText(step.target));
    }
    return QString();
}

QByteArray textTable(const formats::ScaleDocument &document)
{
    QString text = CommandLine::tr("Color scales of %1 on %2")
                       .arg(document.title, u'#' + document.background.hex())
        + u'\n';
    for (int s = 0; s < 4; ++s) {
        text += u'\n' + displayName(s) + u'\n';
        for (const color::ScaleStep &step : document.scales[s].steps) {
            const QString note = fitText(step, s);
            text += QStringLiteral("  %1  #%2  %3")
                        .arg(QString::number(step.name).leftJustified(3), step.rgb.hex(),
                            contrastText(step.contrast).leftJustified(8));
            if (!note.isEmpty())
                text += QStringLiteral("  ") + note;
            while (text.endsWith(u' '))
                text.chop(1);
            text += u'\n';
        }
    }
    return text.toLocal8Bit();
}

/**
 * The scales of `scheme` (scheme `number` of the library, 0 for colors given alone) against
 * `background` (a hex color, white when empty) in `format`: "text" or empty for a table of every
 * step's hex, contrast and how it was found, or the command name of a format that takes scales
 * (formats/scales.h).
 */
ScalesOutput scalesOutput(
    const Scheme &scheme, int number, const QString &format, const QString &background)
{
    ScalesOutput output;
    std::optional<formats::Format> palette;
    if (!format.isEmpty() && format.toLower() != u"text") {
        palette = scaleFormatNamed(format);
        if (!palette) {
            output.status = UsageError;
            output.usage = CommandLine::tr("unknown format \"%1\" for --scales: use one of %2")
                               .arg(format, scaleFormatNames());
            return output;
        }
        output.binary = formats::isBinary(*palette);
        output.formatTitle = formats::formatTitle(*palette);
    }
    color::ScaleOptions options;
    if (!background.isEmpty()) {
        const std::optional<color::Rgb> given = formats::colorFromText(background);
        if (!given) {
            output.status = UsageError;
            output.usage
                = CommandLine::tr("--background needs a color in hex, such as #FFFFFF, not \"%1\"")
                      .arg(background);
            return output;
        }
        options.background = *given;
    }
    const formats::ScaleDocument document = formats::scaleDocument(scheme, number, options);
    output.bytes = palette ? *formats::writeScales(*palette, document) : textTable(document);
    for (int s = 0; s < 4; ++s) {
        for (const color::ScaleStep &step : document.scales[s].steps) {
            if (step.fit != color::StepFit::Unreachable)
                continue;
            output.unreached << CommandLine::tr(
                "%1 %2 cannot reach %3 against #%4: the farthest color, #%5, has %6")
                                    .arg(displayName(s))
                                    .arg(step.name)
                                    .arg(contrastText(step.target), options.background.hex(),
                                        step.rgb.hex(), contrastText(step.contrast));
        }
    }
    output.status = output.unreached.isEmpty() ? 0 : RequirementsUnmet;
    return output;
}

} // namespace

void addScalesOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        {QStringLiteral("scales"),
            CommandLine::tr("Print the color scales of a scheme (--scheme N or --colors): Top, "
                            "Left, Right and a neutral scale, each of eleven steps, 50 to 950, "
                            "whose contrast against the background is fixed; in FORMAT "
                            "(--format text, gpl, ase, css, tokens, tokens-hex, hex, scss, "
                            "tailwind-js or tailwind-css).")},
        {QStringLiteral("background"),
            CommandLine::tr("The background the scales' contrasts are measured against "
                            "(--scales); white when not given. On a dark one, 50 is the darkest "
                            "step."),
            QStringLiteral("HEX")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
}

// What scalesOutput decides, written where --output says.
int writeScales(const QCommandLineParser &parser)
{
    const bool byNumber = parser.isSet(QStringLiteral("scheme"));
    if (byNumber == parser.isSet(QStringLiteral("colors")))
        return usageError(CommandLine::tr("give either --scheme N or --colors HEX,HEX,HEX"));
    const QString output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    int status = Success;
    const int number = byNumber ? schemeNumber(parser.value(QStringLiteral("scheme")), status) : 0;
    if (status != Success)
        return status;
    Scheme scheme;
    if (const int given = givenScheme(parser, scheme); given != Success)
        return given;
    const ScalesOutput scales = scalesOutput(scheme, number, parser.value(QStringLiteral("format")),
        parser.value(QStringLiteral("background")));
    if (scales.status == UsageError)
        return usageError(scales.usage);
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (toStandardOutput && scales.binary && ::isatty(STDOUT_FILENO))
        return usageError(
            CommandLine::tr("%1 files are binary and are not written to a terminal: give "
                            "--output FILE or redirect standard output")
                .arg(scales.formatTitle));
    if (const int written = writeOutputTo(output, scales.bytes); written != Success)
        return written;
    for (const QString &line : scales.unreached)
        std::fprintf(stderr, "tintara: %s\n", qPrintable(line));
    return scales.status;
}

} // namespace tintara::commandline
