// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "formats/cliptext.h"
#include "formats/fileformat.h"
#include "scheme/check.h"
#include "scheme/suggest.h"
#include "scheme/text.h"

#include <QCommandLineParser>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace tintara::commandline {

namespace {

// The harmony of a name into requirements ("any" asks none); false for an unknown name.
bool readHarmony(const QString &text, Requirements &requirements)
{
    // Trimmed and lowercased, so " Triadic " matches. "any" clears the harmony, so no harmony is
    // required, rather than leaving an earlier one in place.
    const QString name = text.trimmed().toLower();
    if (name == u"any") {
        requirements.harmony.reset();
        return true;
    }
    // An unknown name finds no entry, returns false and leaves requirements unchanged;
    // suggestSchemes turns that into a usage error that lists the names.
    const std::pair<const char *, color::Harmony> names[] = {
        {"monochromatic", color::Harmony::Monochromatic},
        {"analogous", color::Harmony::Analogous},
        {"complementary", color::Harmony::Complementary},
        {"split-complementary", color::Harmony::SplitComplementary},
        {"triadic", color::Harmony::Triadic},
    };
    for (const auto &[key, harmony] : names) {
        if (name == QLatin1String(key)) {
            requirements.harmony = harmony;
            return true;
        }
    }
    return false;
}

// Matching ignores case and surrounding space. An unknown name gives nullopt, which suggestSchemes
// reports as a usage error.
std::optional<color::Wheel> wheelNamed(const QString &text)
{
    const QString name = text.trimmed().toLower();
    if (name == u"color")
        return color::Wheel::Color;
    if (name == u"artist")
        return color::Wheel::Artist;
    if (name == u"perceptual")
        return color::Wheel::Perceptual;
    return std::nullopt;
}

// Unlike readHarmony, "any" here is a real value (Mood::Any) and not the absence of a requirement.
std::optional<Mood> moodNamed(const QString &text)
{
    const QString name = text.trimmed().toLower();
    const std::pair<const char *, Mood> names[] = {{"any", Mood::Any}, {"muted", Mood::Muted},
        {"vivid", Mood::Vivid}, {"light", Mood::Light}, {"dark", Mood::Dark}};
    for (const auto &[key, mood] : names) {
        if (name == QLatin1String(key))
            return mood;
    }
    return std::nullopt;
}

// One suggestion's line: its colors, then the contrast and LRV difference of each pair, and the
// harmony when one was asked.
QString suggestionLine(const Suggestion &suggestion, const Requirements &requirements)
{
    // The three colors go into an otherwise empty Scheme so that checkScheme can compute the
    // contrast, LRV and harmony figures of each pair; the scheme's name is never printed.
    Scheme scheme;
    scheme.colors = suggestion.colors;
    const SchemeCheck check = checkScheme(scheme);
    QStringList figures;
    // There is one figure per pair, labelled by PairKeys[p]. The LRV difference has one decimal,
    // so 31.47 prints as "31.5"; contrastText formats the ratio.
    for (int p = 0; p < 3; ++p) {
        figures << CommandLine::tr("%1: contrast %2, LRV difference %3")
                       .arg(QString::fromLatin1(PairKeys[p]), contrastText(check.pairs[p].contrast),
                           QString::number(check.pairs[p].lrvDifference, 'f', 1));
    }
    // Only a required harmony is reported, and it is read from the wheel the requirements name,
    // through wheelIndex, so it matches the wheel the suggestions were ranked on.
    if (requirements.harmony)
        figures << color::harmonyText(check.harmonies[wheelIndex(requirements.wheel)]);
    // The line holds the three colors in panel order, two spaces, then the figures joined by "; ".
    // Each suggestion ends in a newline, so the results can be read line by line.
    return QStringLiteral("#%1 #%2 #%3  %4\n")
        .arg(suggestion.colors[0].hex(), suggestion.colors[1].hex(), suggestion.colors[2].hex(),
            figures.join(QStringLiteral("; ")));
}

} // namespace

