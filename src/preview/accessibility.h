// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class SchemePreview;

/** Gives the Scheme Preview window's controls their accessible names and descriptions. */
void nameForAccessibility(SchemePreview &window);

} // namespace tintara
