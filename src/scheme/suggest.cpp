// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/suggest.h"
#include "scheme/text.h"

#include "color/gamut.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace tintara {

namespace {

using color::Rgb;

// Pair p here matches index p of the per-pair requirement arrays and of SchemeCheck::pairs, so one
// index names the same two panels throughout.
constexpr std::array<std::array<Role, 2>, 3> Pairs
    = {{{Role::Top, Role::Left}, {Role::Top, Role::Right}, {Role::Left, Role::Right}}};

// SeparatingLrvDifference is on the LRV scale of 0 to 100, while every YRange here is a relative
// luminance from 0 to 1, so the step is divided by 100 to put it in the ranges' unit.
constexpr double LrvStep = SeparatingLrvDifference / 100;

// The two roles may come in either order. Two equal roles match no pair and give 0, the Top and
// Left pair.
int pairIndex(Role a, Role b)
{
    for (int p = 0; p < 3; ++p) {
        if ((Pairs[p][0] == a && Pairs[p][1] == b) || (Pairs[p][0] == b && Pairs[p][1] == a))
            return p;
    }
    return 0;
}

// How many schemes that pass the check to gather per suggestion before choosing, so that the
// ranking has some to choose from.
constexpr int PoolPerSuggestion = 6;
// A fit error of one degree weighs as much as two units of CIEDE2000 from the old colors.
constexpr double HarmonyWeight = 2;

// --- Ranges of luminance ---------------------------------------------------------------------

YRanges intersected(const YRanges &a, const YRanges &b)
{
    // Both lists must be ascending and disjoint. After each overlap test, the pointer that moves
    // is the one whose range ends first, because that range cannot overlap anything later in the
    // other list. For example, {[0, 0.2], [0.5, 1]} and {[0.1, 0.6]} give {[0.1, 0.2], [0.5,
    // 0.6]}.
    YRanges out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double low = std::max(a[i].low, b[j].low);
        const double high = std::min(a[i].high, b[j].high);
        // Using <= keeps an overlap of a single point, which is all a locked panel's range {y, y}
        // can give.
        if (low <= high)
            out.push_back({low, high});
        if (a[i].high < b[j].high)
            ++i;
        else
            ++j;
    }
    return out;
}

bool contains(const YRanges &ranges, double y)
{
    // Both ends of every range count as inside.
    return std::any_of(
        ranges.begin(), ranges.end(), [y](const YRange &r) { return y >= r.low && y <= r.high; });
}

// Partners at most darkHigh or at least lightLow, within 0..1.
YRanges darkerOrLighter(double darkHigh, double lightLow)
{
    // A negative darkHigh adds no darker part, and a lightLow above 1 adds no lighter part. When
    // the two parts meet or cross, they become one range: darkHigh 0.4 with lightLow 0.3 gives
    // {[0, 1]}.
    YRanges out;
    if (darkHigh >= 0)
        out.push_back({0, std::min(darkHigh, 1.0)});
    if (lightLow <= 1) {
        if (!out.empty() && out.back().high >= lightLow)
            out.back().high = 1;
        else
            out.push_back({std::max(lightLow, 0.0), 1});
    }
    return out;
}

// What a pair asks of the luminance of its two colors.
struct PairNeed
{
    // A ratio of 1 asks no contrast; lrv asks the separating LRV difference.
    double ratio = 1;
    bool lrv = false;

    bool any() const { return ratio > 1 || lrv; }
    // The darkest partner lighter than y may be, and the lightest darker one.
    double lighterFrom(double y) const
    {
        // Solves the WCAG ratio (Ylight + 0.05) / (Ydark + 0.05) >= ratio for the lighter color.
        // For y = 0.2 at 4.5 the bound is 4.5 × 0.25 − 0.05 = 1.075, so no lighter partner exists.
        const double bound = ratio * (y + 0.05) - 0.05;
        // When the pair asks both contrast and LRV difference, the bound that asks more wins.
        return lrv ? std::max(bound, y + LrvStep) : bound;
    }
    double darkerTo(double y) const
    {
        // Solves the same ratio for the darker color. For y = 0.2 at 4.5 the bound is 0.25 / 4.5 −
        // 0.05 ≈ 0.0056.
        const double bound = (y + 0.05) / ratio - 0.05;
        return lrv ? std::min(bound, y - LrvStep) : bound;
    }
    // Every luminance with a partner somewhere in the ranges: the darkest partner and the
    // lightest are the ones that leave the most room.
    YRanges partnersOf(const YRanges &ranges) const
    {
        if (ranges.empty())
            return {};
        // The darker-partner bound is taken from the lightest luminance in the ranges and the
        // lighter-partner bound from the darkest, because each of those ends leaves the widest
        // room for a partner. The ranges must be ascending.
        return darkerOrLighter(darkerTo(ranges.back().high), lighterFrom(ranges.front().low));
    }
};

PairNeed needOf(const Requirements &requirements, int pair)
{
    // Reads pair p's contrast level as a ratio through contrastThreshold(), and the pair's
    // LRV-difference flag.
    return {contrastThreshold(requirements.contrast[pair]), requirements.lrvDifference[pair]};
}

// Luminances that keep the ratio against a fixed partner. For example, partner 0.5 at 3:1 gives
// darker up to 0.55 / 3 − 0.05 ≈ 0.133 and lighter from 1.6, so only {[0, 0.133]} remains.
YRanges contrastRanges(double partner, double ratio)
{
    return darkerOrLighter((partner + 0.05) / ratio - 0.05, ratio * (partner + 0.05) - 0.05);
}

// A partner at 0.5 leaves {[0, 0.5 − LrvStep], [0.5 + LrvStep, 1]}, clipped to 0..1.
YRanges lrvRanges(double partner)
{
    return darkerOrLighter(partner - LrvStep, partner + LrvStep);
}

// The luminance of the screen colors inside each mood's box, found by going through all of
// them and widened to the sixth decimal: the darkest and lightest are #611F3A and #8AE3C0
// (muted), #2200F8 and #FFFF7F (vivid), #F59ECE and white (light), #050051 and #0D6801 (dark).
YRange moodRange(Mood mood)
{
    // The mood's limits in relative luminance, which panelRanges() uses as the Mood constraint.
    // Mood::Any falls through to the whole range 0..1.
    switch (mood) {
    case Mood::Muted:
        return {0.038268, 0.641473};
    case Mood::Vivid:
        return {0.071173, 0.943124};
    case Mood::Light:
        return {0.483224, 1};
    case Mood::Dark:
        return {0.006263, 0.099884};
    case Mood::Any:
        break;
    }
    return {0, 1};
}

// --- Words -----------------------------------------------------------------------------------

// An LRV bound in a sentence, rounded towards what it allows so that the sentence stays true:
// "below 0.22" for 0.2112, "above 48.4" for 48.447. Small values keep a second decimal.
QString lrvBound(double y, bool roundUp)
{
    // y = 0.002112 gives an LRV of 0.2112; that is under 1, so it keeps two decimals (scale 100),
    // and rounding up gives ceil(21.12) / 100 = 0.22. The 1e-9 keeps a value that already sits on
    // a step, such as 48.4 held as 48.4000000001, from moving a whole step.
    const double lrv = 100 * y;
    const int decimals = std::abs(lrv) < 1 ? 2 : 1;
    const double scale = decimals == 2 ? 100 : 10;
    const double rounded
        = roundUp ? std::ceil(lrv * scale - 1e-9) / scale : std::floor(lrv * scale + 1e-9) / scale;
    return localNumber(rounded, decimals);
}

