// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLibrary;

namespace tintara {

/**
 * The full path of one of the program's own modules, named by its base name ("tintara_gui"):
 * for a program of the build tree (the application, a test) the module built beside it, else
 * the module at its installed place relative to the program's own. Only these two places, both
 * fixed when building: never a search path, the current folder or anything the environment names.
 * Needs no application object, so the program can load a module before making one.
 */
QString modulePath(const char *baseName);

/**
 * The module of that base name, loaded from modulePath() at the first call and kept to the end
 * of the program: what its functions hand out (a printer, a transfer, a window) lives on. Null
 * when it cannot be loaded, or when it belongs to another build of Tintara, with the reason in
 * *error (every call says it again). A module's entry points pass C++ objects, which only the
 * build that made the program lays out alike: each module offers the build's id as
 * `tintara_buildId` (toolkit/moduleid.cpp), and one of another build is unloaded unused. Safe
 * from any thread; needs no application object.
 */
QLibrary *loadedModule(const char *baseName, QString *error = nullptr);

/** The id of the build this program comes from, which its modules must carry. */
const char *buildId();

} // namespace tintara
