// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/cardmodule.h"
#include "app/importing.h"
#include "app/scalescommand.h"
#include "app/translations.h"
#include "color/names.h"
#include "color/vision.h"
#include "formats/cliptext.h"
#include "formats/fileformat.h"
#include "library/datafile.h"
#include "paints/fandecks.h"
#include "picture/imaging.h"
#include "picture/palette.h"
#include "picture/recolor.h"
#include "picture/refining.h"
#include "picture/segmenting.h"
#include "picture/surfaces.h"
#include "scheme/check.h"
#include "scheme/suggest.h"
#include "scheme/text.h"
#include "toolkit/atomicwrite.h"
#include "toolkit/buildsettings.h"
#include "toolkit/instancelock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <tuple>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tintara {

namespace {

constexpr int Success = 0;
constexpr int FileFailure = 1;
constexpr int UsageError = 2;

struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(tintara::CommandLine)
};

// Qt describes its own --help and --help-all through its translations, which lack these two in
// some languages (French, in Qt 6.4). Ours are looked in after Qt's and fill that gap.
[[maybe_unused]] constexpr const char *QtHelpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

int fail(int status, const QString &message)
{
    std::fprintf(stderr, "tintara: %s\n", qPrintable(message));
    return status;
}

int usageError(const QString &message)
{
    return fail(UsageError, CommandLine::tr("%1 (see tintara --help)").arg(message));
}

bool writeStandardOutput(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0;
}

std::optional<formats::Format> formatNamed(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == u"tokens.json")
        return formats::Format::Tokens;
    for (formats::Format format : formats::Formats) {
        if (lower == formats::commandName(format))
            return format;
    }
    return std::nullopt;
}

// The formats' names as --export and --format take them, for a usage message: "gpl, ase, css
// or ..."; the binary ones only when `binary`.
QString formatNames(bool binary)
{
    QStringList names;
    for (formats::Format format : formats::Formats) {
        if (binary || !formats::isBinary(format))
            names.append(formats::commandName(format));
    }
    return names.join(QStringLiteral(", "));
}

// Each format's name and what it is, for --help: "gpl (GIMP palette), ase (...)".
QString formatTitles()
{
    QStringList titles;
    for (formats::Format format : formats::Formats)
        titles.append(formats::commandName(format) + QStringLiteral(" (")
            + formats::formatTitle(format) + u')');
    return titles.join(QStringLiteral(", "));
}

QString binaryFormatNames()
{
    QStringList names;
    for (formats::Format format : formats::Formats) {
        if (formats::isBinary(format))
            names.append(formats::commandName(format));
    }
    return names.join(QStringLiteral(", "));
}

// The options that Qt's application objects (QCoreApplication, QGuiApplication, QApplication) and
// its X11 plug-in take out of the arguments, each with one dash or two. Qt knows no
// "--platform=NAME"; only these three take their value after "=".
constexpr const char *QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    "qmljsdebugger", "display", "name", "visual", "geometry", "icon", "title"};
constexpr const char *QtOptionsWithValueAfterEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};
constexpr const char *QtFlags[]
    = {"reverse", "widgetcount", "testability", "nograb", "dograb", "qdevel", "qdebug"};

// The name of an option written as Qt reads them, "-name" or "--name"; null for anything else.
const char *qtOptionName(const char *argument)
{
    if (argument[0] != '-' || argument[1] == '\0')
        return nullptr;
    return argument[1] == '-' ? argument + 2 : argument + 1;
}

template <size_t N> bool isOneOf(const char *name, const char *const (&names)[N])
{
    for (const char *candidate : names) {
        if (std::strcmp(name, candidate) == 0)
            return true;
    }
    return false;
}

