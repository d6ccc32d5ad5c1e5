// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/cardmodule.h"
#include "app/commands.h"
#include "app/translations.h"
#include "toolkit/buildsettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace tintara {

using namespace commandline;

namespace {

// Qt describes its own --help and --help-all through its translations, which lack these two in
// some languages (French, in Qt 6.4). Ours are looked in after Qt's and fill that gap.
[[maybe_unused]] constexpr const char *QtHelpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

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

// The name of a long option as written, "--name" or "--name=VALUE"; empty for anything else.
std::string_view longOptionName(const char *argument)
{
    if (std::strncmp(argument, "--", 2) != 0)
        return {};
    const std::string_view name(argument + 2);
    return name.substr(0, name.find('='));
}

} // namespace

bool isCommandLineUse(int argc, char **argv)
{
    // Every option of the commands, so that one given without its command is a usage error
    // rather than an argument the window ignores; --render is --render-room's first name.
    static constexpr const char *Long[] = {"render", "help", "help-all", "version"};
    static constexpr const char *Short[] = {"-h", "-?", "-v"};
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (const std::string_view name = longOptionName(argument); !name.empty()) {
            for (const char *option : Long) {
                if (name == option)
                    return true;
            }
            const QString named = QString::fromLatin1(name.data(), qsizetype(name.size()));
            for (const Command &command : commands()) {
                if (named == QLatin1String(command.option) || takenOptions(command).contains(named))
                    return true;
            }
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

// "--export FORMAT or --check": the commands `option` goes with.
QString commandsText(const QString &option)
{
    QString text;
    for (const Command &command : commands()) {
        if (!takenOptions(command).contains(option))
            continue;
        const QString name = QString::fromLatin1(command.synopsis);
        text = text.isEmpty() ? name : CommandLine::tr("%1 or %2").arg(text, name);
    }
    return text;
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
    for (const Command &command : commands())
        command.addOptions(parser);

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

    QList<const Command *> given;
    // The options that go with a command, each once.
    QStringList taken;
    for (const Command &command : commands()) {
        if (parser.isSet(QString::fromLatin1(command.option)))
            given << &command;
        for (const QString &name : takenOptions(command)) {
            if (!taken.contains(name))
                taken << name;
        }
    }
    if (given.size() > 1)
        return usageError(CommandLine::tr(
            "give only one of --export, --suggest, --check, --colors-from, --render-room, "
            "--import and --scales"));
    for (const QString &name : taken) {
        if (!parser.isSet(name))
            continue;
        const QString option = QStringLiteral("--") + name;
        if (given.isEmpty())
            return usageError(CommandLine::tr("%1 goes with %2").arg(option, commandsText(name)));
        if (!takenOptions(*given.constFirst()).contains(name))
            return usageError(CommandLine::tr("%1 does not go with %2")
                                  .arg(option, QString::fromLatin1(given.constFirst()->synopsis)));
    }
    if ((given.isEmpty() || !given.constFirst()->takesFiles)
        && !parser.positionalArguments().isEmpty())
        return usageError(CommandLine::tr("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().constFirst()));
    if (given.isEmpty())
        return usageError(
            CommandLine::tr("give --export FORMAT, --suggest, --check, --colors-from PICTURE, "
                            "--render-room PHOTO, --import FILE or --scales"));
    return given.constFirst()->run(parser);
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
