// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class AboutBox;
class Reference;

/** Gives the About box's controls their accessible names and descriptions. */
void nameForAccessibility(AboutBox &window);
/** Gives the Internet References window's controls their accessible names and descriptions. */
void nameForAccessibility(Reference &window);

} // namespace tintara
