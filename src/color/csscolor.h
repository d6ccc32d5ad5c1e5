// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/matrix3.h"
#include "color/rgb.h"

#include <QString>
#include <QStringView>

#include <optional>

// Colors as CSS Color 4 and design token files write them: the color spaces by name, the text
// forms (hex, named colors, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color()), and
// the way from any of them to a screen color, through the gamut mapping of gamut.h. Pure
// functions, QtCore only.
namespace tintara::color {

/** The color spaces CSS Color 4 predefines, and its cylindrical forms. */
enum class CssSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

/** The space of a design token's `colorSpace` or a CSS `color()` ("display-p3", "xyz" for
 * XYZ D65), either letter case; nothing for a name CSS does not give a space. */
std::optional<CssSpace> cssSpaceNamed(QStringView name);
/** The space's usual name for a person: "Display P3", "Oklch", "CIELAB"; not translated. */
QString cssSpaceTitle(CssSpace space);
/** Whether the space is sRGB itself or a form of it (linear, HSL, HWB): nothing but
 * rounding stands between it and a screen color. */
bool isSrgbForm(CssSpace space);

/**
 * A color as CSS and design tokens hold it, components in the units of the space's number
 * forms: 0..1 for the RGB and XYZ spaces; hue in degrees and saturation, lightness, whiteness
 * and blackness 0..100 for HSL and HWB; L 0..100 for CIELAB and CIE LCH (D50); L 0..1 for
 * Oklab and Oklch. A missing component ("none") is 0.
 */
struct CssColor
{
    CssSpace space = CssSpace::Srgb;
    Vector3 components {};
    double alpha = 1;

    friend bool operator==(const CssColor &, const CssColor &) = default;
};

/** The color in linear sRGB (D65), not held to the gamut: a wider space's color may leave it. */
Vector3 linearSrgb(const CssColor &color);

/** A CssColor on the screen, and whether it lay outside the sRGB gamut and was mapped into it. */
struct ScreenColor
{
    Rgb rgb;
    bool mapped = false;

    friend bool operator==(const ScreenColor &, const ScreenColor &) = default;
};

/**
 * The screen color: rounded when the color lies in the sRGB gamut (or within half a step of
 * 255 of it), else mapped into it as CSS Color 4 maps a color (gamutMapped): lightness and hue
 * kept, chroma given up. The alpha is left out.
 */
ScreenColor toScreen(const CssColor &color);

/** What a CSS color text turned out to be. */
struct CssParse
{
    enum class Outcome {
        /** A color, in `color`. */
        Color,
        /** Not a CSS color form this reader knows: another function (color-mix(), var()),
         * relative colors, calc(), a system color, `transparent`, `currentcolor`, a word. */
        Unknown,
        /** A form this reader knows, broken: "rgb(1 2)", "#12345", "oklch(a b c)". */
        Malformed,
    };
    Outcome outcome = Outcome::Unknown;
    CssColor color {};
};

/**
 * Reads one CSS color: `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa`; the 148 named colors
 * (`rebeccapurple`); `rgb()`, `rgba()`, `hsl()` and `hsla()` with commas or spaces; `hwb()`,
 * `lab()`, `lch()`, `oklab()`, `oklch()` and `color(<space> ...)` with spaces and an optional
 * `/ alpha`; numbers, percentages, the angle units and `none`. Letter case does not matter,
 * spaces around the text neither.
 */
CssParse parseCssColor(QStringView text);

/** The named color of that name (lower case), if CSS has one. */
std::optional<Rgb> cssNamedColor(QStringView name);

} // namespace tintara::color
