// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

/**
 * Loads the windows' module (tintara_gui) and starts Tintara in it; returns its exit status.
 * When the module cannot be loaded (a broken installation), says so on standard error and
 * returns 1.
 */
int runWindows(int argc, char **argv);

} // namespace tintara
