// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tintara {

/**
 * The full path of one of the program's own modules, named by its base name ("tintara_gui"):
 * for a program of the build tree (the application, a test) the module built beside it, else
 * the module at its installed place relative to the program's own. Only these two places, both
 * fixed when building: never a search path, the current folder or anything the environment names.
 * Needs no application object, so the program can load a module before making one.
 */
QString modulePath(const char *baseName);

} // namespace tintara
