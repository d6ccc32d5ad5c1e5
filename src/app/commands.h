// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/harmony.h"
#include "color/vision.h"
#include "formats/fileformat.h"
#include "scheme/scheme.h"
#include "scheme/suggest.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>
#include <span>

class QCommandLineParser;

// The commands of `tintara` without a window, each in a file of its own (`<name>command.cpp`)
// behind one table, and what they share. Internal to tintara_commandline: commandline.h is what
// the program sees.
namespace tintara::commandline {

// The exit statuses.
inline constexpr int Success = 0;
inline constexpr int FileFailure = 1;
inline constexpr int UsageError = 2;
inline constexpr int RequirementsUnmet = 3;

// The command line's translation context, one for every file of it.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(tintara::CommandLine)
};

/** One command: the option that selects it, what it adds to --help, and what it does. */
struct Command
{
    /** The option that selects it, without its dashes: "export". */
    const char *option;
    /** How a message names it: "--export FORMAT". */
    const char *synopsis;
    /** The other options that go with it, without their dashes, separated by spaces. */
    const char *takes;
    /** Adds its options to the parser in the order --help lists them, its own first. */
    void (*addOptions)(QCommandLineParser &parser);
    /** Does what the arguments parsed ask; the exit status. */
    int (*run)(const QCommandLineParser &parser);
    /** Whether arguments other than options are its own (--check's palette file). */
    bool takesFiles = false;
};

/** Every command, in the order --help and the usage messages name them. */
std::span<const Command> commands();

/** The options `command` takes, without their dashes. */
QStringList takenOptions(const Command &command);

// Each command's two functions, in its own file.
void addExportOptions(QCommandLineParser &parser);
int exportSchemes(const QCommandLineParser &parser);
void addSuggestOptions(QCommandLineParser &parser);
int suggestSchemes(const QCommandLineParser &parser);
void addCheckOptions(QCommandLineParser &parser);
int checkSchemeOf(const QCommandLineParser &parser);
void addColorsFromOptions(QCommandLineParser &parser);
int colorsFromPicture(const QCommandLineParser &parser);
void addRenderRoomOptions(QCommandLineParser &parser);
int renderPhoto(const QCommandLineParser &parser);
void addImportOptions(QCommandLineParser &parser);
int importPalette(const QCommandLineParser &parser);
void addScalesOptions(QCommandLineParser &parser);
int writeScales(const QCommandLineParser &parser);

// The pairs in the order of SchemeCheck::pairs, as the options name them.
inline constexpr const char *PairKeys[] = {"top-left", "top-right", "left-right"};
// The panels in the order of Roles, as the options and the JSON name them.
inline constexpr const char *PanelKeys[] = {"top", "left", "right"};

/** One line "tintara: MESSAGE" on standard error; `status`. */
int fail(int status, const QString &message);
/** A usage error, with a pointer to --help; UsageError. */
int usageError(const QString &message);
bool writeStandardOutput(const QByteArray &bytes);
/** The bytes to standard output; Success, or FileFailure said on standard error. */
int writeOutput(const QByteArray &bytes);
// The bytes to --output's file, or to standard output for none or "-". The old file stays whole
// until the new one is.
int writeOutputTo(const QString &output, const QByteArray &bytes);

/** The format --export and --format name (a format's command name, or "tokens.json"). */
std::optional<formats::Format> formatNamed(const QString &name);
// The formats' names as --export and --format take them, for a usage message: "gpl, ase, css
// or ..."; the binary ones only when `binary`.
QString formatNames(bool binary);
// --format as --suggest and --colors-from take it: text (none), or a palette format that is not
// binary. Success, or the status of a usage error said on standard error.
int textOrPaletteFormat(const QCommandLineParser &parser, std::optional<formats::Format> &format);

// What the program would show: the data file, else the old one it would import, else the
// defaults. Read only: nothing here creates the folder or writes either file. The reason it could
// not be read, or nothing.
std::optional<QString> readLibrary(QList<Scheme> &schemes);
// The scheme number of --scheme, or 0 after a usage error was reported.
int schemeNumber(const QString &text, int &status);
// The scheme --scheme N or --colors HEX,HEX,HEX names (one of them is given); the status of a
// failure, said on standard error, or Success.
int givenScheme(const QCommandLineParser &parser, Scheme &scheme);

// "top-left=AA" into the requirements; what is wrong with it, or nothing.
std::optional<QString> readContrast(const QString &text, Requirements &requirements);
/** "top-left" into the requirements as an LRV difference; what is wrong with it, or nothing. */
std::optional<QString> readLrv(const QString &text, Requirements &requirements);

/** The place of `wheel` in color::Wheels. */
int wheelIndex(color::Wheel wheel);
/** The name of a vision as --vision and the JSON of --check take it. */
QString visionKey(color::Vision vision);

} // namespace tintara::commandline
