// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

// Where colors sit on a hue wheel and which classic harmony their hues come closest to.
namespace tintara::color {

/**
 * The hue wheels: the screen's color wheel (HSV hue), the artist's red-yellow-blue wheel and
 * the perceptual wheel (Oklch hue).
 */
enum class Wheel { Color, Artist, Perceptual };
inline constexpr std::array<Wheel, 3> Wheels = {Wheel::Color, Wheel::Artist, Wheel::Perceptual};
/** "Color wheel", "Artist's wheel", "Perceptual wheel", translated. */
QString wheelName(Wheel wheel);

/** The artist's wheel angle of an HSV hue, both in degrees 0..360. */
double artistHueFromHsv(double hsvHue);
/** The HSV hue of an artist's wheel angle. */
double hsvHueFromArtist(double artistHue);

/**
 * Whether a color is near-neutral: Oklch chroma under NeutralChroma. The same test holds on
 * every wheel, so that the three wheels judge the same colors: a dark or pale color with an HSV
 * hue the eye cannot see would otherwise count on the color wheel and not on the perceptual.
 */
bool isNearNeutral(Rgb color);
/** The color's angle on the wheel; none for a near-neutral color. */
std::optional<double> hueOn(Wheel wheel, Rgb color);

/**
 * Automatic mode's companions of a Top color on a wheel: Left a third of the circle forward
 * (+120 degrees: red gives green on the color wheel), Right a third back, as leftCompanion() and
 * rightCompanion() turn the color wheel. On the color wheel those two themselves. On the
 * artist's wheel the red-yellow-blue angle turns and the HSV saturation and value stay. On the
 * perceptual wheel the Oklch hue turns at the same lightness and chroma, and a color that leaves
 * the screen's gamut is mapped back into it (gamutMapped()). A near-neutral Top has no hue the
 * artist's or the perceptual wheel could turn: none there, and the caller keeps Top's color.
 */
std::optional<std::array<Rgb, 2>> companions(Rgb top, Wheel wheel);

/** The classic harmonies, in the order that settles a tie. */
enum class Harmony { Monochromatic, Analogous, Complementary, SplitComplementary, Triadic };
/** "monochromatic", "analogous" and so on, translated. */
QString harmonyName(Harmony harmony);

/** The harmony closest to a set of colors. */
struct HarmonyFit
{
    /** How many hues were judged: the colors that are not near-neutral. */
    int hues = 0;
    /** The closest harmony and its error in degrees; meaningful with two hues or more. */
    Harmony harmony = Harmony::Monochromatic;
    double error = 0;
    /** Positions of the near-neutral colors in the colors given, which were set aside. */
    std::vector<int> setAside;
};

/**
 * The closest harmony to three hues (degrees). The templates give each hue an offset:
 * monochromatic {0, 0, 0}, analogous {-30, 0, 30}, complementary {0, 0, 180},
 * split-complementary {0, 150, 210}, triadic {0, 120, 240}. A template's error is, over the six
 * ways of giving the hues its offsets, the smallest half of the shortest arc that holds every
 * hue minus its offset: how far the hues are from the template at its best turn. Ties go to the
 * earlier harmony.
 *
 * Two hues are judged the same way against {0, 0}, {0, 30} and {0, 180}: monochromatic,
 * analogous and complementary. The error is then half the gap between their distance and the
 * template's.
 */
HarmonyFit fitHues(std::span<const double> hues);
/**
 * The offsets fitHues() holds a harmony's hues against, for three hues or two; empty where two
 * hues have no template (split-complementary, triadic).
 */
std::vector<double> harmonyOffsets(Harmony harmony, int hues);
/** The fit of the colors' hues on a wheel, near-neutral colors set aside. */
HarmonyFit fitHarmony(std::span<const Rgb> colors, Wheel wheel);

/** Names joined for a sentence: "Left", "Left and Right", "Top, Left and Right". */
QString listedNames(const QStringList &names);

/**
 * The largest fit error, in degrees, at which three hues still have a harmony: beyond it the
 * words no longer say the fit is that harmony "off by a few degrees" but only "close to" it.
 */
inline constexpr double HarmonyTolerance = 15;

/**
 * The fit in words: "exact triadic" (up to 5 degrees), "triadic, 12° off" (up to 15), "close to
 * triadic (22° off)" (up to 30), "no classic harmony (closest: analogous, 41° off)"; with two
 * hues "two colors: ..." in the same words; with one or none, that there is nothing to judge.
 * When colors were set aside, they are named from labels (by position) and said to be
 * near-neutral.
 */
QString harmonyText(const HarmonyFit &fit, const QStringList &labels = {});

} // namespace tintara::color
