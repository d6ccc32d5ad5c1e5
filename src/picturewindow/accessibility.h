// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class ColorsFromPictureWindow;

/** Gives the Colors from Picture window's controls their accessible names and descriptions. */
void nameForAccessibility(ColorsFromPictureWindow &window);

} // namespace tintara
