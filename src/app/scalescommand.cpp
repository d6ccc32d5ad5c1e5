// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scalescommand.h"

#include "formats/cliptext.h"
#include "formats/scales.h"
#include "scheme/check.h"

#include <QCoreApplication>

namespace tintara {

namespace {

constexpr int UsageError = 2;
constexpr int RequirementsUnmet = 3;

// The command line's own translation context, shared with commandline.cpp.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(tintara::CommandLine)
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

} // namespace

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

} // namespace tintara
