// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tintara {

class InstanceLock;

/**
 * Names the application to the desktop: its name, version, launcher id and the window icon
 * that every window shows.
 */
void setApplicationIdentity();

/**
 * The preferences folder's lock names another computer (InstanceLock::Claim::HeldElsewhere):
 * asks the person, in the three-button dialog, whether Tintara still runs there, and takes the
 * folder over when told it does not. The alternate button shows the folder instead. True when
 * this program now holds the lock.
 */
bool takeOverHeldElsewhere(InstanceLock &instance, const QString &folder);

/**
 * Starts Tintara: the application object, its menus and the main window; then the event loop.
 * When a Tintara already runs on the preferences folder, asks it to raise its window instead and
 * returns 0, or 3 with a line on standard error when it does not answer (or holds the folder from
 * another computer, and the person does not take it over).
 */
int runTintara(int argc, char **argv);

} // namespace tintara