// Plain rounding to one decimal, for a value being reported rather than a bound a sentence
// promises.
QString lrvOf(double y)
{
    return localNumber(100 * y, 1);
}

// Each range becomes one phrase, and the phrases are joined by nesting the translated "%1 or %2",
// so three ranges read "A or B or C". An empty list gives an empty string.
QString rangesText(const YRanges &ranges)
{
    QString text;
    for (const YRange &r : ranges) {
        QString piece;
        // A range that covers all of 0..1 is stated as such rather than as a bound.
        if (r.low <= 0 && r.high >= 1)
            piece = QCoreApplication::translate("tintara::Suggest", "anywhere from 0 to 100");
        else if (r.low <= 0)
            piece = QCoreApplication::translate("tintara::Suggest", "below %1")
                        .arg(lrvBound(r.high, true));
        else if (r.high >= 1)
            piece = QCoreApplication::translate("tintara::Suggest", "above %1")
                        .arg(lrvBound(r.low, false));
        else
            piece = QCoreApplication::translate("tintara::Suggest", "between %1 and %2")
                        .arg(lrvBound(r.low, false), lrvBound(r.high, true));
        text = text.isEmpty()
            ? piece
            : QCoreApplication::translate("tintara::Suggest", "%1 or %2").arg(text, piece);
    }
    return text;
}

// ContrastLevel::None falls through to "1:1", the ratio every pair has.
QString ratioText(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::Large:
        return QStringLiteral("3:1");
    case ContrastLevel::AA:
        return QStringLiteral("4.5:1");
    case ContrastLevel::AAA:
        return QStringLiteral("7:1");
    case ContrastLevel::None:
        break;
    }
    return QStringLiteral("1:1");
}

// For a Mood binding both roles are the panel itself, so the panel is returned.
Role partnerOf(const Binding &binding, Role panel)
{
    return binding.first == panel ? binding.second : binding.first;
}

// One requirement on one unlocked panel, with the luminance it allows.
struct Constraint
{
    // The requirement behind the constraint, which a refusal passes on to name it.
    Binding binding;
    // The contrast level, used only for the wording of a Contrast constraint.
    ContrastLevel level = ContrastLevel::None;
    // Ascending luminances that this one requirement leaves the panel.
    YRanges allowed;
};

// panelRanges() builds only Mood, Contrast and LrvDifference constraints; any kind other than the
// first two is worded as the mood.
QString constraintText(const Constraint &c, Role panel, Mood mood)
{
    const QString ranges = rangesText(c.allowed);
    switch (c.binding.kind) {
    case Binding::Kind::Contrast:
        return QCoreApplication::translate(
            "tintara::Suggest", "%1 against %2 allows only partners with LRV %3")
            .arg(contrastLevelName(c.level), roleName(partnerOf(c.binding, panel)), ranges);
    case Binding::Kind::LrvDifference:
        return QCoreApplication::translate(
            "tintara::Suggest", "an LRV difference of 30 from %1 needs one with LRV %2")
            .arg(roleName(partnerOf(c.binding, panel)), ranges);
    default:
        break;
    }
    return QCoreApplication::translate(
        "tintara::Suggest", "the %1 mood allows only colors with LRV %2")
        .arg(moodName(mood), ranges);
}

// A Harmony binding without a harmony asked is worded as Monochromatic, and Locks gives an empty
// string.
QString bindingText(const Binding &binding, const Requirements &requirements)
{
    const QString first = roleName(binding.first);
    const QString second = roleName(binding.second);
    switch (binding.kind) {
    case Binding::Kind::Contrast: {
        const int pair = pairIndex(binding.first, binding.second);
        return QCoreApplication::translate("tintara::Suggest", "contrast %1 between %2 and %3")
            .arg(contrastLevelName(requirements.contrast[pair]), first, second);
    }
    case Binding::Kind::LrvDifference:
        return QCoreApplication::translate(
            "tintara::Suggest", "an LRV difference of 30 between %1 and %2")
            .arg(first, second);
    case Binding::Kind::ColorBlindSafe:
        return QCoreApplication::translate(
            "tintara::Suggest", "color-blind safety between %1 and %2")
            .arg(first, second);
    case Binding::Kind::Mood:
        return QCoreApplication::translate("tintara::Suggest", "the %1 mood for %2")
            .arg(moodName(requirements.mood), first);
    case Binding::Kind::Harmony:
        return QCoreApplication::translate("tintara::Suggest", "the %1 harmony (%2)")
            .arg(color::harmonyName(requirements.harmony.value_or(color::Harmony::Monochromatic)),
                color::wheelName(requirements.wheel));
    case Binding::Kind::Locks:
        break;
    }
    return {};
}

Refusal impossible(std::vector<Binding> bindings, QString text)
{
    return {Refusal::Kind::Impossible, std::move(bindings), std::move(text)};
}

// The position of the wheel in color::Wheels, which is also the index of its fit in
// SchemeCheck::harmonies.
int wheelIndex(color::Wheel wheel)
{
    return static_cast<int>(
        std::find(color::Wheels.begin(), color::Wheels.end(), wheel) - color::Wheels.begin());
}