template <size_t N> bool startsWithOneOf(const char *name, const char *const (&prefixes)[N])
{
    for (const char *prefix : prefixes) {
        if (std::strncmp(name, prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

bool isOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(u'-');
}

} // namespace

bool isCommandLineUse(int argc, char **argv)
{
    // Every option of the commands, so that one given without its command is a usage error
    // rather than an argument the window ignores.
    static constexpr const char *Long[]
        = {"--export", "--scheme", "--all", "--output", "--suggest", "--top", "--left", "--right",
            "--harmony", "--wheel", "--contrast", "--lrv", "--color-blind-safe", "--mood",
            "--count", "--seed", "--format", "--check", "--colors", "--require", "--colors-from",
            "--keep-background", "--render-room", "--render", "--marks", "--vision", "--light",
            "--import", "--scales", "--background", "--help", "--help-all", "--version"};
    static constexpr const char *Short[] = {"-h", "-?", "-v"};
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        for (const char *option : Long) {
            const size_t length = std::strlen(option);
            if (std::strncmp(argument, option, length) == 0
                && (argument[length] == '\0' || argument[length] == '='))
                return true;
        }
        for (const char *option : Short) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

QStringList unknownArguments(int argc, char **argv)
{
    QStringList unknown;
    for (int i = 1; i < argc; ++i) {
        if (const char *name = qtOptionName(argv[i])) {
            if (isOneOf(name, QtFlags) || startsWithOneOf(name, QtOptionsWithValueAfterEquals))
                continue;
            if (isOneOf(name, QtOptionsWithValue) && i + 1 < argc) {
                ++i;
                continue;
            }
#ifdef Q_OS_MACOS
            // The process serial number the Finder of older systems passes.
            if (std::strncmp(argv[i], "-psn_", 5) == 0)
                continue;
#endif
        }
        unknown << QString::fromLocal8Bit(argv[i]);
    }
    return unknown;
}

bool displayInReach(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    bool displayNamed = false;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *name = qtOptionName(argv[i]);
        if (!name || !isOneOf(name, QtOptionsWithValue))
            continue;
        if (std::strcmp(name, "platform") == 0)
            platforms = argv[i + 1];
        else if (std::strcmp(name, "display") == 0)
            displayNamed = true;
        ++i;
    }
    if (platforms.isEmpty())
        platforms = "xcb;wayland";
    const auto isSet = [](const char *variable) { return !qEnvironmentVariableIsEmpty(variable); };
    // A list is tried in order, each name with its options after a colon.
    for (const QByteArray &platform : platforms.split(';')) {
        const QByteArray plugin = platform.split(':').constFirst();
        if (plugin == "xcb") {
            if (isSet("DISPLAY") || displayNamed)
                return true;
        } else if (plugin.startsWith("wayland")) {
            // Without WAYLAND_DISPLAY a Wayland client tries the socket wayland-0.
            if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET")
                || (isSet("XDG_RUNTIME_DIR")
                    && QFileInfo::exists(
                        qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/wayland-0"))))
                return true;
        } else if (!plugin.isEmpty()) {
            return true;
        }
    }
    return false;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

int refuseUnknownArguments(int argc, char **argv)
{
    const QString first = unknownArguments(argc, argv).value(0);
    QCoreApplication application(argc, argv);
    const Translations translations;
    return usageError(isOption(first) ? CommandLine::tr("unknown option \"%1\"").arg(first)
                                      : CommandLine::tr("unexpected argument \"%1\"").arg(first));
}

void noteIgnoredArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(isOption(argument)
                    ? CommandLine::tr("ignoring unknown option \"%1\"").arg(argument)
                    : CommandLine::tr("ignoring unexpected argument \"%1\"").arg(argument)));
    }
}

namespace {

constexpr int RequirementsUnmet = 3;

// The commands, as bits, so that an option can name every command it goes with.
enum Command {
    Export = 1,
    Suggest = 2,
    Check = 4,
    ColorsFrom = 8,
    Render = 16,
    Import = 32,
    Scales = 64
};

// The pairs in the order of SchemeCheck::pairs, as the options name them.
constexpr const char *PairKeys[] = {"top-left", "top-right", "left-right"};
// The panels in the order of Roles, as the options and the JSON name them.
constexpr const char *PanelKeys[] = {"top", "left", "right"};

QString commandName(Command command)
{
    switch (command) {
    case Export:
        return QStringLiteral("--export FORMAT");
    case Suggest:
        return QStringLiteral("--suggest");
    case ColorsFrom:
        return QStringLiteral("--colors-from PICTURE");
    case Render:
        return QStringLiteral("--render-room PHOTO");
    case Import:
        return QStringLiteral("--import FILE");
    case Scales:
        return QStringLiteral("--scales");
    case Check:
        break;
    }
    return QStringLiteral("--check");
}

// "--export FORMAT or --check".
QString commandsText(int commands)
{
    QString text;
    for (Command command : {Export, Suggest, Check, ColorsFrom, Render, Import, Scales}) {
        if (!(commands & command))
            continue;
        text = text.isEmpty() ? commandName(command)
                              : CommandLine::tr("%1 or %2").arg(text, commandName(command));
    }
    return text;
}

int writeOutput(const QByteArray &bytes)
{
    if (!writeStandardOutput(bytes))
        return fail(FileFailure,
            CommandLine::tr("cannot write to standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return Success;
}

// The bytes to --output's file, or to standard output for none or "-". The old file stays whole
// until the new one is.
int writeOutputTo(const QString &output, const QByteArray &bytes)
{
    if (output.isEmpty() || output == u"-")
        return writeOutput(bytes);
    const QString failure = writeWhole(output, bytes);
    if (!failure.isEmpty())
        return fail(FileFailure,
            CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(output), failure));
    return Success;
}

// What the program would show: the data file, else the old one it would import, else the
// defaults. Read only: nothing here creates the folder or writes either file. The reason it could
// not be read, or nothing.
std::optional<QString> readLibrary(QList<Scheme> &schemes)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    library::Table table = library::defaults();
    for (const char *name : {library::DataFileName, library::LegacyFileName}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!QFile::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return CommandLine::tr("cannot read %1: %2")
                .arg(QDir::toNativeSeparators(path), file.errorString());
        table = library::read(file);
        break;
    }
    for (const Scheme::Row &row : table)
        schemes.append(Scheme::fromRow(row));
    return std::nullopt;
}

// The scheme number of --scheme, or 0 after a usage error was reported.
int schemeNumber(const QString &text, int &status)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok && number >= 1 && number <= library::Rows)
        return number;
    status = usageError(CommandLine::tr("the scheme number must be 1 to %1, not \"%2\"")
                            .arg(library::Rows)
                            .arg(text));
    return 0;
}

std::optional<int> pairNamed(const QString &text)
{
    const QString name = text.trimmed().toLower();
    for (int p = 0; p < 3; ++p) {
        const QString pair = QString::fromLatin1(PairKeys[p]);
        const QStringList panels = pair.split(u'-');
        if (name == pair || name == panels[1] + u'-' + panels[0])
            return p;
    }
    return std::nullopt;
}

QString unknownPair(const QString &text)
{
    return CommandLine::tr("unknown pair \"%1\": use top-left, top-right or left-right").arg(text);
}

// "top-left=AA" into the requirements; what is wrong with it, or nothing.
std::optional<QString> readContrast(const QString &text, Requirements &requirements)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return CommandLine::tr("\"%1\" is no contrast requirement: give PAIR=LEVEL, such as "
                               "top-left=AA")
            .arg(text);
    const std::optional<int> pair = pairNamed(text.left(equals));
    if (!pair)
        return unknownPair(text.left(equals));
    const QString levelText = text.mid(equals + 1).trimmed().toUpper();
    ContrastLevel level = ContrastLevel::None;
    if (levelText == u"3")
        level = ContrastLevel::Large;
    else if (levelText == u"AA")
        level = ContrastLevel::AA;
    else if (levelText == u"AAA")
        level = ContrastLevel::AAA;
    else
        return CommandLine::tr("unknown contrast level \"%1\": use 3, AA or AAA")
            .arg(text.mid(equals + 1));
    requirements.contrast[*pair] = std::max(requirements.contrast[*pair], level);
    return std::nullopt;
}

