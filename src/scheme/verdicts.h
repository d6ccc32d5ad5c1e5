// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/harmony.h"
#include "scheme/check.h"

#include <QString>

#include <array>
#include <optional>

// The rules a scheme is judged by, each defined once: the check's summary says which of them a
// scheme meets, and Suggest finds schemes that meet those asked. Both read them from here, so a
// suggestion that meets a requirement always gets the matching verdict.
namespace tintara {

/** The contrast a pair is asked for, judged on the unrounded ratio as the check judges it. */
enum class ContrastLevel { None, Large, AA, AAA };
/** 1 (anything goes), 3, 4.5 and 7. */
double contrastThreshold(ContrastLevel level);
/** "3:1", "AA (4.5:1)", "AAA (7:1)", translated; empty for None. */
QString contrastLevelName(ContrastLevel level);
/** The highest level a ratio meets: None under 3:1. */
ContrastLevel contrastLevelOf(double ratio);

/** The LRV difference that makes adjacent surfaces stand apart. */
using color::SeparatingLrvDifference;
/** How far apart every pair must lie, under normal vision and each dichromacy, to be safe. */
inline constexpr double ColorBlindSafeDeltaE = DistinctDeltaE;
/** The largest fit error, in degrees, at which a scheme still has a harmony. */
using color::HarmonyTolerance;

/** Whether a pair's contrast reaches the level. */
bool meetsContrast(const PairFigures &pair, ContrastLevel level);
/** Whether a pair's LRV difference reaches SeparatingLrvDifference. */
bool standsApart(const PairFigures &pair);

/** The eye that tells a pair apart least, and by how much. */
struct LeastDifference
{
    /** Normal when the pair is closest for every eye. */
    color::Vision vision = color::Vision::Normal;
    double deltaE = 0;
};
/** The smallest CIEDE2000 of a pair under normal vision and each of Dichromacies. */
LeastDifference leastDifference(const PairFigures &pair);
/** Whether a pair lies ColorBlindSafeDeltaE apart or more for every eye the check simulates. */
bool colorBlindDistinct(const PairFigures &pair);

/** Whether a fit is the harmony within HarmonyTolerance: two hues at least, the closest one. */
bool fitsHarmony(const color::HarmonyFit &fit, color::Harmony harmony);

/** Which rules a checked scheme meets. Pairs are indexed as SchemeCheck::pairs. */
struct SchemeVerdicts
{
    /** As text on each other: the highest level each pair meets. */
    std::array<ContrastLevel, 3> text {};
    /** As adjacent surfaces. */
    std::array<bool, 3> surfaces {};
    /** For color-blind eyes. */
    std::array<bool, 3> colorBlind {};
    /** On each wheel, in the order of color::Wheels, the harmony the scheme has, if any. */
    std::array<std::optional<color::Harmony>, color::Wheels.size()> harmonies {};
};
SchemeVerdicts schemeVerdicts(const SchemeCheck &check);

} // namespace tintara
