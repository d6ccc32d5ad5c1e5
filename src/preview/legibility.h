#pragma once

#include "color/rgb.h"

namespace tintara::preview {

// Kept small and local on purpose: when color/ offers relative luminance and contrast, these
// give way to it.

/** WCAG relative luminance of a screen color, 0 (black) to 1 (white). */
double relativeLuminance(color::Rgb c);
/** WCAG contrast ratio of two colors, 1 to 21, whichever is lighter. */
double contrastRatio(color::Rgb a, color::Rgb b);
/** Black or white, whichever has the higher contrast on the surface; black on a tie. */
color::Rgb textColorOn(color::Rgb surface);

} // namespace tintara::preview