// std::fmod keeps the sign of its argument, so negative angles get 360 added: −30 gives 330, and
// 720 gives 0.
double normalized(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

// The midpoint of the shortest arc that holds every angle.
double arcMiddle(std::vector<double> angles)
{
    // The list must not be empty. For angles 350 and 10, sorting gives 10 and 350. The wrap gap is
    // 20, but the gap from 10 to 350 is 340 and wider, so the arc starts at 350 and runs 20
    // degrees; its middle, 360, is normalized to 0.
    std::sort(angles.begin(), angles.end());
    size_t widest = 0;
    // The gap that wraps past 360, from the last angle back to the first; if it stays the widest,
    // the arc starts at the first angle.
    double widestGap = angles.front() + 360 - angles.back();
    for (size_t i = 1; i < angles.size(); ++i) {
        if (angles[i] - angles[i - 1] > widestGap) {
            widestGap = angles[i] - angles[i - 1];
            widest = i;
        }
    }
    // The arc starts after the widest gap and runs 360 - gap.
    return normalized(angles[widest] + (360 - widestGap) / 2);
}

// --- The plan: what the requirements allow -------------------------------------------------

// A hue for the one unlocked panel, on the wheel asked, and the fit the scheme has with it.
struct HueOption
{
    // A hue for the open panel, in degrees on the wheel asked.
    double hue = 0;
    // The fit error color::fitHues() gives the scheme with that hue; pickHues() ranks options by
    // it.
    double error = 0;
};

struct Plan
{
    // Holds each panel's allowed luminance ranges and the first refusal, which feasibility() hands
    // out as they are.
    Feasibility feasibility;
    // Indexed by indexOf(role).
    std::array<bool, 3> unlocked {};
    // The unlocked roles in the order of Roles; the search builds them in this order.
    std::vector<Role> open;
    // Hues of the locked colors that have one, on the wheel asked.
    std::vector<std::pair<Role, double>> lockedHues;
    // With one panel unlocked and a harmony asked: the hues it may take.
    std::vector<HueOption> hueOptions;
};

// The first loop only decides whether any pair with both panels locked asks something, so
// checkScheme() is skipped when none does. After that, the first requirement that fails, checked
// in pair order, becomes the refusal.
std::optional<Refusal> lockedPairs(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    bool any = false;
    for (int p = 0; p < 3; ++p) {
        any = any
            || (!plan.unlocked[indexOf(Pairs[p][0])] && !plan.unlocked[indexOf(Pairs[p][1])]
                && (needOf(req, p).any() || req.colorBlindSafe));
    }
    if (!any)
        return std::nullopt;
    Scheme scheme;
    scheme.colors = request.colors;
    const SchemeCheck check = checkScheme(scheme);
    for (int p = 0; p < 3; ++p) {
        // A pair with an open panel can still change, so only fully locked pairs are judged here.
        if (plan.unlocked[indexOf(Pairs[p][0])] || plan.unlocked[indexOf(Pairs[p][1])])
            continue;
        const PairFigures &pair = check.pairs[p];
        const QString first = roleName(pair.first);
        const QString second = roleName(pair.second);
        if (!meetsContrast(pair, req.contrast[p])) {
            return impossible({{Binding::Kind::Contrast, pair.first, pair.second}},
                QCoreApplication::translate("tintara::Suggest",
                    "%1 and %2 are both locked, and their contrast of %3 falls short of %4.")
                    .arg(first, second, contrastText(pair.contrast),
                        contrastLevelName(req.contrast[p])));
        }
        if (req.lrvDifference[p] && !standsApart(pair)) {
            return impossible({{Binding::Kind::LrvDifference, pair.first, pair.second}},
                QCoreApplication::translate("tintara::Suggest",
                    "%1 and %2 are both locked, and their LRV difference of %3 falls short of 30.")
                    .arg(first, second, localNumber(pair.lrvDifference, 1)));
        }
        if (req.colorBlindSafe && !colorBlindDistinct(pair)) {
            // Names the dichromacy under which the pair comes closest, with that smallest
            // difference.
            const LeastDifference least = leastDifference(pair);
            {
                return impossible({{Binding::Kind::ColorBlindSafe, pair.first, pair.second}},
                    QCoreApplication::translate("tintara::Suggest",
                        "%1 and %2 are both locked, and they are not color-blind safe: their "
                        "CIEDE2000 difference falls to %3 (%4), short of 10.")
                        .arg(first, second, localNumber(least.deltaE, 2),
                            color::visionName(least.vision)));
            }
        }
    }
    return std::nullopt;
}

// Each unlocked panel against its locked partners and the mood.
std::optional<Refusal> panelRanges(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    // For each open panel, every constraint from the mood and from its locked partners is
    // gathered. Two constraints with no luminance in common are reported by name; if each pair of
    // them overlaps but all together do not, the whole list is reported.
    for (Role panel : plan.open) {
        std::vector<Constraint> constraints;
        if (req.mood != Mood::Any)
            constraints.push_back(
                {{Binding::Kind::Mood, panel, panel}, ContrastLevel::None, {moodRange(req.mood)}});
        for (int p = 0; p < 3; ++p) {
            const Role a = Pairs[p][0], b = Pairs[p][1];
            // A pair without this panel is skipped, and so is a pair whose other panel is also
            // open; unlockedPairs() handles those.
            if ((a != panel && b != panel) || plan.unlocked[indexOf(a == panel ? b : a)])
                continue;
            const Role partner = a == panel ? b : a;
            // A locked partner's luminance is fixed, so the ranges come out exact.
            const double y = color::relativeLuminance(request.colors[indexOf(partner)]);
            const ContrastLevel level = req.contrast[p];
            if (level != ContrastLevel::None) {
                const double ratio = contrastThreshold(level);
                Constraint c {{Binding::Kind::Contrast, a, b}, level, contrastRanges(y, ratio)};
                // This is empty only when no darker and no lighter partner fits. For example, a
                // partner at 0.2 at 7:1 needs one darker than 0.25 / 7 − 0.05 < 0 or lighter than
                // 1.7.
                if (c.allowed.empty()) {
                    return impossible({c.binding},
                        QCoreApplication::translate("tintara::Suggest",
                            "%1 against %2 is impossible: %2's LRV is %3; %4 would need a partner "
                            "with LRV above %5 or below %6, and LRVs run from 0 to 100.")
                            .arg(contrastLevelName(level), roleName(partner), lrvOf(y),
                                ratioText(level), lrvOf(ratio * (y + 0.05) - 0.05),
                                lrvOf((y + 0.05) / ratio - 0.05)));
                }
                constraints.push_back(std::move(c));
            }
            if (req.lrvDifference[p])
                constraints.push_back(
                    {{Binding::Kind::LrvDifference, a, b}, ContrastLevel::None, lrvRanges(y)});
        }

        // Testing pairs first lets the message name the two requirements that clash instead of the
        // whole list.
        for (size_t i = 0; i < constraints.size(); ++i) {
            for (size_t j = i + 1; j < constraints.size(); ++j) {
                if (!intersected(constraints[i].allowed, constraints[j].allowed).empty())
                    continue;
                return impossible({constraints[i].binding, constraints[j].binding},
                    QCoreApplication::translate(
                        "tintara::Suggest", "No color for %1 meets both: %2, while %3.")
                        .arg(roleName(panel), constraintText(constraints[i], panel, req.mood),
                            constraintText(constraints[j], panel, req.mood)));
            }
        }
        // Ranges can overlap two by two and still share nothing: {[0, 0.1], [0.5, 0.6]}, {[0,
        // 0.1], [0.8, 0.9]} and {[0.5, 0.6], [0.8, 0.9]} do.
        YRanges allowed {{0, 1}};
        for (const Constraint &c : constraints)
            allowed = intersected(allowed, c.allowed);
        if (allowed.empty()) {
            std::vector<Binding> bindings;
            QString list;
            for (const Constraint &c : constraints) {
                bindings.push_back(c.binding);
                const QString item = constraintText(c, panel, req.mood);
                list = list.isEmpty()
                    ? item
                    : QCoreApplication::translate("tintara::Suggest", "%1; %2").arg(list, item);
            }
            return impossible(std::move(bindings),
                QCoreApplication::translate(
                    "tintara::Suggest", "No color for %1 meets all of these at once: %2.")
                    .arg(roleName(panel), list));
        }
        // Replaces the {[0, 1]} that makePlan() set for an open panel.
        plan.feasibility.allowed[indexOf(panel)] = std::move(allowed);
    }
    return std::nullopt;
}

// Two unlocked panels with a requirement between them keep only what has a partner in the
// other's ranges. Three rounds settle three panels as far as pairs can.
std::optional<Refusal> unlockedPairs(const SuggestRequest &request, Plan &plan)
{
    // For two open panels, each one's ranges are narrowed to the luminances that still have a
    // partner in the other's ranges.
    const Requirements &req = request.requirements;
    auto &allowed = plan.feasibility.allowed;
    // Narrowing one pair can shrink a panel that another pair depends on, so the pairs are passed
    // over three times to carry each change through the third panel.
    for (int round = 0; round < 3; ++round) {
        for (int p = 0; p < 3; ++p) {
            const Role a = Pairs[p][0], b = Pairs[p][1];
            const PairNeed need = needOf(req, p);
            if (!plan.unlocked[indexOf(a)] || !plan.unlocked[indexOf(b)] || !need.any())
                continue;
            YRanges &forA = allowed[indexOf(a)];
            YRanges &forB = allowed[indexOf(b)];
            // Both new ranges are computed from the old ones before either is stored, so the order
            // within a pair does not matter.
            YRanges newA = intersected(forA, need.partnersOf(forB));
            YRanges newB = intersected(forB, need.partnersOf(forA));
            if (newA.empty() || newB.empty()) {
                QString what;
                if (req.contrast[p] != ContrastLevel::None && req.lrvDifference[p])
                    what = QCoreApplication::translate(
                        "tintara::Suggest", "%1 with an LRV difference of 30")
                               .arg(contrastLevelName(req.contrast[p]));
                else if (req.contrast[p] != ContrastLevel::None)
                    what = contrastLevelName(req.contrast[p]);
                else
                    what = QCoreApplication::translate(
                        "tintara::Suggest", "an LRV difference of 30");
                std::vector<Binding> bindings;
                if (req.contrast[p] != ContrastLevel::None)
                    bindings.push_back({Binding::Kind::Contrast, a, b});
                if (req.lrvDifference[p])
                    bindings.push_back({Binding::Kind::LrvDifference, a, b});
                // forA and forB still hold the ranges from before this pair's narrowing, which are
                // what made it fail.
                return impossible(std::move(bindings),
                    QCoreApplication::translate("tintara::Suggest",
                        "Between %1 and %2, %3 cannot be met: what else they need leaves %1 only "
                        "an LRV %4, and %2 only %5.")
                        .arg(roleName(a), roleName(b), what, rangesText(forA), rangesText(forB)));
            }
            forA = std::move(newA);
            forB = std::move(newB);
        }
    }
    return std::nullopt;
}

// The least luminance at or above y in the ranges; none when they end below it.
std::optional<double> firstFrom(const YRanges &ranges, double y)
{
    for (const YRange &r : ranges) {
        if (r.high >= y)
            return std::max(r.low, y);
    }
    return std::nullopt;
}

// Pairs reasoned one by one miss what three free panels cannot do together: three luminances
// 7:1 apart pairwise need 49:1 from the darkest to the lightest, and 0 to 100 gives 21:1. Put in
// an order from dark to light, every requirement becomes a least luminance for the lighter
// color that grows with the darker one's, so the darkest color at its least, and each next at
// the least its partners leave it, is the best that order can do; when no order fits, nothing
// does.
std::optional<Refusal> threePanels(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    // With fewer than three open panels, at least one luminance is fixed, and the pair steps
    // already settle the rest.
    if (plan.open.size() != 3)
        return std::nullopt;
    std::vector<Binding> bindings;
    QString asked;
    for (int p = 0; p < 3; ++p) {
        const Role a = Pairs[p][0], b = Pairs[p][1];
        std::vector<Binding> pair;
        if (req.contrast[p] != ContrastLevel::None)
            pair.push_back({Binding::Kind::Contrast, a, b});
        if (req.lrvDifference[p])
            pair.push_back({Binding::Kind::LrvDifference, a, b});
        for (const Binding &binding : pair) {
            const QString item = bindingText(binding, req);
            asked = asked.isEmpty()
                ? item
                : QCoreApplication::translate("tintara::Suggest", "%1; %2").arg(asked, item);
            bindings.push_back(binding);
        }
    }
    if (bindings.empty())
        return std::nullopt;

    const auto &allowed = plan.feasibility.allowed;
    // Starting from the sorted {0, 1, 2}, next_permutation walks all six orders before it returns
    // false.
    std::array<int, 3> order {0, 1, 2};
    // The least luminance the lightest would need, over the orders that run past white.
    double lightest = std::numeric_limits<double>::infinity();
    bool pastWhiteOnly = true;
    do {
        std::array<double, 3> ys {};
        bool fits = true;
        for (int k = 0; k < 3 && fits; ++k) {
            const int panel = order[size_t(k)];
            // Each panel starts at the previous panel's luminance, so the order really runs from
            // dark to light.
            double least = k == 0 ? 0 : ys[size_t(order[size_t(k - 1)])];
            for (int j = 0; j < k; ++j) {
                const int darker = order[size_t(j)];
                const PairNeed need
                    = needOf(req, pairIndex(Roles[size_t(darker)], Roles[size_t(panel)]));
                // Every darker panel raises the floor through the pair's own need. For 7:1 on
                // every pair: the darkest sits at 0, the next needs 7 × 0.05 − 0.05 = 0.3, and the
                // last needs 7 × 0.35 − 0.05 = 2.4.
                least = std::max(least, need.lighterFrom(ys[size_t(darker)]));
            }
            const std::optional<double> y = firstFrom(allowed[size_t(panel)], least);
            if (!y) {
                // An order that fails only because the next panel would pass 1 adds its need to
                // lightest. A failure below 1 means a gap in a panel's ranges, and that clears
                // pastWhiteOnly.
                fits = false;
                if (least > 1)
                    lightest = std::min(lightest, least);
                else
                    pastWhiteOnly = false;
            } else {
                ys[size_t(panel)] = *y;
            }
        }
        if (fits)
            return std::nullopt;
    } while (std::next_permutation(order.begin(), order.end()));

    // Every order ran past white, so the smallest need among them is reported; 2.4 reads as "at
    // least 240".
    if (pastWhiteOnly) {
        return impossible(std::move(bindings),
            QCoreApplication::translate("tintara::Suggest",
                "No three colors meet all of these at once: %1. In whichever order Top, Left and "
                "Right run from dark to light, the lightest would need an LRV of at least %2, and "
                "LRVs run up to 100.")
                .arg(asked, lrvBound(lightest, false)));
    }
    // The mood helped shape the ranges that are shown, so its bindings are blamed too.
    if (req.mood != Mood::Any) {
        for (Role role : Roles)
            bindings.push_back({Binding::Kind::Mood, role, role});
    }
    return impossible(std::move(bindings),
        QCoreApplication::translate("tintara::Suggest",
            "No three colors meet all of these at once: %1. In whichever order Top, Left and "
            "Right run from dark to light, one of them would need an LRV outside what the rest "
            "allows it: Top %2; Left %3; Right %4.")
            .arg(asked, rangesText(allowed[0]), rangesText(allowed[1]), rangesText(allowed[2])));
}

std::optional<Refusal> harmonyPlan(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    // Without a harmony there is nothing to plan, and hueOptions stays empty.
    if (!req.harmony)
        return std::nullopt;
    const color::Harmony harmony = *req.harmony;
    std::vector<Role> neutral;
    for (Role role : Roles) {
        if (plan.unlocked[indexOf(role)])
            continue;
        // A locked color that hueOn() gives no hue for is counted as neutral; every open panel
        // counts as one that will have a hue.
        if (const auto hue = color::hueOn(req.wheel, request.colors[indexOf(role)]))
            plan.lockedHues.emplace_back(role, *hue);
        else
            neutral.push_back(role);
    }
    const int hues = static_cast<int>(plan.lockedHues.size() + plan.open.size());
    const Binding binding {Binding::Kind::Harmony, Role::Top, Role::Top};
    // At least one panel is open, so a count under 2 means exactly one open panel and two neutral
    // locked ones; this is why neutral[0] and neutral[1] exist.
    if (hues < 2) {
        return impossible({binding},
            QCoreApplication::translate("tintara::Suggest",
                "%1 and %2 are both near-neutral (Oklch chroma under 0.03): a harmony needs at "
                "least two colors with a hue.")
                .arg(roleName(neutral[0]), roleName(neutral[1])));
    }
    // An empty offset list means the harmony cannot be laid out on this number of hues, and the
    // first neutral locked panel is named.
    if (color::harmonyOffsets(harmony, hues).empty()) {
        const Role gray = neutral.front();
        return impossible({binding},
            QCoreApplication::translate("tintara::Suggest",
                "A %1 harmony needs three colors with a hue, and %2 is near-neutral: its Oklch "
                "chroma, %3, is under 0.03.")
                .arg(color::harmonyName(harmony), roleName(gray),
                    localNumber(color::toOklch(request.colors[indexOf(gray)]).c, 3)));
    }
    // With two or three open panels, pickHues() lays out the template freshly on each try.
    if (plan.open.size() != 1)
        return std::nullopt;

    // One panel to fill: try every hue it could take (a grid, and the hue that sits best between
    // the locked ones for each way of placing them on the template) and keep those with which
    // the check's own fit finds the harmony asked.
    const std::vector<double> offsets = color::harmonyOffsets(harmony, hues);
    // A grid of 720 hues, half a degree apart, from 0 to 359.5.
    std::vector<double> candidates;
    for (int step = 0; step < 720; ++step)
        candidates.push_back(step / 2.0);
    // Each permutation gives the locked hues offsets order[0..], and the open panel the last one.
    std::vector<int> order(offsets.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    do {
        std::vector<double> deviations;
        // Each deviation is where the template's zero would sit if this locked hue took its
        // offset. The middle of their arc is the rotation that sits best between them, and adding
        // the open panel's offset gives its hue.
        for (size_t i = 0; i < plan.lockedHues.size(); ++i)
            deviations.push_back(normalized(plan.lockedHues[i].second - offsets[order[i]]));
        candidates.push_back(normalized(arcMiddle(deviations) + offsets[order.back()]));
    } while (std::next_permutation(order.begin(), order.end()));

    std::vector<double> all;
    for (const auto &[role, hue] : plan.lockedHues)
        all.push_back(hue);
    // The last slot is the open panel's hue, overwritten for each candidate.
    all.push_back(0);
    for (double hue : candidates) {
        all.back() = hue;
        // The same fit the check uses is applied, so a hue kept here is one the check will also
        // find in harmony.
        const color::HarmonyFit fit = color::fitHues(all);
        if (fitsHarmony(fit, harmony))
            plan.hueOptions.push_back({hue, fit.error});
    }
    if (!plan.hueOptions.empty())
        return std::nullopt;
    QString where;
    for (const auto &[role, hue] : plan.lockedHues) {
        // Rounding before % 360 shows 359.6 as 0, not 360.
        const QString item = QCoreApplication::translate("tintara::Suggest", "%1 lies at %2°")
                                 .arg(roleName(role), QString::number(std::lround(hue) % 360));
        where = where.isEmpty()
            ? item
            : QCoreApplication::translate("tintara::Suggest", "%1 and %2").arg(where, item);
    }
    return impossible({binding},
        QCoreApplication::translate(
            "tintara::Suggest", "No hue for %1 makes the scheme %2 within 15° (%3): %4.")
            .arg(roleName(plan.open.front()), color::harmonyName(harmony),
                color::wheelName(req.wheel), where));
}

Plan makePlan(const SuggestRequest &request)
{
    // A locked panel's allowed range is the single point of its own luminance, so the range steps
    // treat locked and open panels alike.
    Plan plan;
    for (Role role : Roles) {
        const int r = indexOf(role);
        plan.unlocked[r] = !request.locked[r];
        if (plan.unlocked[r]) {
            plan.open.push_back(role);
            plan.feasibility.allowed[r] = {{0, 1}};
        } else {
            const double y = color::relativeLuminance(request.colors[r]);
            plan.feasibility.allowed[r] = {{y, y}};
        }
    }
    if (plan.open.empty()) {
        // With nothing open there is no search, and no step runs.
        plan.feasibility.refusal = Refusal {Refusal::Kind::NothingToSuggest,
            {{Binding::Kind::Locks, Role::Top, Role::Top}},
            QCoreApplication::translate(
                "tintara::Suggest", "Every panel is locked: unlock one for Suggest to fill.")};
        return plan;
    }
    // The steps run in this order and stop at the first refusal. Each one relies on the ones
    // before it: the pair steps narrow the ranges panelRanges() set, threePanels() reads those
    // ranges, and harmonyPlan() fills hueOptions only when nothing before it has refused.
    for (auto step : {lockedPairs, panelRanges, unlockedPairs, threePanels, harmonyPlan}) {
        if (auto refusal = step(request, plan)) {
            plan.feasibility.refusal = std::move(refusal);
            break;
        }
    }
    return plan;
}

// --- The search ------------------------------------------------------------------------------

struct Candidate
{
    // The whole scheme, locked panels included.
    std::array<Rgb, 3> colors {};
    // CIELAB from the check, compared by choose() to tell suggestions apart.
    std::array<color::Lab, 3> lab {};
    // The fit error on the wheel asked; it stays 0 when no harmony is asked.
    double harmonyError = 0;
    // The mean CIEDE2000 of the open panels from the colors the user had.
    double distance = 0;
    // Lower ranks first: HarmonyWeight × harmonyError + distance.
    double score = 0;
};

class Search
{
public:
    // The request and the plan are held by reference, so they must outlive the search; suggest()
    // keeps both alive while run() works. The generator is seeded from the request, and mt19937's
    // sequence is fixed by the standard, so a seed always gives the same draws.
    Search(const SuggestRequest &request, const Plan &plan)
        : m_request(request)
        , m_req(request.requirements)
        , m_plan(plan)
        , m_box(moodBox(m_req.mood))
        , m_rng(request.seed)
    {
        // Each panel's own color is converted once, in every form that the draws "near the panel's
        // own" use.
        for (Role role : Roles) {
            const Rgb c = request.colors[indexOf(role)];
            m_original[indexOf(role)] = {
                color::relativeLuminance(c), color::toOklch(c), color::toHsv(c), color::toLab(c)};
        }
    }

    SuggestResult run();

private:
    struct Original
    {
        double y = 0;
        color::Oklch lch;
        color::Hsv hsv;
        color::Lab lab;
    };

    // Divides a 32-bit draw by 2^32, so the result lies in [0, 1) and never reaches 1.
    double unit() { return m_rng() / 4294967296.0; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }

    std::array<std::optional<double>, 3> pickHues();
    double pickY(const YRanges &allowed, double original);
    std::optional<Rgb> build(Role panel, std::optional<double> hue, const YRanges &allowed);
    Rgb buildPerceptual(Role panel, std::optional<double> hue, double y);
    Rgb buildHsv(Role panel, std::optional<double> hue, double y, const YRanges &allowed);
    std::vector<size_t> choose() const;
    void failed(const Binding &binding);

    const SuggestRequest &m_request;
    const Requirements &m_req;
    const Plan &m_plan;
    const MoodBox m_box;
    std::mt19937 m_rng;
    std::array<Original, 3> m_original;
    std::vector<Candidate> m_pool;
    std::vector<std::pair<Binding, int>> m_failures;
    // How far a color drawn near a panel's own may stray, drawn anew for each try: half the
    // tries stay close, so the best-ranked suggestions can be near the colors the user had.
    double m_spread = 1;
};

// Counts failures per binding; run() blames the most frequent one when nothing is found.
void Search::failed(const Binding &binding)
{
    for (auto &[b, count] : m_failures) {
        if (b == binding) {
            ++count;
            return;
        }
    }
    m_failures.emplace_back(binding, 1);
}

// Wheel angles for the panels to fill; none leaves a panel's hue free.
std::array<std::optional<double>, 3> Search::pickHues()
{
    std::array<std::optional<double>, 3> hues;
    // Without a harmony, every panel's hue stays free.
    if (!m_req.harmony)
        return hues;
    const auto &options = m_plan.hueOptions;
    if (m_plan.open.size() == 1) {
        // Half the time one of the best fits, else any hue that fits well enough.
        double best = options.front().error;
        for (const HueOption &o : options)
            best = std::min(best, o.error);
        std::vector<const HueOption *> pool;
        if (unit() < 0.5) {
            for (const HueOption &o : options) {
                // The close pool keeps every option within one degree of error of the best.
                if (o.error <= best + 1)
                    pool.push_back(&o);
            }
        } else {
            for (const HueOption &o : options)
                pool.push_back(&o);
        }
        const HueOption *chosen = pool[std::min(pool.size() - 1, size_t(unit() * pool.size()))];
        // The jitter of ±0.25° is half the grid step, so the grid's spacing does not show in the
        // hues.
        hues[indexOf(m_plan.open.front())] = normalized(chosen->hue + uniform(-0.25, 0.25));
        return hues;
    }

    // Several panels to fill: place the template on the wheel, each locked hue on one of its
    // offsets, and the panels to fill on the others, in an order drawn at random.
    std::vector<Role> roles;
    for (const auto &[role, hue] : m_plan.lockedHues)
        roles.push_back(role);
    for (Role role : m_plan.open)
        roles.push_back(role);
    // The offsets are for every hued panel: the locked ones first, then the open ones.
    std::vector<double> offsets = color::harmonyOffsets(*m_req.harmony, int(roles.size()));
    // A Fisher–Yates shuffle, so each open panel takes a random place on the template.
    for (size_t i = offsets.size(); i > 1; --i)
        std::swap(offsets[i - 1], offsets[std::min(i - 1, size_t(unit() * i))]);
    double base = 0;
    if (!m_plan.lockedHues.empty()) {
        // The template is anchored on the first locked hue. Any other locked hue keeps its own
        // angle, and the check's fit judges the result.
        base = m_plan.lockedHues.front().second - offsets[0];
    } else {
        const Role first = m_plan.open.front();
        const auto own = color::hueOn(m_req.wheel, m_request.colors[indexOf(first)]);
        // With no locked hue, half the draws start near the first open panel's own hue (±20°),
        // when it has one, and the rest start anywhere.
        base = (own && unit() < 0.5 ? *own + uniform(-20, 20) : uniform(0, 360))
            - offsets[m_plan.lockedHues.size()];
    }
    // A jitter of ±2° keeps repeated tries from giving the very same hues.
    for (size_t i = m_plan.lockedHues.size(); i < roles.size(); ++i)
        hues[indexOf(roles[i])] = normalized(base + offsets[i] + uniform(-2, 2));
    return hues;
}

// A luminance in the ranges, spread evenly in lightness (the cube root): half the time near
// the panel's own, else anywhere.
double Search::pickY(const YRanges &allowed, double original)
{
    size_t piece = 0;
    double start = 0;
    if (unit() < 0.5) {
        // Starting at 2, beyond any luminance, means the first range always wins the first
        // comparison.
        double nearest = 2;
        for (size_t i = 0; i < allowed.size(); ++i) {
            const double at = std::clamp(original, allowed[i].low, allowed[i].high);
            if (std::abs(at - original) < std::abs(nearest - original)) {
                nearest = at;
                piece = i;
            }
        }
        // Works in cube-root space: ±0.08 × m_spread around the nearest allowed point.
        start = std::cbrt(nearest) + m_spread * uniform(-0.08, 0.08);
    } else {
        std::vector<double> weights;
        double total = 0;
        for (const YRange &r : allowed) {
            // Each range is weighted by its width in cube-root space, plus 0.02 so that a
            // single-point range can still be drawn.
            weights.push_back(std::cbrt(r.high) - std::cbrt(r.low) + 0.02);
            total += weights.back();
        }
        double pick = uniform(0, total);
        while (piece + 1 < allowed.size() && pick > weights[piece])
            pick -= weights[piece++];
        start = uniform(std::cbrt(allowed[piece].low), std::cbrt(allowed[piece].high));
    }
    // The start is clamped into the chosen range and cubed back into a luminance: t = 0.5 gives y
    // = 0.125.
    const double t
        = std::clamp(start, std::cbrt(allowed[piece].low), std::cbrt(allowed[piece].high));
    return t * t * t;
}

// The perceptual wheel: the hue exactly, a chroma from the mood, and the lightness that gives the
// luminance; where the gamut ends before that chroma, the most colorful color it holds there.
Rgb Search::buildPerceptual(Role panel, std::optional<double> hue, double y)
{
    const Original &own = m_original[indexOf(panel)];
    // Below NeutralChroma the panel's own hue does not count, so a fresh hue is drawn.
    const bool hued = own.lch.c >= color::NeutralChroma;
    const double h = hue         ? *hue
        : (hued && unit() < 0.5) ? own.lch.h + m_spread * uniform(-30, 30)
                                 : uniform(0, 360);
    // With a harmony, the chroma floor stays above NeutralChroma so the color keeps a hue; build()
    // rejects anything below it.
    const double minC
        = m_req.harmony ? std::max(m_box.minChroma, color::NeutralChroma + 0.005) : m_box.minChroma;
    // The box's maximum is capped further: at 0.25 when no mood is asked, at 0.33 otherwise.
    const double maxC = std::min(m_box.maxChroma, m_req.mood == Mood::Any ? 0.25 : 0.33);
    const double c = unit() < 0.5
        ? std::clamp(own.lch.c + m_spread * uniform(-0.04, 0.04), minC, maxC)
        : uniform(minC, maxC);
    const double cosH = std::cos(h * std::numbers::pi / 180);
    const double sinH = std::sin(h * std::numbers::pi / 180);
    const auto linearAt = [&](double l, double chroma) {
        return color::linearFromOklab({l, chroma * cosH, chroma * sinH});
    };
    // If the chroma asked falls outside the gamut at this lightness, 14 halvings find the largest
    // chroma still inside, and the result is clipped for safety at the boundary.
    const auto inGamutAt = [&](double l) {
        color::Vector3 linear = linearAt(l, c);
        if (color::inGamut(linear))
            return linear;
        double low = 0, high = c;
        for (int i = 0; i < 14; ++i) {
            const double mid = (low + high) / 2;
            (color::inGamut(linearAt(l, mid)) ? low : high) = mid;
        }
        return color::clipped(linearAt(l, low));
    };
    const auto luminance = [](const color::Vector3 &linear) {
        // WCAG relative luminance, computed on linear RGB.
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
    };
    // 24 halvings of OKLab lightness find the lightness whose in-gamut color has luminance y; the
    // search assumes luminance rises with lightness along this hue.
    double low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (luminance(inGamutAt(mid)) < y ? low : high) = mid;
    }
    // Conversion to 8-bit can move the luminance slightly; build() checks the result against the
    // ranges.
    return color::fromLinear(inGamutAt((low + high) / 2));
}

// The color and artist's wheels: the HSV hue, a saturation, and the whole-number value whose
// color comes closest to the luminance within the ranges. Where even full value is too dark at
// that saturation, the saturation gives way.
Rgb Search::buildHsv(Role panel, std::optional<double> hue, double y, const YRanges &allowed)
{
    const Original &own = m_original[indexOf(panel)];
    double h = 0;
    // The artist's wheel is converted to an HSV hue, while the color wheel uses the angle as it
    // is.
    if (hue)
        h = m_req.wheel == color::Wheel::Artist ? color::hsvHueFromArtist(*hue) : *hue;
    else if (own.hsv.hue && unit() < 0.5)
        h = normalized(*own.hsv.hue + m_spread * uniform(-30, 30));
    else
        h = uniform(0, 360);
    // The saturation range each mood allows, which the mood's check in build() still confirms.
    double minS = 0.0, maxS = 1.0;
    switch (m_req.mood) {
    case Mood::Muted:
        minS = 0.08, maxS = 0.5;
        break;
    case Mood::Vivid:
        minS = 0.5;
        break;
    case Mood::Light:
        minS = 0.04, maxS = 0.45;
        break;
    case Mood::Dark:
        minS = 0.15;
        break;
    case Mood::Any:
        break;
    }
    // The floor keeps a harmony panel from coming out gray.
    if (m_req.harmony)
        minS = std::max(minS, 0.12);
    double s = unit() < 0.5
        ? std::clamp(own.hsv.saturation + m_spread * uniform(-0.12, 0.12), minS, maxS)
        : uniform(minS, maxS);
    const auto colorAt = [&](int value, double saturation) {
        return color::fromHsv({h, saturation, value / 255.0});
    };
    // When full value at this saturation stays below y, 12 halvings find the largest saturation
    // whose full-value color reaches y.
    if (color::relativeLuminance(colorAt(255, s)) < y) {
        double low = 0, high = s;
        for (int i = 0; i < 12; ++i) {
            const double mid = (low + high) / 2;
            (color::relativeLuminance(colorAt(255, mid)) >= y ? low : high) = mid;
        }
        s = low;
    }
    // A lower-bound search for the smallest value whose luminance reaches y. If none reaches it,
    // low ends at 255.
    int low = 0, high = 255;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (color::relativeLuminance(colorAt(mid, s)) < y)
            low = mid + 1;
        else
            high = mid;
    }
    const Rgb above = colorAt(low, s);
    // At value 0 there is no darker neighbor to compare with.
    if (low == 0)
        return above;
    const Rgb below = colorAt(low - 1, s);
    const double yAbove = color::relativeLuminance(above);
    const double yBelow = color::relativeLuminance(below);
    // When only one of the two neighbors lies inside the ranges, that one is taken.
    if (contains(allowed, yAbove) != contains(allowed, yBelow))
        return contains(allowed, yAbove) ? above : below;
    // Otherwise the one closer to y is taken, and a tie goes to the lighter.
    return yAbove - y <= y - yBelow ? above : below;
}

