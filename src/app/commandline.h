// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

/**
 * True when the arguments hold one of the command line's own options (--export, --scheme,
 * --all, --output, --help, -h, -?, --version, -v): the program then works without a window.
 * Looks at argv alone, so it can decide before any application object exists.
 */
bool isCommandLineUse(int argc, char **argv);

/**
 * `tintara --export FORMAT (--scheme N | --all) [--output FILE]`: writes scheme N or the used
 * schemes of the library to FILE (atomically) or to standard output, with a QCoreApplication
 * only, so no display is needed. Reads the data file of the preferences folder (the defaults
 * when there is none) and writes nothing but the output. Exit status 0 on success, 1 when a
 * file cannot be read or written, 2 for a usage error, each failure with one line on standard
 * error. Binary ASE is refused on a terminal.
 */
int runCommandLine(int argc, char **argv);

} // namespace tintara
