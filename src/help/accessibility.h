// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class Guide;
class Help;

/** Gives the help window's controls their accessible names. */
void nameForAccessibility(Help &window);
/** Gives the guide's list of pages and its page their accessible names. */
void nameForAccessibility(Guide &window);

} // namespace tintara
