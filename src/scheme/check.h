// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/harmony.h"
#include "color/vision.h"
#include "scheme/scheme.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The check of a scheme: every figure about its colors, their pairs and their harmony, as
// values, and the same in words for the pane, a copied report and screen readers.
namespace tintara {

/** The visions whose confusions the check warns about: one kind of cone missing. */
inline constexpr std::array<color::Vision, 3> Dichromacies
    = {color::Vision::Protanopia, color::Vision::Deuteranopia, color::Vision::Tritanopia};

/** How alike two colors are by their CIEDE2000 difference. */
enum class Likeness { Distinct, NearlyIndistinguishable, Indistinguishable };
/** Under 1: indistinguishable; under 2.5: nearly indistinguishable; else distinct. */
Likeness likeness(double deltaE);

/** Below this difference under a dichromacy, a pair that normal vision tells apart is confused. */
inline constexpr double ConfusedDeltaE = 3;
/** Pairs closer than this are close for everyone; the confusion warning leaves them out. */
inline constexpr double DistinctDeltaE = 10;

/** One color of the scheme in the color spaces the check shows. */
struct ColorFigures
{
    Role role = Role::Top;
    color::Rgb rgb;
    color::Hsv hsv;
    color::Oklch oklch;
    color::Lab lab;
    /** Estimated from the screen color, or measured where lrvSource says by whom. */
    double lrv = 0;
    /** Empty for an estimate; the name of the fan deck that gives the maker's measured LRV. */
    QString lrvSource {};
};

/** Two colors of the scheme side by side. */
struct PairFigures
{
    Role first = Role::Top;
    Role second = Role::Left;
    /** WCAG contrast ratio, unrounded, and what it allows. */
    double contrast = 1;
    color::ContrastVerdict verdict = color::ContrastVerdict::Fails;
    /** Difference of CIELAB lightness, 0..100. */
    double deltaLightness = 0;
    /** Difference of estimated LRVs, 0..100, and the guidance for adjacent surfaces. */
    double lrvDifference = 0;
    color::LrvGuidance lrvGuidance = color::LrvGuidance::TooClose;
    /** CIEDE2000 of the two colors. */
    double deltaE = 0;
    Likeness likeness = Likeness::Indistinguishable;
    /** CIEDE2000 of the two colors as simulated for each of Dichromacies. */
    std::array<double, 3> deltaEFor {};
    /** The dichromacies under which a pair distinct to normal vision becomes confused. */
    std::vector<color::Vision> confusedUnder;
};

/** Everything the check shows about one scheme. */
struct SchemeCheck
{
    QString name;
    /** Top, Left, Right. */
    std::array<ColorFigures, 3> colors;
    /** Top and Left, Top and Right, Left and Right. */
    std::array<PairFigures, 3> pairs;
    /** The fit on each wheel, in the order of color::Wheels. */
    std::array<color::HarmonyFit, color::Wheels.size()> harmonies;
};

/** A paint maker's measured LRV of a color, and the fan deck it comes from. */
struct MeasuredLrv
{
    double lrv = 0;
    QString source;
};
/** Where the check finds measured LRVs: nothing for a color no maker measured. */
using MeasuredLrvs = std::function<std::optional<MeasuredLrv>(color::Rgb)>;

/**
 * The whole check of a scheme. A color that measured knows takes its measured LRV, in its own
 * figures and in the LRV differences of its pairs; every other LRV is estimated.
 */
SchemeCheck checkScheme(const Scheme &scheme, const MeasuredLrvs &measured = {});

/**
 * A contrast ratio to two decimals: "4.48:1". A ratio just under a threshold (3, 4.5, 7) is cut
 * rather than rounded, so a ratio that fails never shows the number it fails to reach.
 */
QString contrastText(double ratio);

/**
 * One figure as the pane shows it: what it is, its value, the verdict, guidance or warning that
 * goes with it (may be empty) and a sentence for screen readers.
 */
struct CheckLine
{
    QString label;
    QString value;
    QString note;
    QString accessible;
};

// The lines of each part come in a fixed number, so that whatever names or lays them out is a
// table of that size: a line added here does not compile until every such table has it.
using ColorLines = std::array<CheckLine, 6>;
using PairLines = std::array<CheckLine, 5>;
using HarmonyLines = std::array<CheckLine, color::Wheels.size()>;
/** As text, as adjacent surfaces, for color-blind eyes, harmony. */
using SummaryLines = std::array<CheckLine, 4>;

/**
 * Hex, the nearest name of the shipped lists, HSV, Oklch, CIELAB and the estimated LRV of one
 * color. The name is looked up here, not in checkScheme(): a search of suggestions checks many
 * schemes and shows no names.
 */
ColorLines colorLines(const ColorFigures &color);
/** Contrast, lightness difference, LRV difference, CIEDE2000 and color vision of one pair. */
PairLines pairLines(const PairFigures &pair);
/** The harmony on each wheel. */
HarmonyLines harmonyLines(const SchemeCheck &check);
/**
 * The verdicts that open the check, each captioned with its rule: which pairs serve as text on
 * each other and at what level, which stand apart as adjacent surfaces, whether every pair stays
 * distinct for color-blind eyes, and the harmony on each wheel. They judge by the rules Suggest
 * meets (scheme/verdicts.h). Text contrast and surface difference are separate verdicts: a pair
 * of walls is not failed by a text rule.
 */
SummaryLines summaryLines(const SchemeCheck &check);
/** "Top and Left". */
QString pairTitle(const PairFigures &pair);
/**
 * What an estimated LRV is and what it is not: to be shown once beside the colors' LRV lines,
 * which carry no note of their own.
 */
QString lrvEstimateNote();

/** A part of what the check pane shows beside the check's own figures, in lines of text. */
struct ReportSection
{
    QString title;
    QStringList lines;
};

/** What a report carries beyond the check, when the pane or the command line shows it. */
struct ReportExtras
{
    /** The shares of a room photo, after the summary. */
    std::optional<ReportSection> photo;
    /** The nearest paints of the user's fan decks, after the colors. */
    std::optional<ReportSection> paints;
    /** Lines after the harmonies, under their heading. */
    QStringList harmony;
};

/** The whole check as plain text, one figure a line: the summary first, then every section. */
QString plainTextReport(const SchemeCheck &check, const ReportExtras &extras = {});
/**
 * The whole check as Markdown: the summary as a list, a table of the colors, a table of the
 * pairs, the harmonies, and the extras as lists.
 */
QString markdownReport(const SchemeCheck &check, const ReportExtras &extras = {});

} // namespace tintara
