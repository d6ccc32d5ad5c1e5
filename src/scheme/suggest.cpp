// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/suggest.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tintara {

namespace {

using color::Rgb;

constexpr std::array<std::array<Role, 2>, 3> Pairs
    = {{{Role::Top, Role::Left}, {Role::Top, Role::Right}, {Role::Left, Role::Right}}};

constexpr double LrvStep = SeparatingLrvDifference / 100;

// --- Ranges of luminance ---------------------------------------------------------------------

YRanges intersected(const YRanges &a, const YRanges &b)
{
    YRanges out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double low = std::max(a[i].low, b[j].low);
        const double high = std::min(a[i].high, b[j].high);
        if (low <= high)
            out.push_back({low, high});
        if (a[i].high < b[j].high)
            ++i;
        else
            ++j;
    }
    return out;
}

// Partners at most darkHigh or at least lightLow, within 0..1.
YRanges darkerOrLighter(double darkHigh, double lightLow)
{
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
    double ratio = 1;
    bool lrv = false;

    bool any() const { return ratio > 1 || lrv; }
    // The darkest partner lighter than y may be, and the lightest darker one.
    double lighterFrom(double y) const
    {
        const double bound = ratio * (y + 0.05) - 0.05;
        return lrv ? std::max(bound, y + LrvStep) : bound;
    }
    double darkerTo(double y) const
    {
        const double bound = (y + 0.05) / ratio - 0.05;
        return lrv ? std::min(bound, y - LrvStep) : bound;
    }
    // Every luminance with a partner somewhere in the ranges: the darkest partner and the
    // lightest are the ones that leave the most room.
    YRanges partnersOf(const YRanges &ranges) const
    {
        if (ranges.empty())
            return {};
        return darkerOrLighter(darkerTo(ranges.back().high), lighterFrom(ranges.front().low));
    }
};

PairNeed needOf(const Requirements &requirements, int pair)
{
    return {contrastThreshold(requirements.contrast[pair]), requirements.lrvDifference[pair]};
}

YRanges contrastRanges(double partner, double ratio)
{
    return darkerOrLighter((partner + 0.05) / ratio - 0.05, ratio * (partner + 0.05) - 0.05);
}

YRanges lrvRanges(double partner)
{
    return darkerOrLighter(partner - LrvStep, partner + LrvStep);
}

// The luminance of the screen colors inside each mood's box, found by going through all of
// them and widened to the sixth decimal: the darkest and lightest are #611F3A and #8AE3C0
// (muted), #2200F8 and #FFFF7F (vivid), #F59ECE and white (light), #050051 and #0D6801 (dark).
YRange moodRange(Mood mood)
{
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
    const double lrv = 100 * y;
    const int decimals = std::abs(lrv) < 1 ? 2 : 1;
    const double scale = decimals == 2 ? 100 : 10;
    const double rounded
        = roundUp ? std::ceil(lrv * scale - 1e-9) / scale : std::floor(lrv * scale + 1e-9) / scale;
    return QString::number(rounded, 'f', decimals);
}

QString lrvOf(double y)
{
    return QString::number(100 * y, 'f', 1);
}