std::optional<QString> readLrv(const QString &text, Requirements &requirements)
{
    const std::optional<int> pair = pairNamed(text);
    if (!pair)
        return unknownPair(text);
    requirements.lrvDifference[*pair] = true;
    return std::nullopt;
}

// One --require: "top-left=AA", "lrv:top-left" or "color-blind-safe".
std::optional<QString> readRequirement(const QString &text, Requirements &requirements)
{
    const QString lower = text.trimmed().toLower();
    if (lower == u"color-blind-safe") {
        requirements.colorBlindSafe = true;
        return std::nullopt;
    }
    if (lower.startsWith(u"lrv:"))
        return readLrv(text.trimmed().mid(4), requirements);
    if (lower.contains(u'='))
        return readContrast(text, requirements);
    return CommandLine::tr(
        "unknown requirement \"%1\": use PAIR=LEVEL, lrv:PAIR or color-blind-safe")
        .arg(text);
}

// The harmony of a name into requirements ("any" asks none); false for an unknown name.
bool readHarmony(const QString &text, Requirements &requirements)
{
    const QString name = text.trimmed().toLower();
    if (name == u"any") {
        requirements.harmony.reset();
        return true;
    }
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

int wheelIndex(color::Wheel wheel)
{
    return int(
        std::find(color::Wheels.begin(), color::Wheels.end(), wheel) - color::Wheels.begin());
}

int exportSchemes(const QCommandLineParser &parser)
{
    const QString formatText = parser.value(QStringLiteral("export"));
    const std::optional<formats::Format> format = formatNamed(formatText);
    if (!format)
        return usageError(CommandLine::tr("unknown format \"%1\": use one of %2")
                              .arg(formatText, formatNames(true)));
    const bool scheme = parser.isSet(QStringLiteral("scheme"));
    if (scheme == parser.isSet(QStringLiteral("all")))
        return usageError(CommandLine::tr("give either --scheme N or --all"));
    int status = Success;
    const int number = scheme ? schemeNumber(parser.value(QStringLiteral("scheme")), status) : 0;
    if (status != Success)
        return status;
    const QString output = parser.value(QStringLiteral("output"));
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    // Binary bytes on a terminal only garble it; a pipe or a redirection takes them.
    if (toStandardOutput && formats::isBinary(*format) && ::isatty(STDOUT_FILENO))
        return usageError(
            CommandLine::tr("%1 files are binary and are not written to a terminal: give "
                            "--output FILE or redirect standard output")
                .arg(formats::formatTitle(*format)));

    if (formats::isDrawn(*format) && !scheme)
        return usageError(CommandLine::tr("a scheme card shows one scheme: give --scheme N"));

    QList<Scheme> schemes;
    if (const std::optional<QString> failure = readLibrary(schemes))
        return fail(FileFailure, *failure);
    const formats::Document document = number > 0
        ? formats::schemeDocument(schemes[number - 1], number)
        : formats::libraryDocument(schemes);
    // An empty file would look like a successful export of something.
    if (document.schemes.isEmpty())
        return fail(RequirementsUnmet,
            CommandLine::tr("the library holds no scheme with a name or a color other than black: "
                            "nothing is exported"));
    if (formats::isDrawn(*format)) {
        QByteArray card;
        if (const std::optional<QString> failure = drawCardPng(formats::cardScheme(document), card))
            return fail(FileFailure, *failure);
        return writeOutputTo(output, card);
    }
    int shortened = 0;
    const QByteArray bytes = formats::write(*format, document, &shortened);
    if (shortened > 0)
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(CommandLine::tr("names shortened to fit the line a palette reader takes, "
                                       "each ending in \"\u2026\": %n",
                nullptr, shortened)));

    return writeOutputTo(output, bytes);
}

