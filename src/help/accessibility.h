// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class Help;

/** Gives the help window's controls their accessible names. */
void nameForAccessibility(Help &window);

} // namespace tintara
