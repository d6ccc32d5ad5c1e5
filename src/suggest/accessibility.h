// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class SuggestWindow;

/** Gives the Suggest Schemes window's controls their accessible names and descriptions. */
void nameForAccessibility(SuggestWindow &window);

} // namespace tintara
