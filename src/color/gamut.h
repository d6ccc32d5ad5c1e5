// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/matrix3.h"
#include "color/rgb.h"

// From Oklab and Oklch back to the screen: the way out of the perceptual space, and the way back
// into the sRGB gamut for a color that lies outside it.
namespace tintara::color {

/** Oklch in rectangular form. */
Oklab toOklab(const Oklch &lch);
/** The linear sRGB of an Oklab color, not held to 0..1: outside the gamut a component leaves it. */
Vector3 linearFromOklab(const Oklab &lab);
/** Whether every linear component lies within 0..1. */
bool inGamut(const Vector3 &linear);
/** Each linear component held to 0..1. */
Vector3 clipped(const Vector3 &linear);
/** ΔEOK: the Euclidean distance in Oklab. */
double deltaEOk(const Oklab &first, const Oklab &second);

/**
 * An Oklch color brought into the sRGB gamut as CSS Color 4 maps it: a color in gamut stays;
 * one whose clip lies within a just-noticeable difference (ΔEOK 0.02) of it becomes that clip;
 * any other keeps its lightness and hue and loses chroma by binary search (to 0.0001), down to
 * the most colorful color whose clip is within 0.02 of it, and becomes that clip. Clipping alone
 * would shift the hue, which is what a turn on the perceptual wheel must keep. Linear light.
 */
Vector3 gamutMappedLinear(const Oklch &color);
/** The same as a screen color. */
Rgb gamutMapped(const Oklch &color);

} // namespace tintara::color
