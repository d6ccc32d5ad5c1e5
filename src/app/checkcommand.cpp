// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "color/names.h"
#include "color/vision.h"
#include "formats/cliptext.h"
#include "formats/fileformat.h"
#include "paints/fandecks.h"
#include "scheme/check.h"
#include "scheme/text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>

namespace tintara::commandline {

namespace {

// One --require: "top-left=AA", "lrv:top-left" or "color-blind-safe".
std::optional<QString> readRequirement(const QString &text, Requirements &requirements)
{
    // Matching uses the trimmed, lowercased text, so " Color-Blind-Safe" counts. The lrv: prefix
    // is tested before '=' so that "lrv:top-left" never reaches readContrast. The readers still
    // receive the original case.
    const QString lower = text.trimmed().toLower();
    if (lower == u"color-blind-safe") {
        requirements.colorBlindSafe = true;
        return std::nullopt;
    }
    if (lower.startsWith(u"lrv:"))
        return readLrv(text.trimmed().mid(4), requirements);
    if (lower.contains(u'='))
        return readContrast(text, requirements);
    // Any text that fits none of the three forms becomes this message, which checkSchemeOf turns
    // into a usage error.
    return CommandLine::tr(
        "unknown requirement \"%1\": use PAIR=LEVEL, lrv:PAIR or color-blind-safe")
        .arg(text);
}

// The first three colors of a palette file Tintara can import, read as the import reads it;
// what went wrong, or nothing.
std::optional<QString> readPaletteScheme(const QString &path, Scheme &scheme)
{
    QFile file(path);
    // The size is known before a byte is read: a file too large is not read at all.
    if (QFileInfo(file).size() > formats::MaxInputSize)
        return CommandLine::tr("the file is larger than 16 MiB");
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Reading at most MaxInputSize + 1 bytes keeps the read bounded even if the file has grown
    // since its size was checked.
    const QByteArray bytes = file.read(formats::MaxInputSize + 1);
    // As Import Colors: what the file holds decides, whatever its name.
    std::optional<formats::Format> format = formats::formatForContent(bytes);
    // The file name decides only when the content matched no format.
    if (!format)
        format = formats::formatForFileName(path);
    // A format that is known but that Tintara cannot read gets the same answer as an unknown one:
    // the list of formats it reads.
    if (!format || !formats::canRead(*format))
        return CommandLine::tr("Tintara reads colors from these files: %1")
            .arg(formats::formatList(true));
    const formats::ReadResult read = formats::read(*format, bytes);
    if (!read.ok())
        return read.error().message();
    const formats::Palette &palette = read.palette();
    // Colors beyond the third are ignored.
    if (palette.colors.size() < 3)
        return CommandLine::tr("the file holds fewer than three colors");
    const std::optional<QString> &own = palette.colors[0].scheme;
    // The three colors name one scheme only when all carry the same scheme name. For example,
    // "Dusk", "Dusk", "Dusk" names the scheme "Dusk". A missing scheme on the first color, or any
    // difference, falls back to the palette's name and then to the file name.
    const bool oneScheme
        = own && palette.colors[1].scheme == own && palette.colors[2].scheme == own;
    scheme.name = limited(
        singleLine(oneScheme ? *own : palette.name.value_or(QFileInfo(path).fileName())).trimmed());
    for (int p = 0; p < 3; ++p) {
        const formats::NamedColor &color = palette.colors[p];
        scheme.colors[p] = color.color;
        // A color that belongs to a scheme gives its note; a loose color gives its name. Either
        // way the text is put on one line, trimmed and limited.
        scheme.notes[p] = limited(singleLine(color.scheme ? color.note : color.name).trimmed());
    }
    return std::nullopt;
}

// Finds which of the three pairs the binding refers to by matching both members in order. Index 0
// is the fallback, so callers always get a valid index into check.pairs.
int pairIndexOf(const SchemeCheck &check, const Binding &binding)
{
    for (int p = 0; p < 3; ++p) {
        if (check.pairs[p].first == binding.first && check.pairs[p].second == binding.second)
            return p;
    }
    return 0;
}

// An unmet requirement in words, with the figure that fails it.
QString failureText(
    const Binding &binding, const SchemeCheck &check, const Requirements &requirements)
{
    const int p = pairIndexOf(check, binding);
    const PairFigures &pair = check.pairs[p];
    // A kind not listed here yields an empty string.
    switch (binding.kind) {
    case Binding::Kind::Contrast:
        // The figure shown is the measured contrast, set against the level this pair was required
        // to reach.
        return CommandLine::tr("%1: the contrast is %2, below %3")
            .arg(pairTitle(pair), contrastText(pair.contrast),
                contrastLevelName(requirements.contrast[p]));
    case Binding::Kind::LrvDifference:
        return CommandLine::tr("%1: the LRV difference is %2, below %3")
            .arg(pairTitle(pair), localNumber(pair.lrvDifference, 1),
                localNumber(SeparatingLrvDifference, 0));
    case Binding::Kind::ColorBlindSafe: {
        // The vision under which the two come closest.
        const LeastDifference least = leastDifference(pair);
        return CommandLine::tr(
            "%1: not color-blind safe, the CIEDE2000 difference is %2 with %3, below %4")
            .arg(pairTitle(pair), localNumber(least.deltaE, 1), color::visionName(least.vision),
                localNumber(ColorBlindSafeDeltaE, 0));
    }
    default:
        break;
    }
    return {};
}

// The key is a fixed English word, so JSON readers see the same key in every language. The last
// case breaks to the fallback return, which also covers any value outside the listed ones; the
// three key functions below follow the same pattern.
QString verdictKey(color::ContrastVerdict verdict)
{
    switch (verdict) {
    case color::ContrastVerdict::LargeTextOnly:
        return QStringLiteral("large-text-only");
    case color::ContrastVerdict::PassesAA:
        return QStringLiteral("AA");
    case color::ContrastVerdict::PassesAAA:
        return QStringLiteral("AAA");
    case color::ContrastVerdict::Fails:
        break;
    }
    return QStringLiteral("fails");
}

QString guidanceKey(color::LrvGuidance guidance)
{
    switch (guidance) {
    case color::LrvGuidance::LargeAreasOnly:
        return QStringLiteral("large-areas-only");
    case color::LrvGuidance::Distinguishable:
        return QStringLiteral("distinguishable");
    case color::LrvGuidance::TooClose:
        break;
    }
    return QStringLiteral("too-close");
}

QString likenessKey(Likeness likeness)
{
    switch (likeness) {
    case Likeness::Distinct:
        return QStringLiteral("distinct");
    case Likeness::NearlyIndistinguishable:
        return QStringLiteral("nearly-indistinguishable");
    case Likeness::Indistinguishable:
        break;
    }
    return QStringLiteral("indistinguishable");
}

QString harmonyKey(color::Harmony harmony)
{
    switch (harmony) {
    case color::Harmony::Analogous:
        return QStringLiteral("analogous");
    case color::Harmony::Complementary:
        return QStringLiteral("complementary");
    case color::Harmony::SplitComplementary:
        return QStringLiteral("split-complementary");
    case color::Harmony::Triadic:
        return QStringLiteral("triadic");
    case color::Harmony::Monochromatic:
        break;
    }
    return QStringLiteral("monochromatic");
}

QString panelKey(Role role)
{
    // PanelKeys is indexed by the role's position, as setAside indices are indexed below.
    return QString::fromLatin1(PanelKeys[indexOf(role)]);
}

// Every figure of the check, unrounded, under names that stay the same in every language.
QByteArray checkJson(const SchemeCheck &check, const std::vector<Binding> &unmet,
    const Requirements &requirements, const paints::FanDecks &decks)
{
    QJsonArray colors;
    for (const ColorFigures &figures : check.colors) {
        const color::ColorName nearest = color::nearestName(figures.rgb);
        QJsonArray paints;
        // Each paint match records its deck, its name, its hex with a leading '#', its deltaE, and
        // its LRV, which is null when the paint carries none.
        for (const paints::DeckMatch &match : decks.nearest(figures.rgb)) {
            paints.append(QJsonObject {{QStringLiteral("deck"), match.deck},
                {QStringLiteral("name"), match.paint.name},
                {QStringLiteral("hex"), u'#' + match.paint.color.hex()},
                {QStringLiteral("lrv"),
                    match.paint.lrv ? QJsonValue(*match.paint.lrv) : QJsonValue()},
                {QStringLiteral("deltaE"), match.deltaE}});
        }
        // Hue is null when the HSV figures hold none. lrvMeasuredBy is null when lrvSource is
        // empty.
        colors.append(QJsonObject {
            {QStringLiteral("panel"), panelKey(figures.role)},
            {QStringLiteral("hex"), u'#' + figures.rgb.hex()},
            {QStringLiteral("rgb"),
                QJsonArray {figures.rgb.red, figures.rgb.green, figures.rgb.blue}},
            {QStringLiteral("hsv"),
                QJsonObject {
                    {QStringLiteral("hue"),
                        figures.hsv.hue ? QJsonValue(*figures.hsv.hue) : QJsonValue()},
                    {QStringLiteral("saturation"), figures.hsv.saturation},
                    {QStringLiteral("value"), figures.hsv.value},
                }},
            {QStringLiteral("oklch"),
                QJsonObject {{QStringLiteral("l"), figures.oklch.l},
                    {QStringLiteral("c"), figures.oklch.c},
                    {QStringLiteral("h"), figures.oklch.h}}},
            {QStringLiteral("lab"),
                QJsonObject {{QStringLiteral("l"), figures.lab.l},
                    {QStringLiteral("a"), figures.lab.a}, {QStringLiteral("b"), figures.lab.b}}},
            {QStringLiteral("lrv"), figures.lrv},
            {QStringLiteral("lrvMeasuredBy"),
                figures.lrvSource.isEmpty() ? QJsonValue() : QJsonValue(figures.lrvSource)},
            {QStringLiteral("nearestPaints"), paints},
            {QStringLiteral("nearestName"),
                QJsonObject {{QStringLiteral("name"), nearest.name},
                    {QStringLiteral("list"), nearest.list},
                    {QStringLiteral("hex"), u'#' + nearest.rgb.hex()},
                    {QStringLiteral("deltaE"), nearest.deltaE}}},
        });
    }
    QJsonArray pairs;
    for (int p = 0; p < 3; ++p) {
        const PairFigures &pair = check.pairs[p];
        QJsonObject deltaEFor;
        // deltaEFor runs parallel to Dichromacies, so entry d is keyed by the name of vision d.
        for (size_t d = 0; d < Dichromacies.size(); ++d)
            deltaEFor.insert(visionKey(Dichromacies[d]), pair.deltaEFor[d]);
        QJsonArray confused;
        for (color::Vision vision : pair.confusedUnder)
            confused.append(visionKey(vision));
        pairs.append(QJsonObject {
            {QStringLiteral("pair"), QString::fromLatin1(PairKeys[p])},
            {QStringLiteral("contrast"), pair.contrast},
            {QStringLiteral("verdict"), verdictKey(pair.verdict)},
            {QStringLiteral("deltaLightness"), pair.deltaLightness},
            {QStringLiteral("lrvDifference"), pair.lrvDifference},
            {QStringLiteral("lrvGuidance"), guidanceKey(pair.lrvGuidance)},
            {QStringLiteral("deltaE"), pair.deltaE},
            {QStringLiteral("likeness"), likenessKey(pair.likeness)},
            {QStringLiteral("deltaEUnder"), deltaEFor},
            {QStringLiteral("confusedUnder"), confused},
        });
    }
    QJsonArray harmonies;
    // check.harmonies follows the order of color::Wheels, while the key is taken through
    // wheelIndex. The JSON name therefore follows the wheel itself and not its position in the
    // loop.
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        const color::HarmonyFit &fit = check.harmonies[w];
        const QString wheels[]
            = {QStringLiteral("color"), QStringLiteral("artist"), QStringLiteral("perceptual")};
        QJsonArray setAside;
        // setAside holds panel indices, which are written as panel keys.
        for (int i : fit.setAside)
            setAside.append(QString::fromLatin1(PanelKeys[i]));
        // With fewer than two hues there is no harmony to name.
        const bool judged = fit.hues >= 2;
        // With fewer than two hues, harmony and error are null, but hues and setAside are still
        // written.
        harmonies.append(QJsonObject {
            {QStringLiteral("wheel"), wheels[wheelIndex(color::Wheels[w])]},
            {QStringLiteral("hues"), fit.hues},
            {QStringLiteral("harmony"),
                judged ? QJsonValue(harmonyKey(fit.harmony)) : QJsonValue()},
            {QStringLiteral("error"), judged ? QJsonValue(fit.error) : QJsonValue()},
            {QStringLiteral("setAside"), setAside},
        });
    }
    // The summary's verdicts, by Suggest's rules.
    const SchemeVerdicts verdicts = schemeVerdicts(check);
    QJsonObject text, surfaces, colorBlind, harmony;
    for (size_t p = 0; p < verdicts.text.size(); ++p) {
        const QString key = QString::fromLatin1(PairKeys[p]);
        const ContrastLevel level = verdicts.text[p];
        // Any level other than AAA, AA or Large is written as "not-for-text".
        text.insert(key,
            level == ContrastLevel::AAA         ? QStringLiteral("AAA")
                : level == ContrastLevel::AA    ? QStringLiteral("AA")
                : level == ContrastLevel::Large ? QStringLiteral("large-text-only")
                                                : QStringLiteral("not-for-text"));
        surfaces.insert(key, verdicts.surfaces[p]);
        colorBlind.insert(key, verdicts.colorBlind[p]);
    }
    // These keys match the wheel names in the harmonies array, so both sections name the wheels
    // the same way.
    const QString wheelKeys[]
        = {QStringLiteral("color"), QStringLiteral("artist"), QStringLiteral("perceptual")};
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        const std::optional<color::Harmony> fit = verdicts.harmonies[w];
        harmony.insert(wheelKeys[wheelIndex(color::Wheels[w])],
            fit ? QJsonValue(harmonyKey(*fit)) : QJsonValue());
    }
    QJsonArray failures;
    for (const Binding &binding : unmet) {
        const int p = pairIndexOf(check, binding);
        QString requirement = QStringLiteral("color-blind-safe");
        // The requirement is written back in --require's syntax. Large is written as 3, and a
        // contrast requirement at any other level is written as AAA. A kind that is neither
        // contrast nor LRV keeps "color-blind-safe".
        if (binding.kind == Binding::Kind::Contrast)
            requirement = QStringLiteral("%1=%2").arg(QString::fromLatin1(PairKeys[p]),
                requirements.contrast[p] == ContrastLevel::Large    ? QStringLiteral("3")
                    : requirements.contrast[p] == ContrastLevel::AA ? QStringLiteral("AA")
                                                                    : QStringLiteral("AAA"));
        else if (binding.kind == Binding::Kind::LrvDifference)
            requirement = QStringLiteral("lrv:") + QString::fromLatin1(PairKeys[p]);
        failures.append(QJsonObject {{QStringLiteral("requirement"), requirement},
            {QStringLiteral("pair"), QString::fromLatin1(PairKeys[p])},
            {QStringLiteral("text"), failureText(binding, check, requirements)}});
    }
    const QJsonObject root {
        {QStringLiteral("name"), check.name},
        {QStringLiteral("colors"), colors},
        {QStringLiteral("pairs"), pairs},
        {QStringLiteral("harmonies"), harmonies},
        {QStringLiteral("verdicts"),
            QJsonObject {{QStringLiteral("text"), text}, {QStringLiteral("surfaces"), surfaces},
                {QStringLiteral("colorBlind"), colorBlind}, {QStringLiteral("harmony"), harmony}}},
        {QStringLiteral("unmet"), failures},
    };
    // The output is indented UTF-8 JSON, returned as bytes for writeOutput.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

void addCheckOptions(QCommandLineParser &parser)
{
    // --check is a flag, while --colors and --require take values; --require collects every
    // occurrence, because checkSchemeOf reads it with values().
    const QCommandLineOption options[] = {
        {QStringLiteral("check"),
            CommandLine::tr("Check a scheme: --scheme N, --colors HEX,HEX,HEX or the first three "
                            "colors of a palette FILE.")},
        {QStringLiteral("colors"),
            CommandLine::tr("Check the colors of Top, Left and Right, in hex, or make their "
                            "scales."),
            QStringLiteral("HEX,HEX,HEX")},
        {QStringLiteral("require"),
            CommandLine::tr("Fail the check unless REQUIREMENT holds: PAIR=LEVEL, lrv:PAIR or "
                            "color-blind-safe; may be repeated."),
            CommandLine::tr("REQUIREMENT")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
    // The FILE argument is shown as optional in the help, since --scheme or --colors can stand in
    // for it.
    parser.addPositionalArgument(CommandLine::tr("FILE"),
        CommandLine::tr("The palette file --check checks."),
        QStringLiteral("[%1]").arg(CommandLine::tr("FILE")));
}

int checkSchemeOf(const QCommandLineParser &parser)
{
    // An empty --format means text, and json is matched in any case.
    const QString formatText = parser.value(QStringLiteral("format")).toLower();
    const bool json = formatText == u"json";
    if (!formatText.isEmpty() && !json && formatText != u"text")
        return usageError(CommandLine::tr("unknown format \"%1\": use text or json")
                              .arg(parser.value(QStringLiteral("format"))));
    const QStringList files = parser.positionalArguments();
    // A second file is refused by name before the count of sources below is taken.
    if (files.size() > 1)
        return usageError(CommandLine::tr("unexpected argument \"%1\"").arg(files[1]));
    const bool byNumber = parser.isSet(QStringLiteral("scheme"));
    const bool byColors = parser.isSet(QStringLiteral("colors"));
    // Exactly one source must be given. For example, --scheme 3 with a file counts 2 and is
    // refused, and giving nothing counts 0 and is refused too.
    if (int(byNumber) + int(byColors) + int(files.size()) != 1)
        return usageError(
            CommandLine::tr("give one of --scheme N, --colors HEX,HEX,HEX or a palette file"));
    Requirements requirements;
    // The requirements accumulate into one Requirements. The first one that cannot be read stops
    // the command with a usage error, before any scheme is read.
    for (const QString &text : parser.values(QStringLiteral("require"))) {
        if (const std::optional<QString> error = readRequirement(text, requirements))
            return usageError(*error);
    }

    Scheme scheme;
    if (byNumber || byColors) {
        // givenScheme serves both --scheme and --colors, and any status other than Success is
        // returned unchanged.
        const int status = givenScheme(parser, scheme);
        if (status != Success)
            return status;
    } else if (const std::optional<QString> failure = readPaletteScheme(files[0], scheme)) {
        // A palette that cannot be used is a FileFailure, reported with the path in the platform's
        // own separators.
        return fail(FileFailure,
            CommandLine::tr("cannot read %1: %2")
                .arg(QDir::toNativeSeparators(files[0]), *failure));
    }

    // The fan decks the windows show, read only: a color that is a paint takes its measured LRV
    // here as it does in the check pane.
    const paints::FanDecks decks(paints::FanDecks::folderIn(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    // Each color's LRV is looked up in the fan decks through this callback, which is why the decks
    // must be read first.
    const SchemeCheck check
        = checkScheme(scheme, [&decks](color::Rgb rgb) { return decks.measuredLrv(rgb); });
    // Every color is the user's own: no mood or hue is asked of them.
    const std::vector<Binding> unmet = unmetRequirements(check, requirements, {true, true, true});
    // What the check pane shows of the same scheme: the summary, the figures, the paints.
    ReportExtras extras;
    // The paints section is added only when at least one fan deck exists.
    if (!decks.decks().empty())
        extras.paints = paints::paintsSection(decks, check);
    // The plain report is built even when JSON is asked for, but only one of the two is written.
    const QString report = plainTextReport(check, extras);
    const int written
        = writeOutput(json ? checkJson(check, unmet, requirements, decks) : report.toLocal8Bit());
    // When writing fails, that status is returned and the unmet requirements are not listed.
    if (written != Success)
        return written;
    // Each unmet requirement goes to stderr after the output, one line each, so stdout stays pure
    // text or JSON.
    for (const Binding &binding : unmet)
        std::fprintf(
            stderr, "tintara: %s\n", qPrintable(failureText(binding, check, requirements)));
    // Unmet requirements make the exit status RequirementsUnmet even though the report itself was
    // written.
    return unmet.empty() ? Success : RequirementsUnmet;
}

} // namespace tintara::commandline
