// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

/**
 * Names the application to the desktop: its name, version, launcher id and the window icon
 * that every window shows.
 */
void setApplicationIdentity();

/** Starts Tintara: the application object, its menus and the main window; then the event loop. */
int runTintara(int argc, char **argv);

} // namespace tintara
