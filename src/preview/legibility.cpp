// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/legibility.h"

#include "color/colorimetry.h"

namespace tintara::preview {

color::Rgb textColorOn(color::Rgb surface)
{
    constexpr color::Rgb black {0, 0, 0};
    constexpr color::Rgb white {255, 255, 255};
    // Example: on a pure black surface white's ratio is 21 and black's is 1, so white is returned;
    // on pure white, black wins the same way.
    return color::contrastRatio(white, surface) > color::contrastRatio(black, surface) ? white
                                                                                       : black;
}

} // namespace tintara::preview
