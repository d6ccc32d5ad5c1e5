// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace tintara {

/**
 * True when the arguments hold one of the command line's own options (--export, --suggest,
 * --check, any option that goes with one of them, --help, --help-all, -h, -?, --version, -v): the
 * program then works without a window.
 * Looks at argv alone, so it can decide before any application object exists.
 */
bool isCommandLineUse(int argc, char **argv);

/**
 * What a start of the window would ignore: every argument but the options Qt's application
 * object and window system take (-platform NAME, -style NAME, -display NAME, -reverse, ...),
 * which are skipped with their values. For arguments that are no command-line use; looks at argv
 * alone.
 */
QStringList unknownArguments(int argc, char **argv);

/**
 * Whether Qt could reach a window system: the platform -platform or QT_QPA_PLATFORM names (else
 * X11 or Wayland, one of which Qt picks from the session) and what it needs, DISPLAY or -display
 * for X11, WAYLAND_DISPLAY or the compositor's usual socket for Wayland. Any other platform
 * (offscreen, minimal, vnc, eglfs, ...) counts as reachable: Qt finds out, as it always has.
 */
bool displayInReach(int argc, char **argv);

/**
 * The usage error for the first of unknownArguments(), with exit status 2, on a QCoreApplication
 * only: without a display, an unknown option ends here rather than in Qt's complaint about the
 * missing window system.
 */
int refuseUnknownArguments(int argc, char **argv);

/**
 * One line on standard error for each argument a start of the window ignores (see
 * unknownArguments), in the language of the translations installed.
 */
void noteIgnoredArguments(const QStringList &arguments);

/**
 * `tintara --export FORMAT (--scheme N | --all) [--output FILE]`, `tintara --suggest ...` and
 * `tintara --check ...` (see --help and the manual page). The export writes scheme N or the used
 * schemes of the library to FILE (atomically) or to standard output, with a QCoreApplication
 * only, so no display is needed. Reads the data file of the preferences folder (the defaults
 * when there is none) and writes nothing but the output. Exit status 0 on success, 1 when a
 * file cannot be read or written, 2 for a usage error, each failure with one line on standard
 * error. Binary ASE is refused on a terminal. --suggest prints schemes that meet the requirements
 * given and --check the check of one scheme; both exit with status 3 when the requirements are
 * not met (cannot be, for --suggest), with one line on standard error for each reason.
 */
int runCommandLine(int argc, char **argv);

} // namespace tintara
