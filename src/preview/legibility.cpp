#include "preview/legibility.h"

#include <algorithm>
#include <cmath>

namespace tintara::preview {

namespace {
double linear(int component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(color::Rgb c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrastRatio(color::Rgb a, color::Rgb b)
{
    const double ya = relativeLuminance(a);
    const double yb = relativeLuminance(b);
    return (std::max(ya, yb) + 0.05) / (std::min(ya, yb) + 0.05);
}

color::Rgb textColorOn(color::Rgb surface)
{
    constexpr color::Rgb black {0, 0, 0};
    constexpr color::Rgb white {255, 255, 255};
    return contrastRatio(white, surface) > contrastRatio(black, surface) ? white : black;
}

} // namespace tintara::preview