// Only registers the options and their help texts; suggestSchemes reads and checks the values.
void addSuggestOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        {QStringLiteral("suggest"),
            CommandLine::tr("Suggest schemes that keep the colors given and meet every "
                            "requirement, best first: the closest fit to the harmony asked, then "
                            "the colors nearest to those given. A panel not given is free and, "
                            "having no color of its own, is ranked by its closeness to mid gray "
                            "(#808080). One within CIEDE2000 8 of a better one on every free "
                            "panel, or with Left and Right swapped, is left out.")},
        {QStringLiteral("top"), CommandLine::tr("Keep Top at the color HEX (--suggest)."),
            QStringLiteral("HEX")},
        {QStringLiteral("left"), CommandLine::tr("Keep Left at the color HEX (--suggest)."),
            QStringLiteral("HEX")},
        {QStringLiteral("right"), CommandLine::tr("Keep Right at the color HEX (--suggest)."),
            QStringLiteral("HEX")},
        {QStringLiteral("harmony"),
            CommandLine::tr("Suggest this harmony: any, monochromatic, analogous, complementary, "
                            "split-complementary or triadic."),
            CommandLine::tr("NAME")},
        {QStringLiteral("wheel"),
            CommandLine::tr("The wheel the harmony is judged on: color, artist or perceptual."),
            CommandLine::tr("NAME")},
        {QStringLiteral("contrast"),
            CommandLine::tr("Require the contrast LEVEL (3, AA or AAA) for PAIR (top-left, "
                            "top-right or left-right); may be repeated."),
            QStringLiteral("PAIR=LEVEL")},
        {QStringLiteral("lrv"),
            CommandLine::tr("Require an LRV difference of 30 for PAIR; may be repeated."),
            QStringLiteral("PAIR")},
        {QStringLiteral("color-blind-safe"),
            CommandLine::tr("Require every pair to stay apart under each color-vision "
                            "deficiency.")},
        {QStringLiteral("mood"),
            CommandLine::tr("Suggest colors of a mood: any, muted, vivid, light or dark; with "
                            "--colors-from, take the colors of a mood: as-found (the largest "
                            "surfaces), vivid, muted, light or dark."),
            CommandLine::tr("NAME")},
        {QStringLiteral("count"), CommandLine::tr("Suggest at most N schemes, 1 to 12."),
            QStringLiteral("N")},
        {QStringLiteral("seed"),
            CommandLine::tr("The same seed N gives the same suggestions; without it each run "
                            "gives others."),
            QStringLiteral("N")},
        {QStringLiteral("format"),
            CommandLine::tr("Print in FORMAT: text, css, tokens, tokens-hex or gpl with --suggest "
                            "and --colors-from; text or json with --check."),
            QStringLiteral("FORMAT")},
    };
    // All options are added in one call from the array's range.
    parser.addOptions({std::begin(options), std::end(options)});
}

