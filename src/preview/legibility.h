// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

namespace tintara::preview {

/** Black or white, whichever has the higher WCAG contrast on the surface; black on a tie. */
color::Rgb textColorOn(color::Rgb surface);

} // namespace tintara::preview