std::optional<Rgb> Search::build(Role panel, std::optional<double> hue, const YRanges &allowed)
{
    // The luminance is checked again afterwards, because gamut clipping and 8-bit rounding can
    // move it out of the ranges.
    const double y = pickY(allowed, m_original[indexOf(panel)].y);
    const Rgb rgb = m_req.wheel == color::Wheel::Perceptual ? buildPerceptual(panel, hue, y)
                                                            : buildHsv(panel, hue, y, allowed);
    // A miss of the ranges is not counted among failures, because no requirement is to blame for
    // it.
    if (!contains(allowed, color::relativeLuminance(rgb)))
        return std::nullopt;
    const color::Oklch lch = color::toOklch(rgb);
    if (!inMood(lch, m_req.mood)) {
        failed({Binding::Kind::Mood, panel, panel});
        return std::nullopt;
    }
    if (m_req.harmony && lch.c < color::NeutralChroma) {
        failed({Binding::Kind::Harmony, Role::Top, Role::Top});
        return std::nullopt;
    }
    return rgb;
}

// Best first, skipping any too like one already chosen.
std::vector<size_t> Search::choose() const
{
    std::vector<size_t> order(m_pool.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // stable_sort keeps equal scores in the order they were found, so a seed gives the same choice
    // every time.
    std::stable_sort(order.begin(), order.end(),
        [this](size_t a, size_t b) { return m_pool[a].score < m_pool[b].score; });
    const auto alike = [this](const Candidate &a, const Candidate &b) {
        const auto within = [&](bool swapped) {
            return std::all_of(m_plan.open.begin(), m_plan.open.end(), [&](Role role) {
                const int r = indexOf(role);
                // swapped pairs Left with Right (1 and 2) while Top stays itself, so two schemes
                // that differ only by swapped accents count as alike.
                const int other = swapped && r > 0 ? 3 - r : r;
                // Only open panels are compared, since locked panels are the same in every
                // candidate.
                return color::deltaE2000(a.lab[r], b.lab[other]) < SameSuggestionDeltaE;
            });
        };
        return within(false) || within(true);
    };
    // The same clamp as in run(), so both agree on how many to choose.
    const size_t count = size_t(std::clamp(m_request.count, 1, MaxSuggestions));
    std::vector<size_t> chosen;
    for (size_t i : order) {
        if (chosen.size() == count)
            break;
        if (std::none_of(chosen.begin(), chosen.end(),
                [&](size_t c) { return alike(m_pool[c], m_pool[i]); }))
            chosen.push_back(i);
    }
    return chosen;
}

SuggestResult Search::run()
{
    SuggestResult result;
    const auto &allowed = m_plan.feasibility.allowed;
    const size_t count = size_t(std::clamp(m_request.count, 1, MaxSuggestions));
    const int wheel = wheelIndex(m_req.wheel);
    std::vector<size_t> chosen;
    // Choosing waits until PoolPerSuggestion × count candidates pass. With 3 asked, the first
    // choice comes at 18; if fewer than 3 distinct ones turn up, choosing runs again at 21, 24,
    // and so on.
    size_t nextChoice = PoolPerSuggestion * count;
    while (result.tries < SuggestTries) {
        // Half the tries keep close to the user's colors, with a quarter of the spread.
        m_spread = unit() < 0.5 ? 0.25 : 1;
        const auto hues = pickHues();
        std::array<Rgb, 3> colors = m_request.colors;
        std::array<double, 3> ys {};
        bool built = true;
        std::vector<Role> done;
        for (Role panel : m_plan.open) {
            const int r = indexOf(panel);
            // Each panel's ranges are narrowed by the luminances of panels already built in this
            // try, so a later panel respects an earlier one's draw.
            YRanges ranges = allowed[r];
            for (Role other : done) {
                const PairNeed need = needOf(m_req, pairIndex(panel, other));
                if (need.any())
                    ranges = intersected(
                        ranges, need.partnersOf({{ys[indexOf(other)], ys[indexOf(other)]}}));
            }
            const auto rgb = ranges.empty() ? std::nullopt : build(panel, hues[r], ranges);
            if (!rgb) {
                built = false;
                break;
            }
            colors[r] = *rgb;
            ys[r] = color::relativeLuminance(*rgb);
            done.push_back(panel);
        }
        if (!built) {
            // Not put to the check, but still a try: a request whose colors cannot be built
            // must end too.
            ++result.tries;
            continue;
        }
        ++result.tries;
        Scheme scheme;
        scheme.colors = colors;
        const SchemeCheck check = checkScheme(scheme);
        // Passing the locks means the mood of a locked panel is never counted against a scheme.
        const std::vector<Binding> unmet = unmetRequirements(check, m_req, m_request.locked);
        if (!unmet.empty()) {
            for (const Binding &b : unmet)
                failed(b);
            continue;
        }
        Candidate candidate;
        candidate.colors = colors;
        for (int r = 0; r < 3; ++r)
            candidate.lab[r] = check.colors[r].lab;
        for (Role panel : m_plan.open) {
            const int r = indexOf(panel);
            candidate.distance += color::deltaE2000(candidate.lab[r], m_original[r].lab);
        }
        // plan.open is never empty here, since makePlan() refuses when every panel is locked.
        candidate.distance /= double(m_plan.open.size());
        if (m_req.harmony)
            candidate.harmonyError = check.harmonies[wheel].error;
        // Without a harmony the score is the distance alone.
        candidate.score = HarmonyWeight * candidate.harmonyError + candidate.distance;
        m_pool.push_back(candidate);
        if (m_pool.size() >= nextChoice) {
            chosen = choose();
            if (chosen.size() >= count)
                break;
            nextChoice += count;
        }
    }
    // When the tries run out, whatever the pool holds is ranked one last time.
    if (chosen.size() < count)
        chosen = choose();
    for (size_t i : chosen) {
        const Candidate &c = m_pool[i];
        result.suggestions.push_back({c.colors, c.harmonyError, c.distance});
    }
    if (result.suggestions.empty()) {
        Refusal refusal {Refusal::Kind::NotFound, {}, {}};
        // On a tie, max_element keeps the first, so the binding that failed first wins.
        const auto most = std::max_element(m_failures.begin(), m_failures.end(),
            [](const auto &a, const auto &b) { return a.second < b.second; });
        if (most != m_failures.end()) {
            refusal.bindings.push_back(most->first);
            // Only what the tries saw: a search that finds nothing proves nothing.
            refusal.text = QCoreApplication::translate(
                "tintara::Suggest", "No scheme found in %1 tries; %2 failed most often.")
                               .arg(result.tries)
                               .arg(bindingText(most->first, m_req));
        } else {
            refusal.text
                = QCoreApplication::translate("tintara::Suggest", "No scheme found in %1 tries.")
                      .arg(result.tries);
        }
        result.refusal = std::move(refusal);
    }
    return result;
}

} // namespace

