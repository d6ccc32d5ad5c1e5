// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class Window1;

/** Gives every control of the main window a name and, where needed, a description. */
void nameForAccessibility(Window1 &window);

} // namespace tintara
