#include "preview/seeing.h"

#include <QCoreApplication>

namespace tintara::preview {

QString visionName(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        return QCoreApplication::translate("tintara::preview", "Normal vision");
    case Vision::Protanopia:
        return QCoreApplication::translate("tintara::preview", "Protanopia");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("tintara::preview", "Deuteranopia");
    case Vision::Tritanopia:
        return QCoreApplication::translate("tintara::preview", "Tritanopia");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("tintara::preview", "Achromatopsia");
    }
    return {};
}

QString lightName(Light light)
{
    switch (light) {
    case Light::Daylight:
        return QCoreApplication::translate("tintara::preview", "Daylight");
    case Light::Warm:
        return QCoreApplication::translate("tintara::preview", "Warm light (2700 K)");
    case Light::CoolDaylight:
        return QCoreApplication::translate("tintara::preview", "Cool daylight");
    }
    return {};
}

ColorMapping seeing(Vision, Light)
{
    // The simulations of color vision and of other lights belong in color/; until they are
    // there, every choice shows the colors as they are.
    return [](color::Rgb c) { return c; };
}

} // namespace tintara::preview
