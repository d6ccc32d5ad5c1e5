// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/rgb.h"

#include <array>
#include <optional>

// A color as a tonal scale for a design system: eleven steps whose contrast against a background
// is fixed in advance, so that "text of 700 on 50" means the same contrast whatever the hue.
namespace tintara::color {

inline constexpr int ScaleSize = 11;

/** The steps' names, lightest first against a light background. */
inline constexpr std::array<int, ScaleSize> ScaleStepNames
    = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};

/**
 * The WCAG contrast each step has against the background. 600 is the first that passes AA for
 * body text, 500 the first that passes the 3:1 of large text and borders, and 50 and 100 are
 * surfaces that only just stand apart from the background.
 */
inline constexpr std::array<double, ScaleSize> ScaleTargets
    = {1.05, 1.12, 1.30, 1.65, 2.3, 3.2, 4.5, 6.5, 9.0, 12.5, 15.5};

/** How far a step's contrast may lie from its target and still count as met. */
inline constexpr double ScaleTolerance = 0.02;

/** The chroma of the neutral scale: a tint of Top's hue, never a color of its own. */
inline constexpr double NeutralMinChroma = 0.005;
inline constexpr double NeutralMaxChroma = 0.02;

/** How a step came by its color. */
enum class StepFit {
    /** Its contrast lies within ScaleTolerance of the target. */
    Met,
    /** It is the panel's own color, kept exactly, with the contrast that color has. */
    Own,
    /** The background allows no color that far from it: the farthest there is (black or white). */
    Unreachable,
    /** Its target lies on the wrong side of a neighbour (the panel's own color); it was moved
     * just past that neighbour so that the scale stays in order. */
    Adjusted,
};

struct ScaleOptions
{
    /** What the steps are measured against. A background darker than the middle (its contrast
     * with white greater than with black) turns the scale round: 50 is then the darkest. */
    Rgb background {255, 255, 255};
    /**
     * The turn of hue toward warm (Oklch 70°, orange) in the lightest steps and toward cool
     * (250°, blue) in the darkest, in degrees at the ends of the lightness range and growing
     * linearly from none at the panel's own lightness; 0, the hue held, unless asked for.
     */
    double hueShift = 0;
};

struct ScaleStep
{
    int name = 0;
    double target = 1;
    Rgb rgb;
    /** Of rgb, the color a user gets. */
    Oklch oklch;
    /** Of rgb against the background, unrounded. */
    double contrast = 1;
    StepFit fit = StepFit::Met;
};

struct ColorScale
{
    std::array<ScaleStep, ScaleSize> steps {};
    /** The step that holds the panel's own color; none for a neutral scale, or a color on the
     * other side of the background from the steps (lighter than a light background). */
    std::optional<int> ownStep;
    /** True when the steps darken from 50 to 950: a light background. */
    bool darkening = true;
};

/** True when the scale against this background darkens from 50 to 950. */
bool darkensAgainst(Rgb background);

/**
 * The scale of a color. Each step's Oklch lightness is found by bisection at the color's hue so
 * that its relative luminance gives the target contrast; its chroma follows a sine arch that
 * peaks at the color's own lightness and chroma and falls to none at black and white, brought
 * into sRGB by CSS Color 4's gamut mapping. The color itself is kept exactly at the step whose
 * target lies nearest its own contrast (on a logarithmic scale, as the targets grow), and the
 * steps are solved outward from it, each held strictly beyond the one before in lightness. Each
 * step is then the 8-bit color among the neighbours of the exact one (each component rounded
 * and one either side) whose contrast lies nearest the target.
 */
ColorScale colorScale(Rgb color, const ScaleOptions &options = {});

/** The chroma of the neutral scale made from Top: a tenth of Top's, within NeutralMinChroma and
 * NeutralMaxChroma; a near-neutral Top's own chroma, at most the maximum. */
double neutralChroma(Rgb top);

/** A scale of grays tinted with Top's hue at neutralChroma(top), the same at every step. */
ColorScale neutralScale(Rgb top, const ScaleOptions &options = {});

/** The scales of Top, Left, Right and the neutral one, in that order. */
using SchemeScales = std::array<ColorScale, 4>;
SchemeScales schemeScales(const std::array<Rgb, 3> &colors, const ScaleOptions &options = {});

struct GridCell
{
    double contrast = 1;
    ContrastVerdict verdict = ContrastVerdict::Fails;
};

/** Cell [i][j]: step i of the rows against step j of the columns, judged as the check judges a
 * pair of the scheme. */
using ContrastGrid = std::array<std::array<GridCell, ScaleSize>, ScaleSize>;
ContrastGrid contrastGrid(const ColorScale &rows, const ColorScale &columns);

} // namespace tintara::color