// Every option is checked before suggest() runs. The first bad value returns usageError at once,
// so later options are not looked at. A refusal from suggest() returns RequirementsUnmet;
// otherwise the result is what writeOutput returns.
int suggestSchemes(const QCommandLineParser &parser)
{
    std::optional<formats::Format> format;
    // The format is checked first. When it is unset, format stays nullopt and the plain text lines
    // are printed below.
    if (const int status = textOrPaletteFormat(parser, format); status != Success)
        return status;

    SuggestRequest request;
    // A panel not given is free; with nothing of its own to stay near, it starts from gray.
    request.colors.fill(color::Rgb {128, 128, 128});
    // A panel is locked merely by its option being present. A present option whose value is not a
    // hex color stops the command with a usage error that quotes the value.
    for (Role role : Roles) {
        const int r = indexOf(role);
        const QString name = QString::fromLatin1(PanelKeys[r]);
        request.locked[r] = parser.isSet(name);
        if (!request.locked[r])
            continue;
        const std::optional<color::Rgb> given = formats::colorFromText(parser.value(name));
        if (!given)
            return usageError(
                CommandLine::tr("--%1 needs a color in hex, such as #FF8000, not \"%2\"")
                    .arg(name, parser.value(name)));
        request.colors[r] = *given;
    }
    // With all three panels kept there is nothing to suggest. This check comes after the colors
    // are parsed, so a bad hex value is reported first.
    if (std::all_of(request.locked.begin(), request.locked.end(), [](bool kept) { return kept; }))
        return usageError(CommandLine::tr(
            "--top, --left and --right leave no panel to suggest: give two at most"));
    Requirements &requirements = request.requirements;
    // When --harmony is not given, requirements.harmony keeps its default.
    if (parser.isSet(QStringLiteral("harmony"))) {
        if (!readHarmony(parser.value(QStringLiteral("harmony")), requirements))
            return usageError(CommandLine::tr("unknown harmony \"%1\": use any, monochromatic, "
                                              "analogous, complementary, split-complementary or "
                                              "triadic")
                                  .arg(parser.value(QStringLiteral("harmony"))));
    }
    if (parser.isSet(QStringLiteral("wheel"))) {
        const std::optional<color::Wheel> wheel = wheelNamed(parser.value(QStringLiteral("wheel")));
        if (!wheel)
            return usageError(
                CommandLine::tr("unknown wheel \"%1\": use color, artist or perceptual")
                    .arg(parser.value(QStringLiteral("wheel"))));
        requirements.wheel = *wheel;
    }
    if (parser.isSet(QStringLiteral("mood"))) {
        const std::optional<Mood> mood = moodNamed(parser.value(QStringLiteral("mood")));
        if (!mood)
            return usageError(
                CommandLine::tr("unknown mood \"%1\": use any, muted, vivid, light or dark")
                    .arg(parser.value(QStringLiteral("mood"))));
        requirements.mood = *mood;
    }
    // --contrast and --lrv may be repeated. Each value is read in turn into the same requirements,
    // and the first unreadable one stops with the error text from its reader.
    for (const QString &contrast : parser.values(QStringLiteral("contrast"))) {
        if (const std::optional<QString> error = readContrast(contrast, requirements))
            return usageError(*error);
    }
    for (const QString &pair : parser.values(QStringLiteral("lrv"))) {
        if (const std::optional<QString> error = readLrv(pair, requirements))
            return usageError(*error);
    }
    requirements.colorBlindSafe = parser.isSet(QStringLiteral("color-blind-safe"));
    if (parser.isSet(QStringLiteral("count"))) {
        bool ok = false;
        // toInt rejects "3.5" or "abc" through ok. The range check then rejects values such as "0"
        // or anything above MaxSuggestions.
        request.count = parser.value(QStringLiteral("count")).toInt(&ok);
        if (!ok || request.count < 1 || request.count > MaxSuggestions)
            return usageError(CommandLine::tr("the count must be 1 to %1, not \"%2\"")
                                  .arg(MaxSuggestions)
                                  .arg(parser.value(QStringLiteral("count"))));
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toUInt fails for negatives such as "-1" and for values beyond the 32-bit range, so
        // request.seed is only used when ok is true.
        request.seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return usageError(CommandLine::tr("the seed must be a whole number 0 to %1, not \"%2\"")
                                  .arg(std::numeric_limits<std::uint32_t>::max())
                                  .arg(parser.value(QStringLiteral("seed"))));
    } else {
        // Without a seed each run offers other schemes.
        request.seed = QRandomGenerator::global()->generate();
    }

    // A refusal is the only failure suggest() reports here. Its text is folded onto one line for
    // the error message.
    const SuggestResult result = suggest(request);
    if (result.refusal)
        return fail(RequirementsUnmet, singleLine(result.refusal->text));
    // With no format, the result is one text line per suggestion; an empty list writes empty
    // output.
    if (!format) {
        QString text;
        for (const Suggestion &suggestion : result.suggestions)
            text += suggestionLine(suggestion, requirements);
        return writeOutput(text.toLocal8Bit());
    }
    formats::Document document;
    document.name = CommandLine::tr("Tintara suggestions");
    // Schemes are numbered from 1, both in their names ("Suggestion 1") and in the number stored
    // beside each scheme, in the ranked order suggest() returned.
    for (size_t i = 0; i < result.suggestions.size(); ++i) {
        Scheme scheme;
        scheme.name = CommandLine::tr("Suggestion %1").arg(i + 1);
        scheme.colors = result.suggestions[i].colors;
        document.schemes.append({int(i) + 1, scheme});
    }
    // formats::write renders the whole document in the chosen palette format.
    return writeOutput(formats::write(*format, document));
}

} // namespace tintara::commandline