MoodBox moodBox(Mood mood)
{
    // Mood::Any falls through to a default MoodBox.
    switch (mood) {
    case Mood::Muted:
        return {0.35, 0.85, 0.03, 0.10};
    case Mood::Vivid:
        return {0.45, 1, 0.15, 1};
    case Mood::Light:
        return {0.80, 1, 0, 0.12};
    case Mood::Dark:
        return {0.20, 0.45, 0, 1};
    case Mood::Any:
        break;
    }
    return {};
}

QString moodName(Mood mood)
{
    switch (mood) {
    case Mood::Muted:
        return QCoreApplication::translate("tintara::Suggest", "muted");
    case Mood::Vivid:
        return QCoreApplication::translate("tintara::Suggest", "vivid");
    case Mood::Light:
        return QCoreApplication::translate("tintara::Suggest", "light");
    case Mood::Dark:
        return QCoreApplication::translate("tintara::Suggest", "dark");
    case Mood::Any:
        break;
    }
    return {};
}

bool inMood(const color::Oklch &color, Mood mood)
{
    const MoodBox box = moodBox(mood);
    // Both ends of each bound count as inside.
    return color.l >= box.minLightness && color.l <= box.maxLightness && color.c >= box.minChroma
        && color.c <= box.maxChroma;
}

