// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class ScalesWindow;

/** Gives the Color Scales window's controls their accessible names and descriptions. */
void nameForAccessibility(ScalesWindow &window);

} // namespace tintara
