// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "formats/cliptext.h"
#include "library/datafile.h"
#include "toolkit/atomicwrite.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tintara::commandline {

namespace {

// A new command is a file of its own and a row here.
constexpr Command Commands[] = {
    {"export", "--export FORMAT", "scheme all output", addExportOptions, exportSchemes},
    {"suggest", "--suggest",
        "top left right harmony wheel contrast lrv color-blind-safe mood count seed format",
        addSuggestOptions, suggestSchemes},
    {"check", "--check", "scheme colors format require", addCheckOptions, checkSchemeOf, true},
    {"colors-from", "--colors-from PICTURE", "mood format keep-background", addColorsFromOptions,
        colorsFromPicture},
    {"render-room", "--render-room PHOTO", "scheme colors output marks vision light",
        addRenderRoomOptions, renderPhoto},
    {"import", "--import FILE", "scheme", addImportOptions, importPalette},
    {"scales", "--scales", "scheme colors output format background", addScalesOptions, writeScales},
};

// Trims and lowercases the text, then accepts each pair key in either order: if PairKeys holds
// "top-left", then "Left-Top " matches it too. It returns that key's index, 0 to 2. Each key must
// contain a dash, since panels[1] is read.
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

} // namespace

// The span covers the whole static table. Its order is the order in which options are added to the
// parser and named in error messages.
std::span<const Command> commands()
{
    return Commands;
}

// The command's space-separated takes string becomes a list of option names. Empty parts are
// dropped, so a command with an empty string takes no options.
QStringList takenOptions(const Command &command)
{
    return QString::fromLatin1(command.takes).split(u' ', Qt::SkipEmptyParts);
}

// Prints "tintara: " and the message on standard error, then returns the status unchanged, so
// callers can write return fail(...).
int fail(int status, const QString &message)
{
    std::fprintf(stderr, "tintara: %s\n", qPrintable(message));
    return status;
}

// Adds the pointer to --help and always gives UsageError.
int usageError(const QString &message)
{
    return fail(UsageError, CommandLine::tr("%1 (see tintara --help)").arg(message));
}

// True only when every byte was written and the flush succeeded. Flushing here makes a failure of
// buffered output show up now, not at exit.
bool writeStandardOutput(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0;
}

// The message reports errno as left by the failed fwrite or fflush.
int writeOutput(const QByteArray &bytes)
{
    if (!writeStandardOutput(bytes))
        return fail(FileFailure,
            CommandLine::tr("cannot write to standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return Success;
}

// An empty path or "-" means standard output. Otherwise writeWhole writes the file, and a
// non-empty string it returns is reported as FileFailure.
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

// The match ignores case. Besides each format's command name, "tokens.json" also selects Tokens.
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

// With binary false, binary formats are left out of the list. textOrPaletteFormat uses that list
// because it refuses them.
QString formatNames(bool binary)
{
    QStringList names;
    for (formats::Format format : formats::Formats) {
        if (binary || !formats::isBinary(format))
            names.append(formats::commandName(format));
    }
    return names.join(QStringLiteral(", "));
}

// Resets format first. An empty value or "text" leaves it empty, which means plain text. A binary
// format fails exactly as an unknown name does, and the message quotes the value in its original
// case.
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

// Starts from the defaults and takes the first of the data file and the legacy file that exists.
// When neither exists, the defaults are kept. A file that exists but cannot be opened returns a
// message and appends nothing. Schemes are appended, not replaced.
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

// Returns a number from 1 to library::Rows. On failure it returns 0 and sets status. Status is
// left alone on success, so the caller must start it at Success. "0", "abc" and Rows+1 all fail.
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

// --scheme takes precedence over --colors. The number is 1-based, hence number - 1.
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
    // Exactly three comma-separated colors are needed: "#FFF,#777" fails at the size check, before
    // any color is parsed.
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

// "top-left=AA" sets that pair to AA, and "=3" means Large. When a pair is given twice, std::max
// keeps the stricter level, so top-left=3 followed by top-left=AA keeps AA.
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

// Only marks the named pair, so naming it twice changes nothing.
std::optional<QString> readLrv(const QString &text, Requirements &requirements)
{
    const std::optional<int> pair = pairNamed(text);
    if (!pair)
        return unknownPair(text);
    requirements.lrvDifference[*pair] = true;
    return std::nullopt;
}

// The result is the wheel's position in color::Wheels; a wheel not in the list gives
// Wheels.size().
int wheelIndex(color::Wheel wheel)
{
    return int(
        std::find(color::Wheels.begin(), color::Wheels.end(), wheel) - color::Wheels.begin());
}

// Normal, and any value outside the listed cases, falls through to "normal".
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

} // namespace tintara::commandline
