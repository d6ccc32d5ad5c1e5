// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class selfTest;
class updateWindow;

/** Gives the Self Test window's controls their accessible names and descriptions. */
void nameForAccessibility(selfTest &window);
/** Gives the update window's controls their accessible names and descriptions. */
void nameForAccessibility(updateWindow &window);

} // namespace tintara