// One suggestion's line: its colors, then the contrast and LRV difference of each pair, and the
// harmony when one was asked.
QString suggestionLine(const Suggestion &suggestion, const Requirements &requirements)
{
    Scheme scheme;
    scheme.colors = suggestion.colors;
    const SchemeCheck check = checkScheme(scheme);
    QStringList figures;
    for (int p = 0; p < 3; ++p) {
        figures << CommandLine::tr("%1: contrast %2, LRV difference %3")
                       .arg(QString::fromLatin1(PairKeys[p]), contrastText(check.pairs[p].contrast),
                           QString::number(check.pairs[p].lrvDifference, 'f', 1));
    }
    if (requirements.harmony)
        figures << color::harmonyText(check.harmonies[wheelIndex(requirements.wheel)]);
    return QStringLiteral("#%1 #%2 #%3  %4\n")
        .arg(suggestion.colors[0].hex(), suggestion.colors[1].hex(), suggestion.colors[2].hex(),
            figures.join(QStringLiteral("; ")));
}

// --format as --suggest and --colors-from take it: text (none), or a palette format that is not
// binary. Success, or the status of a usage error said on standard error.
int textOrPaletteFormat(const QCommandLineParser &parser, std::optional<formats::Format> &format)
{
    const QString formatText = parser.value(QStringLiteral("format")).toLower();
    format.reset();
    if (formatText.isEmpty() || formatText == u"text")
        return Success;
    format = formatNamed(formatText);
    if (!format || formats::isBinary(*format))
        return usageError(CommandLine::tr("unknown format \"%1\": use one of text, %2")
                              .arg(parser.value(QStringLiteral("format")), formatNames(false)));
    return Success;
}

