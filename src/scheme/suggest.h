// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/harmony.h"
#include "color/rgb.h"
#include "scheme/check.h"
#include "scheme/scheme.h"
#include "scheme/verdicts.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Suggest: schemes that meet every requirement at once, on the wheel the user chooses. First
// what the requirements allow, proven from luminance alone; then a seeded search whose every
// answer the check itself has passed.
namespace tintara {

/**
 * The moods, each a box in Oklch that the suggested colors lie in (the locked ones are the
 * user's own and are not asked):
 * - Any: anywhere.
 * - Muted: lightness 0.35 to 0.85, chroma 0.03 to 0.10: grayed colors that keep a hue, neither
 *   deep nor pale (sage, dusty rose, slate).
 * - Vivid: lightness 0.45 to 1, chroma 0.15 or more: strong, clear colors.
 * - Light: lightness 0.80 to 1, chroma up to 0.12: pale colors, pastels and off-whites.
 * - Dark: lightness 0.20 to 0.45, any chroma: deep colors short of black (navy, forest,
 *   burgundy, charcoal).
 */
enum class Mood { Any, Muted, Vivid, Light, Dark };
struct MoodBox
{
    double minLightness = 0;
    double maxLightness = 1;
    double minChroma = 0;
    double maxChroma = 1;
};
MoodBox moodBox(Mood mood);
/** "muted", "vivid", "light", "dark", translated, for a sentence; empty for Any. */
QString moodName(Mood mood);
/** Whether an Oklch color lies in the mood's box. */
bool inMood(const color::Oklch &color, Mood mood);

/** What every suggested scheme must meet. Pairs are indexed as SchemeCheck::pairs. */
struct Requirements
{
    /** Top and Left, Top and Right, Left and Right. */
    std::array<ContrastLevel, 3> contrast {
        ContrastLevel::None, ContrastLevel::None, ContrastLevel::None};
    /** An LRV difference of at least SeparatingLrvDifference, per pair. */
    std::array<bool, 3> lrvDifference {};
    /**
     * Every pair at least ColorBlindSafeDeltaE apart under normal vision and under each of
     * Dichromacies, as the check simulates them.
     */
    bool colorBlindSafe = false;
    Mood mood = Mood::Any;
    /**
     * The harmony the three colors must fit on the wheel within HarmonyTolerance; none: any.
     * A suggested color must then have a hue: a near-neutral one, which the fit sets aside,
     * would meet the harmony by saying nothing.
     */
    std::optional<color::Harmony> harmony;
    color::Wheel wheel = color::Wheel::Color;
};

/** Which panels keep their color, indexed Top, Left, Right. */
using Locks = std::array<bool, 3>;

/**
 * A suggestion whose every suggested panel lies within this CIEDE2000 of a better one's, panel
 * by panel or with Left and Right swapped, is that suggestion again: nobody picks between them,
 * so a board shows it once.
 */
inline constexpr double SameSuggestionDeltaE = 8;

/**
 * The search's budget: schemes built and put to the check before it gives up. A request that few
 * schemes meet, or few that differ by SameSuggestionDeltaE, gets a board short of its count.
 */
inline constexpr int SuggestTries = 4000;

/** The most suggestions one board holds. */
inline constexpr int MaxSuggestions = 12;

struct SuggestRequest
{
    /** The scheme's colors now: the locked ones stay, the others are what to stay close to. */
    std::array<color::Rgb, 3> colors {};
    Locks locked {true, false, false};
    Requirements requirements;
    /** How many suggestions to make, held to 1..MaxSuggestions. */
    int count = MaxSuggestions;
    /** The same seed gives the same board. */
    std::uint32_t seed = 0;
};

/** A closed range of relative luminance within 0..1. */
struct YRange
{
    double low = 0;
    double high = 1;
    friend bool operator==(const YRange &, const YRange &) = default;
};
/** Disjoint ranges, darkest first; empty when nothing is allowed. */
using YRanges = std::vector<YRange>;

/** One requirement, as a reason names it. */
struct Binding
{
    enum class Kind { Locks, Contrast, LrvDifference, ColorBlindSafe, Mood, Harmony };
    Kind kind = Kind::Locks;
    /** The pair it is about; for a mood the panel twice; for locks and harmony, Top twice. */
    Role first = Role::Top;
    Role second = Role::Top;
    friend bool operator==(const Binding &, const Binding &) = default;
};

/** Why a request gets no suggestion. */
struct Refusal
{
    enum class Kind {
        /** Every panel is locked. */
        NothingToSuggest,
        /** Proven: no colors at all meet the requirements named. */
        Impossible,
        /** The requirements leave room, but the search found no scheme in its tries. */
        NotFound,
    };
    Kind kind = Kind::Impossible;
    /** The requirements that bind. For NotFound, the one the tries failed on most. */
    std::vector<Binding> bindings;
    /** The reason in a sentence, with its numbers. */
    QString text;
};

/**
 * What the requirements allow each panel. Contrast and LRV difference depend on luminance alone,
 * so each requirement against a locked partner allows a union of luminance ranges, and so does a
 * mood (the luminance its box holds among screen colors); a panel's ranges are their
 * intersection. Two unlocked panels with a requirement between them keep only the luminance that
 * has a partner in the other's ranges. With three panels unlocked, pairs alone prove too little
 * (AAA on every pair passes each pair, yet needs 49:1 from the darkest to the lightest), so each
 * order of the three from dark to light is tried with the least luminance each color may take.
 */
struct Feasibility
{
    /** Indexed Top, Left, Right; a locked panel's ranges hold its own luminance alone. */
    std::array<YRanges, 3> allowed;
    std::optional<Refusal> refusal;
};
Feasibility feasibility(const SuggestRequest &request);

struct Suggestion
{
    std::array<color::Rgb, 3> colors {};
    /** The fit error of the harmony asked on the wheel asked, degrees; 0 when none is asked. */
    double harmonyError = 0;
    /** The mean CIEDE2000 of the suggested panels from the colors they had. */
    double distance = 0;
};

/** A board of suggestions, best first, or the reason there is none. */
struct SuggestResult
{
    std::vector<Suggestion> suggestions;
    /** Set exactly when there is no suggestion. */
    std::optional<Refusal> refusal;
    /** How many schemes the search tried to build and check. */
    int tries = 0;
};

/**
 * Up to request.count schemes that keep the locked colors and meet every requirement, each one
 * passed by checkScheme; ranked by how closely they fit the harmony asked and how near their new
 * colors stay to the old; none the same as a better one (SameSuggestionDeltaE).
 */
SuggestResult suggest(const SuggestRequest &request);

/**
 * The requirements a checked scheme fails, read from the check's own figures; empty when it
 * meets them all. The mood and the need for a hue are asked only of the panels not locked.
 */
std::vector<Binding> unmetRequirements(
    const SchemeCheck &check, const Requirements &requirements, const Locks &locked);

} // namespace tintara
