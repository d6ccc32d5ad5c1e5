// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/translations.h"
#include "formats/fileformat.h"
#include "library/datafile.h"
#include "toolkit/atomicwrite.h"
#include "toolkit/buildsettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
    if (lower == u"gpl")
        return formats::Format::Gpl;
    if (lower == u"ase")
        return formats::Format::Ase;
    if (lower == u"css")
        return formats::Format::Css;
    if (lower == u"tokens" || lower == u"tokens.json")
        return formats::Format::Tokens;
    return std::nullopt;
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
    static constexpr const char *Long[]
        = {"--export", "--scheme", "--all", "--output", "--help", "--help-all", "--version"};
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

int runCommandLine(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const Translations translations;
    QCoreApplication::setApplicationName(QStringLiteral("Tintara"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::ShortVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Tintara designs schemes of three colors. With --export it writes schemes of your "
        "library to a palette file, without opening a window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOption(QStringLiteral("export"),
        CommandLine::tr(
            "Export in FORMAT: gpl (GIMP palette), ase (Adobe Swatch Exchange), css (CSS custom "
            "properties) or tokens (design tokens JSON)."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption schemeOption(QStringLiteral("scheme"),
        CommandLine::tr("Export scheme N of the library, 1 to 28."), QStringLiteral("N"));
    const QCommandLineOption allOption(QStringLiteral("all"),
        CommandLine::tr(
            "Export every scheme of the library that has a name or a color other than black."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
        CommandLine::tr(
            "Write to FILE instead of standard output (\"-\" is standard output). ASE, which is "
            "binary, is not written to a terminal."),
        CommandLine::tr("FILE"));
    parser.addOptions({exportOption, schemeOption, allOption, outputOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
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
    if (!parser.positionalArguments().isEmpty())
        return usageError(CommandLine::tr("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(exportOption))
        return usageError(CommandLine::tr("--scheme, --all and --output go with --export FORMAT"));
    const std::optional<formats::Format> format = formatNamed(parser.value(exportOption));
    if (!format)
        return usageError(CommandLine::tr("unknown format \"%1\": use gpl, ase, css or tokens")
                              .arg(parser.value(exportOption)));
    if (parser.isSet(schemeOption) == parser.isSet(allOption))
        return usageError(CommandLine::tr("give either --scheme N or --all"));
    int number = 0;
    if (parser.isSet(schemeOption)) {
        bool ok = false;
        number = parser.value(schemeOption).toInt(&ok);
        if (!ok || number < 1 || number > library::Rows)
            return usageError(CommandLine::tr("the scheme number must be 1 to %1, not \"%2\"")
                                  .arg(library::Rows)
                                  .arg(parser.value(schemeOption)));
    }
    const QString output = parser.value(outputOption);
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (parser.isSet(outputOption) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    // Binary bytes on a terminal only garble it; a pipe or a redirection takes them.
    if (toStandardOutput && *format == formats::Format::Ase && ::isatty(STDOUT_FILENO))
        return usageError(
            CommandLine::tr("ASE files are binary and are not written to a terminal: give "
                            "--output FILE or redirect standard output"));

    // What the program would show: the data file, else the old one it would import, else the
    // defaults. Read only: nothing here creates the folder or writes either file.
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    library::Table table = library::defaults();
    for (const char *name : {library::DataFileName, library::LegacyFileName}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!QFile::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(FileFailure,
                CommandLine::tr("cannot read %1: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString()));
        table = library::read(file);
        break;
    }
    QList<Scheme> schemes;
    for (const Scheme::Row &row : table)
        schemes.append(Scheme::fromRow(row));
    const formats::Document document = number > 0 ? formats::schemeDocument(schemes[number - 1])
                                                  : formats::libraryDocument(schemes);
    const QByteArray bytes = formats::write(*format, document);

    if (toStandardOutput) {
        if (!writeStandardOutput(bytes))
            return fail(FileFailure,
                CommandLine::tr("cannot write to standard output: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return Success;
    }
    // The old file stays whole until the new one is.
    const QString failure = writeWhole(output, bytes);
    if (!failure.isEmpty())
        return fail(FileFailure,
            CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(output), failure));
    return Success;
}

} // namespace tintara