int suggestSchemes(const QCommandLineParser &parser)
{
    std::optional<formats::Format> format;
    if (const int status = textOrPaletteFormat(parser, format); status != Success)
        return status;

    SuggestRequest request;
    // A panel not given is free; with nothing of its own to stay near, it starts from gray.
    request.colors.fill(color::Rgb {128, 128, 128});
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
    if (std::all_of(request.locked.begin(), request.locked.end(), [](bool kept) { return kept; }))
        return usageError(CommandLine::tr(
            "--top, --left and --right leave no panel to suggest: give two at most"));
    Requirements &requirements = request.requirements;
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
        request.count = parser.value(QStringLiteral("count")).toInt(&ok);
        if (!ok || request.count < 1 || request.count > MaxSuggestions)
            return usageError(CommandLine::tr("the count must be 1 to %1, not \"%2\"")
                                  .arg(MaxSuggestions)
                                  .arg(parser.value(QStringLiteral("count"))));
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        request.seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return usageError(CommandLine::tr("the seed must be a whole number 0 to %1, not \"%2\"")
                                  .arg(std::numeric_limits<std::uint32_t>::max())
                                  .arg(parser.value(QStringLiteral("seed"))));
    } else {
        // Without a seed each run offers other schemes.
        request.seed = QRandomGenerator::global()->generate();
    }

    const SuggestResult result = suggest(request);
    if (result.refusal)
        return fail(RequirementsUnmet, singleLine(result.refusal->text));
    if (!format) {
        QString text;
        for (const Suggestion &suggestion : result.suggestions)
            text += suggestionLine(suggestion, requirements);
        return writeOutput(text.toLocal8Bit());
    }
    formats::Document document;
    document.name = CommandLine::tr("Tintara suggestions");
    for (size_t i = 0; i < result.suggestions.size(); ++i) {
        Scheme scheme;
        scheme.name = CommandLine::tr("Suggestion %1").arg(i + 1);
        scheme.colors = result.suggestions[i].colors;
        document.schemes.append({int(i) + 1, scheme});
    }
    return writeOutput(formats::write(*format, document));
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
    const QByteArray bytes = file.read(formats::MaxInputSize + 1);
    // As Import Colors: what the file holds decides, whatever its name.
    std::optional<formats::Format> format = formats::formatForContent(bytes);
    if (!format)
        format = formats::formatForFileName(path);
    if (!format || !formats::canRead(*format))
        return CommandLine::tr("Tintara reads colors from these files: %1")
            .arg(formats::formatList(true));
    const formats::ReadResult read = formats::read(*format, bytes);
    if (!read.ok())
        return read.error().message();
    const formats::Palette &palette = read.palette();
    if (palette.colors.size() < 3)
        return CommandLine::tr("the file holds fewer than three colors");
    const std::optional<QString> &own = palette.colors[0].scheme;
    const bool oneScheme
        = own && palette.colors[1].scheme == own && palette.colors[2].scheme == own;
    scheme.name = limited(
        singleLine(oneScheme ? *own : palette.name.value_or(QFileInfo(path).fileName())).trimmed());
    for (int p = 0; p < 3; ++p) {
        const formats::NamedColor &color = palette.colors[p];
        scheme.colors[p] = color.color;
        scheme.notes[p] = limited(singleLine(color.scheme ? color.note : color.name).trimmed());
    }
    return std::nullopt;
}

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
    switch (binding.kind) {
    case Binding::Kind::Contrast:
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

QString visionKey(color::Vision vision)
{
    switch (vision) {
    case color::Vision::Protanopia:
        return QStringLiteral("protanopia");
    case color::Vision::Deuteranopia:
        return QStringLiteral("deuteranopia");
    case color::Vision::Tritanopia:
        return QStringLiteral("tritanopia");
    case color::Vision::Achromatopsia:
        return QStringLiteral("achromatopsia");
    case color::Vision::Normal:
        break;
    }
    return QStringLiteral("normal");
}

QString lightKey(color::Light light)
{
    switch (light) {
    case color::Light::Warm:
        return QStringLiteral("warm");
    case color::Light::CoolDaylight:
        return QStringLiteral("cool-daylight");
    case color::Light::Daylight:
        break;
    }
    return QStringLiteral("daylight");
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
        for (const paints::DeckMatch &match : decks.nearest(figures.rgb)) {
            paints.append(QJsonObject {{QStringLiteral("deck"), match.deck},
                {QStringLiteral("name"), match.paint.name},
                {QStringLiteral("hex"), u'#' + match.paint.color.hex()},
                {QStringLiteral("lrv"),
                    match.paint.lrv ? QJsonValue(*match.paint.lrv) : QJsonValue()},
                {QStringLiteral("deltaE"), match.deltaE}});
        }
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
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        const color::HarmonyFit &fit = check.harmonies[w];
        const QString wheels[]
            = {QStringLiteral("color"), QStringLiteral("artist"), QStringLiteral("perceptual")};
        QJsonArray setAside;
        for (int i : fit.setAside)
            setAside.append(QString::fromLatin1(PanelKeys[i]));
        // With fewer than two hues there is no harmony to name.
        const bool judged = fit.hues >= 2;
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
        text.insert(key,
            level == ContrastLevel::AAA         ? QStringLiteral("AAA")
                : level == ContrastLevel::AA    ? QStringLiteral("AA")
                : level == ContrastLevel::Large ? QStringLiteral("large-text-only")
                                                : QStringLiteral("not-for-text"));
        surfaces.insert(key, verdicts.surfaces[p]);
        colorBlind.insert(key, verdicts.colorBlind[p]);
    }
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
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The scheme --scheme N or --colors HEX,HEX,HEX names (one of them is given); the status of a
// failure, said on standard error, or Success.
int givenScheme(const QCommandLineParser &parser, Scheme &scheme)
{
    if (parser.isSet(QStringLiteral("scheme"))) {
        int status = Success;
        const int number = schemeNumber(parser.value(QStringLiteral("scheme")), status);
        if (status != Success)
            return status;
        QList<Scheme> schemes;
        if (const std::optional<QString> failure = readLibrary(schemes))
            return fail(FileFailure, *failure);
        scheme = schemes[number - 1];
        return Success;
    }
    const QString text = parser.value(QStringLiteral("colors"));
    const QStringList hexes = text.split(u',');
    bool ok = hexes.size() == 3;
    for (int p = 0; ok && p < 3; ++p) {
        const std::optional<color::Rgb> given = formats::colorFromText(hexes[p]);
        ok = given.has_value();
        if (ok)
            scheme.colors[p] = *given;
    }
    if (!ok)
        return usageError(CommandLine::tr("--colors needs three colors in hex separated by "
                                          "commas, such as #FFFFFF,#777777,#060606, not \"%1\"")
                              .arg(text));
    return Success;
}

int checkSchemeOf(const QCommandLineParser &parser)
{
    const QString formatText = parser.value(QStringLiteral("format")).toLower();
    const bool json = formatText == u"json";
    if (!formatText.isEmpty() && !json && formatText != u"text")
        return usageError(CommandLine::tr("unknown format \"%1\": use text or json")
                              .arg(parser.value(QStringLiteral("format"))));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(CommandLine::tr("unexpected argument \"%1\"").arg(files[1]));
    const bool byNumber = parser.isSet(QStringLiteral("scheme"));
    const bool byColors = parser.isSet(QStringLiteral("colors"));
    if (int(byNumber) + int(byColors) + int(files.size()) != 1)
        return usageError(
            CommandLine::tr("give one of --scheme N, --colors HEX,HEX,HEX or a palette file"));
    Requirements requirements;
    for (const QString &text : parser.values(QStringLiteral("require"))) {
        if (const std::optional<QString> error = readRequirement(text, requirements))
            return usageError(*error);
    }

    Scheme scheme;
    if (byNumber || byColors) {
        const int status = givenScheme(parser, scheme);
        if (status != Success)
            return status;
    } else if (const std::optional<QString> failure = readPaletteScheme(files[0], scheme)) {
        return fail(FileFailure,
            CommandLine::tr("cannot read %1: %2")
                .arg(QDir::toNativeSeparators(files[0]), *failure));
    }

    // The fan decks the windows show, read only: a color that is a paint takes its measured LRV
    // here as it does in the check pane.
    const paints::FanDecks decks(paints::FanDecks::folderIn(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    const SchemeCheck check
        = checkScheme(scheme, [&decks](color::Rgb rgb) { return decks.measuredLrv(rgb); });
    // Every color is the user's own: no mood or hue is asked of them.
    const std::vector<Binding> unmet = unmetRequirements(check, requirements, {true, true, true});
    // What the check pane shows of the same scheme: the summary, the figures, the paints.
    ReportExtras extras;
    if (!decks.decks().empty())
        extras.paints = paints::paintsSection(decks, check);
    const QString report = plainTextReport(check, extras);
    const int written
        = writeOutput(json ? checkJson(check, unmet, requirements, decks) : report.toLocal8Bit());
    if (written != Success)
        return written;
    for (const Binding &binding : unmet)
        std::fprintf(
            stderr, "tintara: %s\n", qPrintable(failureText(binding, check, requirements)));
    return unmet.empty() ? Success : RequirementsUnmet;
}

// --scales: the parsing and the writing here, what is written in scalescommand.cpp.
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

int colorsFromPicture(const QCommandLineParser &parser)
{
    std::optional<formats::Format> format;
    if (const int status = textOrPaletteFormat(parser, format); status != Success)
        return status;
    picture::PaletteMood mood = picture::PaletteMood::AsFound;
    if (parser.isSet(QStringLiteral("mood"))) {
        const std::optional<picture::PaletteMood> named
            = picture::paletteMoodFromKey(parser.value(QStringLiteral("mood")));
        if (!named)
            return usageError(
                CommandLine::tr("unknown mood \"%1\": use as-found, vivid, muted, light or dark")
                    .arg(parser.value(QStringLiteral("mood"))));
        mood = *named;
    }
    const QString path = parser.value(QStringLiteral("colors-from"));
    picture::Pixels pixels;
    if (const std::optional<QString> failure
        = picture::readPicturePixels(path, picture::PalettePixels, pixels))
        return fail(FileFailure, *failure);
    const picture::PictureColors found(pixels);
    const std::vector<picture::Surface> chosen
        = found.chosen(mood, !parser.isSet(QStringLiteral("keep-background")));
    if (chosen.size() < 3)
        return fail(RequirementsUnmet,
            CommandLine::tr("\"%1\" holds fewer than three colors")
                .arg(QFileInfo(path).fileName()));
    if (!format) {
        QString text;
        for (const picture::Surface &surface : chosen)
            text += QStringLiteral("#%1 %2%\n")
                        .arg(surface.color.hex())
                        .arg(std::lround(surface.share * 100));
        return writeOutput(text.toLocal8Bit());
    }
    formats::Document document;
    Scheme scheme;
    scheme.name = limited(singleLine(QFileInfo(path).completeBaseName()).trimmed());
    for (size_t p = 0; p < 3; ++p)
        scheme.colors[p] = chosen[p].color;
    document.name = scheme.name;
    document.schemes.append({1, scheme});
    return writeOutput(formats::write(*format, document));
}

int renderPhoto(const QCommandLineParser &parser)
{
    const bool byNumber = parser.isSet(QStringLiteral("scheme"));
    if (byNumber == parser.isSet(QStringLiteral("colors")))
        return usageError(CommandLine::tr("give one of --scheme N or --colors HEX,HEX,HEX"));
    if (!parser.isSet(QStringLiteral("marks")))
        return usageError(
            CommandLine::tr("--render-room needs --marks MARKS, a picture of the strokes"));
    const QString output = parser.value(QStringLiteral("output"));
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    if (toStandardOutput && ::isatty(STDOUT_FILENO))
        return usageError(CommandLine::tr("a PNG picture is binary and is not written to a "
                                          "terminal: give --output FILE or redirect standard "
                                          "output"));
    color::Vision vision = color::Vision::Normal;
    if (parser.isSet(QStringLiteral("vision"))) {
        const QString name = parser.value(QStringLiteral("vision"));
        const auto named = std::find_if(color::Visions.begin(), color::Visions.end(),
            [&name](color::Vision v) { return visionKey(v) == name; });
        if (named == color::Visions.end())
            return usageError(CommandLine::tr("unknown vision \"%1\": use normal, protanopia, "
                                              "deuteranopia, tritanopia or achromatopsia")
                                  .arg(name));
        vision = *named;
    }
    color::Light light = color::Light::Daylight;
    if (parser.isSet(QStringLiteral("light"))) {
        const QString name = parser.value(QStringLiteral("light"));
        const auto named = std::find_if(color::Lights.begin(), color::Lights.end(),
            [&name](color::Light l) { return lightKey(l) == name; });
        if (named == color::Lights.end())
            return usageError(
                CommandLine::tr("unknown light \"%1\": use daylight, warm or cool-daylight")
                    .arg(name));
        light = *named;
    }
    Scheme scheme;
    if (const int status = givenScheme(parser, scheme); status != Success)
        return status;

    // The photo twice, a working copy and in full, and the marks at the working copy's size.
    const QString photoPath = parser.value(QStringLiteral("render"));
    picture::Pixels working;
    picture::Pixels full;
    picture::Pixels marksPicture;
    const std::tuple<QString, picture::Pixels *, qint64> reads[]
        = {{photoPath, &working, picture::RoomWorkingPixels}, {photoPath, &full, 0},
            {parser.value(QStringLiteral("marks")), &marksPicture, picture::RoomWorkingPixels}};
    for (const auto &[path, pixels, size] : reads) {
        if (const std::optional<QString> failure = picture::readPicturePixels(path, size, *pixels))
            return fail(FileFailure, *failure);
    }
    const QString marksPath = parser.value(QStringLiteral("marks"));
    if (picture::looksLikeAPhoto(marksPicture))
        return fail(FileFailure,
            CommandLine::tr("\"%1\" is a photo, not a picture of marks: give the strokes, drawn "
                            "in pure red, green, blue and another color on a transparent picture "
                            "(the window's Save Marks... writes one)")
                .arg(QFileInfo(marksPath).fileName()));
    if (picture::ofAnotherShape(marksPicture, working.width, working.height))
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(
                CommandLine::tr("the marks (%1 x %2) are of another shape than the photo "
                                "(%3 x %4): they are stretched to it")
                    .arg(QString::number(marksPicture.width), QString::number(marksPicture.height),
                        QString::number(full.width), QString::number(full.height))));
    const std::vector<picture::Mark> marks
        = picture::marksFromPicture(marksPicture, working.width, working.height);
    if (std::all_of(marks.begin(), marks.end(),
            [](picture::Mark mark) { return mark == picture::Mark::None; }))
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(CommandLine::tr("the marks hold no stroke: the photo is written as it is")));
    // As the window settles them after the last stroke; live, should that fail.
    const picture::SurfaceFinder finder(working);
    picture::RoomSurfaces settled = picture::roomSurfaces(finder, marks);
    if (settled.outcome != picture::Refinement::Outcome::Done)
        std::fprintf(stderr, "tintara: %s\n", qPrintable(settled.error));
    const picture::SurfaceWeights weights = settled.outcome == picture::Refinement::Outcome::Done
        ? std::move(settled.weights)
        : finder.weights(finder.flooded(finder.smallMarks(marks)));
    const picture::Recoloring recoloring(working, weights);
    picture::Pixels recolored = recoloring.recoloredAt(
        full, weights, {scheme.colors[0], scheme.colors[1], scheme.colors[2]});
    // Seen as the window shows it: after the recoloring, every pixel.
    const color::ColorTransform seeing(vision, light);
    if (!seeing.isIdentity())
        seeing.mapPixels(recolored.argb.data(), recolored.argb.data(), recolored.argb.size());
    QByteArray bytes;
    if (const std::optional<QString> failure = picture::encodePng(recolored, bytes))
        return fail(FileFailure, *failure);
    return writeOutputTo(output, bytes);
}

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

// The command on the application object that runCommandLine made.
int runCommand()
{
    const Translations translations;
    QCoreApplication::setApplicationName(QStringLiteral("Tintara"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::ShortVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Tintara designs schemes of three colors. Without opening a window, --export writes "
        "schemes of your library to a palette file, --suggest suggests schemes that meet "
        "requirements, --check checks a scheme's colors, --colors-from takes them from a "
        "picture, --import puts a palette file's colors into a scheme of the library and "
        "--scales makes each color a scale of tints and shades."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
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
        {QStringLiteral("check"),
            CommandLine::tr("Check a scheme: --scheme N, --colors HEX,HEX,HEX or the first three "
                            "colors of a palette FILE.")},
        {QStringLiteral("colors"),
            CommandLine::tr("Check the colors of Top, Left and Right, in hex, or make their "
                            "scales."),
            QStringLiteral("HEX,HEX,HEX")},
        {QStringLiteral("colors-from"),
            CommandLine::tr("Print the three colors of a PICTURE (JPEG, PNG, WebP, TIFF, BMP or "
                            "GIF) and the share of the picture each stands for, the largest "
                            "first, as Top, Left and Right take them."),
            CommandLine::tr("PICTURE")},
        {QStringLiteral("keep-background"),
            CommandLine::tr("Count a white or black background in full (--colors-from); "
                            "otherwise it counts for little.")},
        // --render was its first name.
        {QStringList {QStringLiteral("render-room"), QStringLiteral("render")},
            CommandLine::tr("Write a room PHOTO recolored with a scheme (--scheme N or --colors), "
                            "its light and shade kept, as a PNG picture of the photo's size."),
            CommandLine::tr("PHOTO")},
        {QStringLiteral("vision"),
            CommandLine::tr("Show the room as seen with a color-vision deficiency (--render-room): "
                            "normal, protanopia, deuteranopia, tritanopia or achromatopsia."),
            CommandLine::tr("NAME")},
        {QStringLiteral("light"),
            CommandLine::tr("Show the room under a light (--render-room): daylight, warm or "
                            "cool-daylight."),
            CommandLine::tr("NAME")},
        {QStringLiteral("marks"),
            CommandLine::tr(
                "The strokes that mark the photo's surfaces for --render-room: a picture "
                "in which pure red marks Top, green Left, blue Right, any other "
                "opaque color what is kept, and transparency nothing."),
            CommandLine::tr("MARKS")},
        {QStringLiteral("import"),
            CommandLine::tr("Put the first three colors of a palette FILE (or the scheme of a "
                            "file Tintara exported, with its name and notes) into scheme N of "
                            "the library (--scheme N), as Import Colors and Save Scheme do; a "
                            "running Tintara does it in its window."),
            CommandLine::tr("FILE")},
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
        {QStringLiteral("require"),
            CommandLine::tr("Fail the check unless REQUIREMENT holds: PAIR=LEVEL, lrv:PAIR or "
                            "color-blind-safe; may be repeated."),
            CommandLine::tr("REQUIREMENT")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
    parser.addPositionalArgument(CommandLine::tr("FILE"),
        CommandLine::tr("The palette file --check checks."),
        QStringLiteral("[%1]").arg(CommandLine::tr("FILE")));
    // The commands each option goes with.
    const std::pair<const char *, int> uses[]
        = {{"scheme", Export | Check | Render | Import | Scales}, {"all", Export},
            {"output", Export | Render | Scales}, {"marks", Render}, {"vision", Render},
            {"light", Render}, {"top", Suggest}, {"left", Suggest}, {"right", Suggest},
            {"harmony", Suggest}, {"wheel", Suggest}, {"contrast", Suggest}, {"lrv", Suggest},
            {"color-blind-safe", Suggest}, {"mood", Suggest | ColorsFrom}, {"count", Suggest},
            {"seed", Suggest}, {"format", Suggest | Check | ColorsFrom | Scales},
            {"colors", Check | Render | Scales}, {"require", Check},
            {"keep-background", ColorsFrom}, {"background", Scales}};

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help-all"))) {
        // Only process() prints Qt's own options with ours; it ends the program when done.
        parser.process(QCoreApplication::arguments());
        return Success;
    }
    if (parser.isSet(help)) {
        return writeStandardOutput(parser.helpText().toLocal8Bit())
            ? Success
            : fail(FileFailure, CommandLine::tr("cannot write to standard output"));
    }
    if (parser.isSet(version)) {
        return writeStandardOutput(QStringLiteral("Tintara %1\n")
                                       .arg(QCoreApplication::applicationVersion())
                                       .toLocal8Bit())
            ? Success
            : fail(FileFailure, CommandLine::tr("cannot write to standard output"));
    }

    QList<Command> commands;
    for (const auto &[name, command] : {std::pair {"export", Export}, {"suggest", Suggest},
             {"check", Check}, {"colors-from", ColorsFrom}, {"render", Render}, {"import", Import},
             {"scales", Scales}}) {
        if (parser.isSet(QString::fromLatin1(name)))
            commands << command;
    }
    if (commands.size() > 1)
        return usageError(CommandLine::tr(
            "give only one of --export, --suggest, --check, --colors-from, --render-room, "
            "--import and --scales"));
    for (const auto &[name, allowed] : uses) {
        if (!parser.isSet(QString::fromLatin1(name)))
            continue;
        const QString option = QStringLiteral("--") + QString::fromLatin1(name);
        if (commands.isEmpty())
            return usageError(
                CommandLine::tr("%1 goes with %2").arg(option, commandsText(allowed)));
        if (!(allowed & commands.constFirst()))
            return usageError(CommandLine::tr("%1 does not go with %2")
                                  .arg(option, commandName(commands.constFirst())));
    }
    const Command command = commands.value(0, Export);
    if (command != Check && !parser.positionalArguments().isEmpty())
        return usageError(CommandLine::tr("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().constFirst()));
    if (commands.isEmpty())
        return usageError(
            CommandLine::tr("give --export FORMAT, --suggest, --check, --colors-from PICTURE, "
                            "--render-room PHOTO, --import FILE or --scales"));
    switch (command) {
    case Suggest:
        return suggestSchemes(parser);
    case Check:
        return checkSchemeOf(parser);
    case ColorsFrom:
        return colorsFromPicture(parser);
    case Render:
        return renderPhoto(parser);
    case Import:
        return importPalette(parser);
    case Scales:
        return writeScales(parser);
    case Export:
        break;
    }
    return exportSchemes(parser);
}

} // namespace

int runCommandLine(int argc, char **argv)
{
    // A scheme card is drawn with fonts, which need a GUI application: the card module makes
    // one, and only for a card. Without the module the export says why no card is drawn.
    if (asksForCard(argc, argv)) {
        if (const std::optional<int> status = runOnGuiApplication(argc, argv, &runCommand))
            return *status;
    }
    QCoreApplication application(argc, argv);
    return runCommand();
}

} // namespace tintara
