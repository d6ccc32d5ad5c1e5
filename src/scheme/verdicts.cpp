// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/verdicts.h"

#include <QCoreApplication>

namespace tintara {

// None maps to 1, which any contrast ratio reaches since ratios start at 1:1, so a None
// requirement never rejects a pair.
double contrastThreshold(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::Large:
        return color::LargeTextContrast;
    case ContrastLevel::AA:
        return color::AAContrast;
    case ContrastLevel::AAA:
        return color::AAAContrast;
    case ContrastLevel::None:
        break;
    }
    return 1;
}

QString contrastLevelName(ContrastLevel level)
{
    // Suggest's words, where the levels were first named.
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

// Levels are tried from highest to lowest, so the first threshold met is the answer: a ratio of
// 5.2 misses 7, meets 4.5, and gives AA.
ContrastLevel contrastLevelOf(double ratio)
{
    for (ContrastLevel level : {ContrastLevel::AAA, ContrastLevel::AA, ContrastLevel::Large}) {
        if (ratio >= contrastThreshold(level))
            return level;
    }
    return ContrastLevel::None;
}

bool meetsContrast(const PairFigures &pair, ContrastLevel level)
{
    return pair.contrast >= contrastThreshold(level);
}

bool standsApart(const PairFigures &pair)
{
    return pair.lrvDifference >= SeparatingLrvDifference;
}

LeastDifference leastDifference(const PairFigures &pair)
{
    // Starts from normal vision, and a dichromacy replaces it only when strictly smaller, so on a
    // tie Normal or the earlier entry of Dichromacies is kept.
    LeastDifference least {color::Vision::Normal, pair.deltaE};
    for (size_t v = 0; v < Dichromacies.size(); ++v) {
        if (pair.deltaEFor[v] < least.deltaE)
            least = {Dichromacies[v], pair.deltaEFor[v]};
    }
    return least;
}

bool colorBlindDistinct(const PairFigures &pair)
{
    return leastDifference(pair).deltaE >= ColorBlindSafeDeltaE;
}

bool fitsHarmony(const color::HarmonyFit &fit, color::Harmony harmony)
{
    // A fit with fewer than two hues never counts as a harmony, whatever its error.
    return fit.hues >= 2 && fit.harmony == harmony && fit.error <= HarmonyTolerance;
}

SchemeVerdicts schemeVerdicts(const SchemeCheck &check)
{
    SchemeVerdicts verdicts;
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        // Unlike the two yes-or-no verdicts below, text keeps the highest level reached.
        verdicts.text[p] = contrastLevelOf(check.pairs[p].contrast);
        verdicts.surfaces[p] = standsApart(check.pairs[p]);
        verdicts.colorBlind[p] = colorBlindDistinct(check.pairs[p]);
    }
    for (size_t w = 0; w < check.harmonies.size(); ++w) {
        const color::HarmonyFit &fit = check.harmonies[w];
        // Each wheel's fit is tested against its own closest harmony; a wheel outside the
        // tolerance keeps the default empty optional.
        if (fitsHarmony(fit, fit.harmony))
            verdicts.harmonies[w] = fit.harmony;
    }
    return verdicts;
}

} // namespace tintara