QString rangesText(const YRanges &ranges)
{
    QString text;
    for (const YRange &r : ranges) {
        QString piece;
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

Role partnerOf(const Binding &binding, Role panel)
{
    return binding.first == panel ? binding.second : binding.first;
}

// One requirement on one unlocked panel, with the luminance it allows.
struct Constraint
{
    Binding binding;
    ContrastLevel level = ContrastLevel::None;
    YRanges allowed;
};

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

Refusal impossible(std::vector<Binding> bindings, QString text)
{
    return {Refusal::Kind::Impossible, std::move(bindings), std::move(text)};
}

double normalized(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

// The midpoint of the shortest arc that holds every angle.
double arcMiddle(std::vector<double> angles)
{
    std::sort(angles.begin(), angles.end());
    size_t widest = 0;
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
    double hue = 0;
    double error = 0;
};

struct Plan
{
    Feasibility feasibility;
    std::array<bool, 3> unlocked {};
    std::vector<Role> open;
    // Hues of the locked colors that have one, on the wheel asked.
    std::vector<std::pair<Role, double>> lockedHues;
    // With one panel unlocked and a harmony asked: the hues it may take.
    std::vector<HueOption> hueOptions;
};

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
        if (plan.unlocked[indexOf(Pairs[p][0])] || plan.unlocked[indexOf(Pairs[p][1])])
            continue;
        const PairFigures &pair = check.pairs[p];
        const QString first = roleName(pair.first);
        const QString second = roleName(pair.second);
        if (pair.contrast < contrastThreshold(req.contrast[p])) {
            return impossible({{Binding::Kind::Contrast, pair.first, pair.second}},
                QCoreApplication::translate("tintara::Suggest",
                    "%1 and %2 are both locked, and their contrast of %3 falls short of %4.")
                    .arg(first, second, contrastText(pair.contrast),
                        contrastLevelName(req.contrast[p])));
        }
        if (req.lrvDifference[p] && pair.lrvDifference < SeparatingLrvDifference) {
            return impossible({{Binding::Kind::LrvDifference, pair.first, pair.second}},
                QCoreApplication::translate("tintara::Suggest",
                    "%1 and %2 are both locked, and their LRV difference of %3 falls short of 30.")
                    .arg(first, second, QString::number(pair.lrvDifference, 'f', 1)));
        }
        if (req.colorBlindSafe) {
            double smallest = pair.deltaE;
            color::Vision vision = color::Vision::Normal;
            for (size_t v = 0; v < Dichromacies.size(); ++v) {
                if (pair.deltaEFor[v] < smallest) {
                    smallest = pair.deltaEFor[v];
                    vision = Dichromacies[v];
                }
            }
            if (smallest < ColorBlindSafeDeltaE) {
                return impossible({{Binding::Kind::ColorBlindSafe, pair.first, pair.second}},
                    QCoreApplication::translate("tintara::Suggest",
                        "%1 and %2 are both locked, and they are not color-blind safe: their "
                        "CIEDE2000 difference falls to %3 (%4), short of 10.")
                        .arg(first, second, QString::number(smallest, 'f', 2),
                            color::visionName(vision)));
            }
        }
    }
    return std::nullopt;
}

// Each unlocked panel against its locked partners and the mood.
std::optional<Refusal> panelRanges(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    for (Role panel : plan.open) {
        std::vector<Constraint> constraints;
        if (req.mood != Mood::Any)
            constraints.push_back(
                {{Binding::Kind::Mood, panel, panel}, ContrastLevel::None, {moodRange(req.mood)}});
        for (int p = 0; p < 3; ++p) {
            const Role a = Pairs[p][0], b = Pairs[p][1];
            if ((a != panel && b != panel) || plan.unlocked[indexOf(a == panel ? b : a)])
                continue;
            const Role partner = a == panel ? b : a;
            const double y = color::relativeLuminance(request.colors[indexOf(partner)]);
            const ContrastLevel level = req.contrast[p];
            if (level != ContrastLevel::None) {
                const double ratio = contrastThreshold(level);
                Constraint c {{Binding::Kind::Contrast, a, b}, level, contrastRanges(y, ratio)};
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
        plan.feasibility.allowed[indexOf(panel)] = std::move(allowed);
    }
    return std::nullopt;
}

// Two unlocked panels with a requirement between them keep only what has a partner in the
// other's ranges. Three rounds settle three panels as far as pairs can.
std::optional<Refusal> unlockedPairs(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    auto &allowed = plan.feasibility.allowed;
    for (int round = 0; round < 3; ++round) {
        for (int p = 0; p < 3; ++p) {
            const Role a = Pairs[p][0], b = Pairs[p][1];
            const PairNeed need = needOf(req, p);
            if (!plan.unlocked[indexOf(a)] || !plan.unlocked[indexOf(b)] || !need.any())
                continue;
            YRanges &forA = allowed[indexOf(a)];
            YRanges &forB = allowed[indexOf(b)];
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

std::optional<Refusal> harmonyPlan(const SuggestRequest &request, Plan &plan)
{
    const Requirements &req = request.requirements;
    if (!req.harmony)
        return std::nullopt;
    const color::Harmony harmony = *req.harmony;
    std::vector<Role> neutral;
    for (Role role : Roles) {
        if (plan.unlocked[indexOf(role)])
            continue;
        if (const auto hue = color::hueOn(req.wheel, request.colors[indexOf(role)]))
            plan.lockedHues.emplace_back(role, *hue);
        else
            neutral.push_back(role);
    }
    const int hues = static_cast<int>(plan.lockedHues.size() + plan.open.size());
    const Binding binding {Binding::Kind::Harmony, Role::Top, Role::Top};
    if (hues < 2) {
        return impossible({binding},
            QCoreApplication::translate("tintara::Suggest",
                "%1 and %2 are both near-neutral (Oklch chroma under 0.03): a harmony needs at "
                "least two colors with a hue.")
                .arg(roleName(neutral[0]), roleName(neutral[1])));
    }
    if (color::harmonyOffsets(harmony, hues).empty()) {
        const Role gray = neutral.front();
        return impossible({binding},
            QCoreApplication::translate("tintara::Suggest",
                "A %1 harmony needs three colors with a hue, and %2 is near-neutral: its Oklch "
                "chroma, %3, is under 0.03.")
                .arg(color::harmonyName(harmony), roleName(gray),
                    QString::number(color::toOklch(request.colors[indexOf(gray)]).c, 'f', 3)));
    }
    if (plan.open.size() != 1)
        return std::nullopt;

    // One panel to fill: try every hue it could take (a grid, and the hue that sits best between
    // the locked ones for each way of placing them on the template) and keep those with which
    // the check's own fit finds the harmony asked.
    const std::vector<double> offsets = color::harmonyOffsets(harmony, hues);
    std::vector<double> candidates;
    for (int step = 0; step < 720; ++step)
        candidates.push_back(step / 2.0);
    std::vector<int> order(offsets.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    do {
        std::vector<double> deviations;
        for (size_t i = 0; i < plan.lockedHues.size(); ++i)
            deviations.push_back(normalized(plan.lockedHues[i].second - offsets[order[i]]));
        candidates.push_back(normalized(arcMiddle(deviations) + offsets[order.back()]));
    } while (std::next_permutation(order.begin(), order.end()));

    std::vector<double> all;
    for (const auto &[role, hue] : plan.lockedHues)
        all.push_back(hue);
    all.push_back(0);
    for (double hue : candidates) {
        all.back() = hue;
        const color::HarmonyFit fit = color::fitHues(all);
        if (fit.harmony == harmony && fit.error <= HarmonyTolerance)
            plan.hueOptions.push_back({hue, fit.error});
    }
    if (!plan.hueOptions.empty())
        return std::nullopt;
    QString where;
    for (const auto &[role, hue] : plan.lockedHues) {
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
        plan.feasibility.refusal = Refusal {Refusal::Kind::NothingToSuggest,
            {{Binding::Kind::Locks, Role::Top, Role::Top}},
            QCoreApplication::translate(
                "tintara::Suggest", "Every panel is locked: unlock one for Suggest to fill.")};
        return plan;
    }
    for (auto step : {lockedPairs, panelRanges, unlockedPairs, harmonyPlan}) {
        if (auto refusal = step(request, plan)) {
            plan.feasibility.refusal = std::move(refusal);
            break;
        }
    }
    return plan;
}

} // namespace

double contrastThreshold(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::Large:
        return 3;
    case ContrastLevel::AA:
        return 4.5;
    case ContrastLevel::AAA:
        return 7;
    case ContrastLevel::None:
        break;
    }
    return 1;
}

QString contrastLevelName(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::Large:
        return QCoreApplication::translate("tintara::Suggest", "3:1");
    case ContrastLevel::AA:
        return QCoreApplication::translate("tintara::Suggest", "AA (4.5:1)");
    case ContrastLevel::AAA:
        return QCoreApplication::translate("tintara::Suggest", "AAA (7:1)");
    case ContrastLevel::None:
        break;
    }
    return {};
}

MoodBox moodBox(Mood mood)
{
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
    return color.l >= box.minLightness && color.l <= box.maxLightness && color.c >= box.minChroma
        && color.c <= box.maxChroma;
}

Feasibility feasibility(const SuggestRequest &request)
{
    return makePlan(request).feasibility;
}

} // namespace tintara