Feasibility feasibility(const SuggestRequest &request)
{
    // The same plan suggest() uses, without the search, so it gives the same refusal suggest()
    // would give before searching.
    return makePlan(request).feasibility;
}

SuggestResult suggest(const SuggestRequest &request)
{
    const Plan plan = makePlan(request);
    if (plan.feasibility.refusal) {
        SuggestResult result;
        result.refusal = plan.feasibility.refusal;
        return result;
    }
    // The plan is local, and the Search that holds it by reference lives only for this call.
    return Search(request, plan).run();
}

std::vector<Binding> unmetRequirements(
    const SchemeCheck &check, const Requirements &requirements, const Locks &locked)
{
    std::vector<Binding> unmet;
    // Pairs are judged whatever their locks; a fully locked pair that fails has already been
    // refused in the plan.
    for (int p = 0; p < 3; ++p) {
        const PairFigures &pair = check.pairs[p];
        if (!meetsContrast(pair, requirements.contrast[p]))
            unmet.push_back({Binding::Kind::Contrast, pair.first, pair.second});
        if (requirements.lrvDifference[p] && !standsApart(pair))
            unmet.push_back({Binding::Kind::LrvDifference, pair.first, pair.second});
        if (requirements.colorBlindSafe && !colorBlindDistinct(pair))
            unmet.push_back({Binding::Kind::ColorBlindSafe, pair.first, pair.second});
    }
    for (const ColorFigures &color : check.colors) {
        // A locked panel is exempt from the mood.
        if (!locked[indexOf(color.role)] && !inMood(color.oklch, requirements.mood))
            unmet.push_back({Binding::Kind::Mood, color.role, color.role});
    }
    if (requirements.harmony) {
        const color::HarmonyFit &fit = check.harmonies[wheelIndex(requirements.wheel)];
        // setAside holds the panel indices that the fit leaves out. If any of them is open, the
        // harmony counts as unmet even when fitsHarmony() accepts the fit.
        const bool openSetAside = std::any_of(
            fit.setAside.begin(), fit.setAside.end(), [&](int i) { return !locked[i]; });
        if (!fitsHarmony(fit, *requirements.harmony) || openSetAside)
            unmet.push_back({Binding::Kind::Harmony, Role::Top, Role::Top});
    }
    return unmet;
}

} // namespace tintara
