// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

/**
 * Names the application to the desktop: its name, version, launcher id and the window icon
 * that every window shows.
 */
void setApplicationIdentity();

/**
 * Starts Tintara: the application object, its menus and the main window; then the event loop.
 * When a Tintara already runs on the preferences folder, asks it to raise its window instead and
 * returns 0, or 3 with a line on standard error when it does not answer.
 */
int runTintara(int argc, char **argv);

} // namespace tintara
