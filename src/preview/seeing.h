#pragma once

#include "color/rgb.h"

#include <QString>

#include <array>
#include <functional>

namespace tintara::preview {

/** The color visions the preview can show, each at full severity. */
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
inline constexpr std::array<Vision, 5> Visions = {Vision::Normal, Vision::Protanopia,
    Vision::Deuteranopia, Vision::Tritanopia, Vision::Achromatopsia};

/** The lights the preview can show a scheme under. */
enum class Light { Daylight, Warm, CoolDaylight };
inline constexpr std::array<Light, 3> Lights = {Light::Daylight, Light::Warm, Light::CoolDaylight};

/** "Normal vision", "Protanopia" and so on, translated. */
QString visionName(Vision vision);
/** "Daylight", "Warm light (2700 K)", "Cool daylight", translated. */
QString lightName(Light light);

/** What a color looks like to the viewer: the one function every painted color goes through. */
using ColorMapping = std::function<color::Rgb(color::Rgb)>;

/** How colors look with this vision under this light. */
ColorMapping seeing(Vision vision, Light light);

} // namespace tintara::preview
