// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/check.h"
#include "scheme/text.h"
#include "scheme/verdicts.h"

#include "color/names.h"

#include <QCoreApplication>

#include <cmath>

namespace tintara {

namespace {

// The lines given, as an array of exactly their number: returned as a part's lines of another
// number, it does not compile.
template <typename... Lines> std::array<CheckLine, sizeof...(Lines)> linesOf(Lines &&...lines)
{
    // Each argument is forwarded into the std::array's aggregate initialisation.
    return {std::forward<Lines>(lines)...};
}

// These three pairs cover every pair of the three roles. Their order is the order of check.pairs,
// and of every per-pair array of verdicts indexed by p.
constexpr std::array<std::array<Role, 2>, 3> Pairs
    = {{{Role::Top, Role::Left}, {Role::Top, Role::Right}, {Role::Left, Role::Right}}};

// Fixed decimals, never "-0.0": a value that rounds to zero shows without a sign.
QString fixed(double value, int decimals)
{
    // The zero text is compared after rounding. For example, -0.04 with one decimal gives "0.0"
    // for its absolute value, which equals zero, so "0.0" is returned. -0.06 gives "0.1", so the
    // signed "-0.1" is returned.
    const QString zero = localNumber(0.0, decimals);
    return localNumber(std::abs(value), decimals) == zero ? zero : localNumber(value, decimals);
}

// Whole degrees of a hue, 0..359.
QString wholeDegrees(double hue)
{
    // Rounding can reach 360. The modulo folds it back, so 359.6 shows as 0.
    return QString::number(std::lround(hue) % 360);
}

QString percent(double fraction)
{
    // For example, 0.456 shows as 46.
    return QString::number(std::lround(100 * fraction));
}

QString contrastNumber(double ratio)
{
    // Rounds to hundredths, unless that would lift a ratio that is below a threshold up to it. In
    // that case it truncates instead, so the shown figure never reaches a threshold the ratio
    // misses. For example, with a threshold of 4.5, 4.497 would round to 4.50, so it shows as
    // 4.49.
    double shown = std::round(ratio * 100) / 100;
    for (double threshold : {color::LargeTextContrast, color::AAContrast, color::AAAContrast}) {
        if (ratio < threshold && shown >= threshold)
            shown = std::floor(ratio * 100) / 100;
    }
    return localNumber(shown, 2);
}

QString likenessText(Likeness likeness)
{
    // Distinct gives an empty string, which pairLines reads as "no likeness to mention".
    switch (likeness) {
    case Likeness::Indistinguishable:
        return QCoreApplication::translate("tintara::Check", "indistinguishable");
    case Likeness::NearlyIndistinguishable:
        return QCoreApplication::translate("tintara::Check", "nearly indistinguishable");
    case Likeness::Distinct:
        break;
    }
    return {};
}

// A dichromacy's name inside a sentence, where English writes it in lower case.
QString inSentence(color::Vision vision)
{
    // Names that are not listed fall back to color::visionName.
    switch (vision) {
    case color::Vision::Protanopia:
        return QCoreApplication::translate("tintara::Check", "protanopia");
    case color::Vision::Deuteranopia:
        return QCoreApplication::translate("tintara::Check", "deuteranopia");
    case color::Vision::Tritanopia:
        return QCoreApplication::translate("tintara::Check", "tritanopia");
    case color::Vision::Normal:
        return QCoreApplication::translate("tintara::Check", "normal vision");
    default:
        break;
    }
    return color::visionName(vision);
}

// The labels are in Top, Left, Right order, as harmonyText receives them.
QStringList roleLabels()
{
    return {roleName(Role::Top), roleName(Role::Left), roleName(Role::Right)};
}

QString colorHeading(const ColorFigures &color)
{
    return QCoreApplication::translate("tintara::Check", "%1: #%2")
        .arg(roleName(color.role), color.rgb.hex());
}

QString reportTitle(const SchemeCheck &check)
{
    // A scheme with no name gets the generic title.
    if (check.name.isEmpty())
        return QCoreApplication::translate("tintara::Check", "Check of the scheme");
    return QCoreApplication::translate("tintara::Check", "Check of the scheme \"%1\"")
        .arg(check.name);
}

QString lineText(const CheckLine &line)
{
    // The note, when there is one, follows the value in parentheses.
    if (line.note.isEmpty())
        return QCoreApplication::translate("tintara::Check", "%1: %2").arg(line.label, line.value);
    return QCoreApplication::translate("tintara::Check", "%1: %2 (%3)")
        .arg(line.label, line.value, line.note);
}

// A table cell or heading: the characters that would start emphasis, code, a link, an HTML tag
// or a new cell are escaped, and a line break, which would end the row, becomes a space.
QString markdownEscaped(QString text)
{
    // Line breaks become spaces before escaping. Then each listed character, including the
    // backslash itself, gets a preceding backslash. For example, "a|b" becomes "a\|b" and does not
    // split the cell.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : std::as_const(text)) {
        if (QStringView(u"\\`*_[]<>|~").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString markdownCell(const CheckLine &line)
{
    // A note follows its value after a comma, since a table cell has no room for a second column.
    if (line.note.isEmpty())
        return markdownEscaped(line.value);
    return markdownEscaped(
        QCoreApplication::translate("tintara::Check", "%1, %2").arg(line.value, line.note));
}

QString markdownRow(const QStringList &cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}

// The first column holds the rows' titles and has no heading.
template <typename Lines>
QString markdownTable(const std::vector<QString> &rowTitles, const std::vector<Lines> &rows)
{
    // The header is built from the first row's labels. This assumes rows is not empty, that every
    // row has the same labels in the same order, and that rowTitles has one title per row. Each
    // column gets a "---" in the rule row.
    QStringList header {QString()};
    QStringList rule {QStringLiteral("---")};
    for (const CheckLine &line : rows.front()) {
        header << markdownEscaped(line.label);
        rule << QStringLiteral("---");
    }
    QString table = markdownRow(header) + markdownRow(rule);
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList cells {markdownEscaped(rowTitles[r])};
        for (const CheckLine &line : rows[r])
            cells << markdownCell(line);
        table += markdownRow(cells);
    }
    return table;
}

// A ratio of WCAG's as a rule says it: "4.5:1".
QString thresholdText(double ratio)
{
    // A whole ratio shows no decimals and any other shows one. For example, 7 gives "7:1" and 4.5
    // gives "4.5:1".
    return QCoreApplication::translate("tintara::Check", "%1:1")
        .arg(localNumber(ratio, ratio == std::floor(ratio) ? 0 : 1));
}

QString levelWord(ContrastLevel level)
{
    // None, and any level not listed, falls through to "not for text".
    switch (level) {
    case ContrastLevel::AAA:
        return QCoreApplication::translate("tintara::Check", "AAA");
    case ContrastLevel::AA:
        return QCoreApplication::translate("tintara::Check", "AA");
    case ContrastLevel::Large:
        return QCoreApplication::translate("tintara::Check", "large text only");
    case ContrastLevel::None:
        break;
    }
    return QCoreApplication::translate("tintara::Check", "not for text");
}

CheckLine verdictLine(const QString &rule, const QString &verdict)
{
    // The note stays empty. The last field joins the rule and the verdict into one sentence.
    return {rule, verdict, {},
        QCoreApplication::translate("tintara::Check", "%1: %2").arg(rule, verdict)};
}

// "stand apart: Top and Left; too close: Left and Right (12.3)": the pairs that meet a rule,
// then those that do not, each group left out when empty.
QString grouped(
    const QString &meet, const QStringList &met, const QString &miss, const QStringList &missed)
{
    // Each of meet and miss carries a %1 that takes its joined pairs. An empty group is left out,
    // so with both empty the result is an empty string.
    QStringList groups;
    if (!met.isEmpty())
        groups << meet.arg(met.join(QStringLiteral(", ")));
    if (!missed.isEmpty())
        groups << miss.arg(missed.join(QStringLiteral(", ")));
    return groups.join(QStringLiteral("; "));
}

CheckLine textVerdict(const SchemeCheck &check, const SchemeVerdicts &verdicts)
{
    const QString rule
        = QCoreApplication::translate(
            "tintara::Check", "As text on each other (WCAG contrast: AA %1, AAA %2, large text %3)")
              .arg(thresholdText(color::AAContrast), thresholdText(color::AAAContrast),
                  thresholdText(color::LargeTextContrast));
    QStringList pairs;
    // verdicts.text is indexed by the same p as check.pairs, so each pair gets its own level.
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        pairs << QCoreApplication::translate("tintara::Check", "%1 %2")
                     .arg(pairTitle(check.pairs[p]), levelWord(verdicts.text[p]));
    }
    return verdictLine(rule, pairs.join(QStringLiteral(", ")));
}

CheckLine surfaceVerdict(const SchemeCheck &check, const SchemeVerdicts &verdicts)
{
    const QString rule
        = QCoreApplication::translate("tintara::Check", "As adjacent surfaces (LRV difference %1)")
              .arg(localNumber(SeparatingLrvDifference, 0));
    QStringList apart, close;
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        const PairFigures &pair = check.pairs[p];
        // A pair that is too close also shows its LRV difference to one decimal.
        if (verdicts.surfaces[p])
            apart << pairTitle(pair);
        else
            close << QCoreApplication::translate("tintara::Check", "%1 (%2)")
                         .arg(pairTitle(pair), fixed(pair.lrvDifference, 1));
    }
    return verdictLine(rule,
        grouped(QCoreApplication::translate("tintara::Check", "stand apart: %1"), apart,
            QCoreApplication::translate("tintara::Check", "too close: %1"), close));
}

CheckLine colorBlindVerdict(const SchemeCheck &check, const SchemeVerdicts &verdicts)
{
    QStringList visions;
    for (color::Vision vision : Dichromacies)
        visions << inSentence(vision);
    const QString rule
        = QCoreApplication::translate("tintara::Check", "For color-blind eyes (ΔE00 ≥ %1 under %2)")
              .arg(localNumber(ColorBlindSafeDeltaE, 0), color::listedNames(visions));
    QStringList confused;
    // Only pairs that fail are listed. Each one names the vision under which it is least distinct
    // and its ΔE there. When no pair fails, the verdict is "distinct".
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        if (verdicts.colorBlind[p])
            continue;
        const LeastDifference least = leastDifference(check.pairs[p]);
        confused << QCoreApplication::translate("tintara::Check", "%1 (%2 %3)")
                        .arg(pairTitle(check.pairs[p]), inSentence(least.vision),
                            fixed(least.deltaE, 1));
    }
    return verdictLine(rule,
        confused.isEmpty() ? QCoreApplication::translate("tintara::Check", "distinct")
                           : QCoreApplication::translate("tintara::Check", "not distinct: %1")
                                 .arg(confused.join(QStringLiteral(", "))));
}

CheckLine harmonyVerdict(const SchemeCheck &check, const SchemeVerdicts &verdicts)
{
    const QString rule = QCoreApplication::translate("tintara::Check", "Harmony (within %1°)")
                             .arg(localNumber(HarmonyTolerance, 0));
    // Every wheel sets the same near-neutral colors aside.
    if (check.harmonies.front().hues < 2) {
        return verdictLine(rule,
            QCoreApplication::translate(
                "tintara::Check", "fewer than two colors have a hue: no harmony to judge"));
    }
    QStringList wheels;
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        // A wheel that fits no harmony is shown as "none".
        const std::optional<color::Harmony> harmony = verdicts.harmonies[w];
        wheels << QCoreApplication::translate("tintara::Check", "%1 %2")
                      .arg(color::wheelName(color::Wheels[w]),
                          harmony ? color::harmonyName(*harmony)
                                  : QCoreApplication::translate("tintara::Check", "none"));
    }
    return verdictLine(rule, wheels.join(QStringLiteral(", ")));
}

} // namespace

// The bounds are strict. For example, 0.8 is indistinguishable, 1.0 is nearly indistinguishable,
// and 2.5 is distinct.
Likeness likeness(double deltaE)
{
    if (deltaE < 1)
        return Likeness::Indistinguishable;
    if (deltaE < 2.5)
        return Likeness::NearlyIndistinguishable;
    return Likeness::Distinct;
}

SchemeCheck checkScheme(const Scheme &scheme, const MeasuredLrvs &measured)
{
    SchemeCheck check;
    check.name = scheme.name;
    for (Role role : Roles) {
        const color::Rgb rgb = scheme.color(role);
        ColorFigures &figures = check.colors[indexOf(role)];
        // Each colour starts with its estimated LRV. Members not listed here take their defaults,
        // so the source of an estimate stays empty.
        figures = {role, rgb, color::toHsv(rgb), color::toOklch(rgb), color::toLab(rgb),
            color::lrvEstimate(rgb)};
        // A measured LRV is used only when measured is set and returns a value for this colour. It
        // replaces the estimate and records its source, whose emptiness later marks an estimate.
        if (measured) {
            if (const std::optional<MeasuredLrv> lrv = measured(rgb)) {
                figures.lrv = lrv->lrv;
                figures.lrvSource = lrv->source;
            }
        }
    }

    // Each dichromacy's simulation of each colour is converted to Lab once and shared by all three
    // pairs. The lookup by indexOf(role) below relies on scheme.colors being in role order.
    std::array<std::array<color::Lab, 3>, 3> simulatedLab {};
    for (size_t v = 0; v < Dichromacies.size(); ++v) {
        for (int c = 0; c < 3; ++c)
            simulatedLab[v][c] = color::toLab(color::simulate(scheme.colors[c], Dichromacies[v]));
    }

    for (size_t p = 0; p < Pairs.size(); ++p) {
        const ColorFigures &a = check.colors[indexOf(Pairs[p][0])];
        const ColorFigures &b = check.colors[indexOf(Pairs[p][1])];
        PairFigures &pair = check.pairs[p];
        pair.first = a.role;
        pair.second = b.role;
        pair.contrast = color::contrastRatio(a.rgb, b.rgb);
        pair.verdict = color::contrastVerdict(pair.contrast);
        pair.deltaLightness = std::abs(a.lab.l - b.lab.l);
        pair.lrvDifference = std::abs(a.lrv - b.lrv);
        pair.lrvGuidance = color::lrvGuidance(pair.lrvDifference);
        pair.deltaE = color::deltaE2000(a.lab, b.lab);
        pair.likeness = likeness(pair.deltaE);
        for (size_t v = 0; v < Dichromacies.size(); ++v) {
            pair.deltaEFor[v] = color::deltaE2000(
                simulatedLab[v][indexOf(a.role)], simulatedLab[v][indexOf(b.role)]);
            // A pair is listed as confused under a vision only if it is distinct in normal vision
            // and falls below the confused threshold under that vision. Pairs already alike to
            // everyone are not blamed on a dichromacy.
            if (pair.deltaE >= DistinctDeltaE && pair.deltaEFor[v] < ConfusedDeltaE)
                pair.confusedUnder.push_back(Dichromacies[v]);
        }
    }

    // One harmony fit per wheel, in the order of color::Wheels. harmonyLines and harmonyVerdict
    // index them the same way.
    for (size_t w = 0; w < color::Wheels.size(); ++w)
        check.harmonies[w] = color::fitHarmony(scheme.colors, color::Wheels[w]);
    return check;
}

QString contrastText(double ratio)
{
    // For example, a ratio just under 4.5 shows as "4.49:1" rather than "4.50:1", through
    // contrastNumber.
    return QCoreApplication::translate("tintara::Check", "%1:1").arg(contrastNumber(ratio));
}

QString pairTitle(const PairFigures &pair)
{
    return QCoreApplication::translate("tintara::Check", "%1 and %2")
        .arg(roleName(pair.first), roleName(pair.second));
}

SummaryLines summaryLines(const SchemeCheck &check)
{
    const SchemeVerdicts verdicts = schemeVerdicts(check);
    // The verdicts are computed once and shared by all four lines. The result has exactly four
    // lines, in this order.
    return linesOf(textVerdict(check, verdicts), surfaceVerdict(check, verdicts),
        colorBlindVerdict(check, verdicts), harmonyVerdict(check, verdicts));
}

QString lrvEstimateNote()
{
    return QCoreApplication::translate("tintara::Check",
        "estimated from the screen color; a paint maker's measured LRV is the real figure");
}

ColorLines colorLines(const ColorFigures &color)
{
    const QString role = roleName(color.role);

    // The value carries the "#" for display. The sentence gives the hex without it.
    CheckLine hex {QCoreApplication::translate("tintara::Check", "Hex"),
        QStringLiteral("#") + color.rgb.hex(), {},
        QCoreApplication::translate("tintara::Check", "%1: hex %2").arg(role, color.rgb.hex())};

    const color::ColorName nearest = color::nearestName(color.rgb);
    CheckLine name {QCoreApplication::translate("tintara::Check", "Name"),
        color::colorNameText(nearest), {},
        QCoreApplication::translate("tintara::Check", "%1: nearest name %2")
            .arg(role, color::colorNameSentence(nearest))};

    CheckLine hsv;
    const QString saturation = percent(color.hsv.saturation);
    const QString value = percent(color.hsv.value);
    // A colour without an HSV hue is described with "no hue" in place of degrees.
    if (color.hsv.hue) {
        const QString hue = wholeDegrees(*color.hsv.hue);
        hsv = {QCoreApplication::translate("tintara::Check", "HSV"),
            QCoreApplication::translate("tintara::Check", "%1°, %2 %, %3 %")
                .arg(hue, saturation, value),
            {},
            QCoreApplication::translate("tintara::Check",
                "%1 in HSV: hue %2 degrees, saturation %3 percent, value %4 percent")
                .arg(role, hue, saturation, value)};
    } else {
        hsv = {QCoreApplication::translate("tintara::Check", "HSV"),
            QCoreApplication::translate("tintara::Check", "no hue, %1 %, %2 %")
                .arg(saturation, value),
            {},
            QCoreApplication::translate(
                "tintara::Check", "%1 in HSV: no hue, saturation %2 percent, value %3 percent")
                .arg(role, saturation, value)};
    }

    CheckLine oklch;
    const QString lightness = fixed(color.oklch.l, 2);
    const QString chroma = fixed(color.oklch.c, 2);
    // A chroma that shows as 0.00 has no hue worth a number; CSS writes "none" there.
    if (std::lround(color.oklch.c * 100) == 0) {
        oklch = {QCoreApplication::translate("tintara::Check", "Oklch"),
            QStringLiteral("oklch(%1 %2 none)").arg(lightness, chroma), {},
            QCoreApplication::translate(
                "tintara::Check", "%1 in Oklch: lightness %2, chroma %3, no hue")
                .arg(role, lightness, chroma)};
    } else {
        const QString hue = wholeDegrees(color.oklch.h);
        oklch = {QCoreApplication::translate("tintara::Check", "Oklch"),
            QStringLiteral("oklch(%1 %2 %3°)").arg(lightness, chroma, hue), {},
            QCoreApplication::translate(
                "tintara::Check", "%1 in Oklch: lightness %2, chroma %3, hue %4 degrees")
                .arg(role, lightness, chroma, hue)};
    }

    const QString l = fixed(color.lab.l, 1);
    const QString a = fixed(color.lab.a, 1);
    const QString b = fixed(color.lab.b, 1);
    CheckLine lab {QCoreApplication::translate("tintara::Check", "CIELAB"),
        QCoreApplication::translate("tintara::Check", "L* %1, a* %2, b* %3").arg(l, a, b), {},
        QCoreApplication::translate(
            "tintara::Check", "%1 in CIELAB: L star %2, a star %3, b star %4")
            .arg(role, l, a, b)};

    const QString lrv = fixed(color.lrv, 1);
    // An estimate says what it is in a note shown once; a measured LRV names its deck here.
    CheckLine lrvLine = color.lrvSource.isEmpty()
        ? CheckLine {QCoreApplication::translate("tintara::Check", "LRV (estimate)"), lrv, {},
            QCoreApplication::translate(
                "tintara::Check", "%1: estimated light reflectance value %2, from the screen color")
                .arg(role, lrv)}
        : CheckLine {QCoreApplication::translate("tintara::Check", "LRV (measured)"),
            QCoreApplication::translate("tintara::Check", "%1 measured (%2)")
                .arg(lrv, color.lrvSource),
            {},
            QCoreApplication::translate(
                "tintara::Check", "%1: light reflectance value %2, measured by the maker (%3)")
                .arg(role, lrv, color.lrvSource)};
    // Six lines, in this order. This is also the column order of the Markdown colour table.
    return linesOf(hex, name, hsv, oklch, lab, lrvLine);
}

PairLines pairLines(const PairFigures &pair)
{
    const QString title = pairTitle(pair);

    // The bare number goes into the sentence, and contrastText's "n:1" form into the value.
    const QString ratio = contrastNumber(pair.contrast);
    const QString verdict = color::contrastVerdictText(pair.verdict);
    // A verdict for text on each other: walls side by side are judged by their LRV difference.
    CheckLine contrast {QCoreApplication::translate("tintara::Check", "Text contrast"),
        contrastText(pair.contrast), verdict,
        QCoreApplication::translate("tintara::Check", "Text contrast of %1: %2 to 1, %3")
            .arg(title, ratio, verdict)};

    const QString deltaL = fixed(pair.deltaLightness, 1);
    CheckLine lightness {QCoreApplication::translate("tintara::Check", "ΔL*"), deltaL, {},
        QCoreApplication::translate("tintara::Check", "Lightness difference of %1: %2")
            .arg(title, deltaL)};

    const QString lrv = fixed(pair.lrvDifference, 1);
    const QString guidance = color::lrvGuidanceText(pair.lrvGuidance);
    CheckLine lrvDifference {QCoreApplication::translate("tintara::Check", "LRV difference"), lrv,
        guidance,
        QCoreApplication::translate("tintara::Check", "LRV difference of %1: %2, %3")
            .arg(title, lrv, guidance)};

    const QString deltaE = fixed(pair.deltaE, 1);
    const QString alike = likenessText(pair.likeness);
    // The likeness goes into the note and the sentence only when it is not distinct, which is when
    // likenessText returns non-empty text.
    CheckLine difference {QCoreApplication::translate("tintara::Check", "ΔE00"), deltaE, alike,
        alike.isEmpty()
            ? QCoreApplication::translate("tintara::Check", "Color difference of %1: %2")
                  .arg(title, deltaE)
            : QCoreApplication::translate("tintara::Check", "Color difference of %1: %2, %3")
                  .arg(title, deltaE, alike)};

    QStringList under;
    // Every dichromacy's ΔE is listed. Only those in confusedUnder produce the warning.
    for (size_t v = 0; v < Dichromacies.size(); ++v) {
        under << QCoreApplication::translate("tintara::Check", "%1 %2")
                     .arg(inSentence(Dichromacies[v]), fixed(pair.deltaEFor[v], 1));
    }
    QStringList confused;
    for (color::Vision vision : pair.confusedUnder)
        confused << inSentence(vision);
    const QString values = under.join(QStringLiteral(", "));
    const QString warning = confused.isEmpty()
        ? QString()
        : QCoreApplication::translate("tintara::Check", "hard to tell apart with %1")
              .arg(color::listedNames(confused));
    CheckLine vision {QCoreApplication::translate("tintara::Check", "ΔE00 in color vision"), values,
        warning,
        warning.isEmpty()
            ? QCoreApplication::translate("tintara::Check", "Color difference of %1 with %2")
                  .arg(title, values)
            : QCoreApplication::translate("tintara::Check", "Color difference of %1 with %2; %3")
                  .arg(title, values, warning)};
    // Five lines, in this order. These are the columns of the Markdown pair table.
    return linesOf(contrast, lightness, lrvDifference, difference, vision);
}

HarmonyLines harmonyLines(const SchemeCheck &check)
{
    HarmonyLines lines;
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        const QString wheel = color::wheelName(color::Wheels[w]);
        // The roles are named by roleLabels when the harmony text lists which colours fit.
        const QString words = color::harmonyText(check.harmonies[w], roleLabels());
        lines[w] = {wheel, words, {},
            QCoreApplication::translate("tintara::Check", "Harmony, %1: %2").arg(wheel, words)};
    }
    return lines;
}

QString plainTextReport(const SchemeCheck &check, const ReportExtras &extras)
{
    // Each section is a blank line, its title, then each line indented by two spaces.
    const auto section = [](const QString &title, const QStringList &lines) {
        QString text = QLatin1Char('\n') + title + QLatin1Char('\n');
        for (const QString &line : lines)
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        return text;
    };
    QString text = reportTitle(check) + QLatin1Char('\n');
    QStringList summary;
    for (const CheckLine &line : summaryLines(check))
        summary << lineText(line);
    text += section(QCoreApplication::translate("tintara::Check", "Summary"), summary);
    // The optional photo section comes straight after the summary.
    if (extras.photo)
        text += section(extras.photo->title, extras.photo->lines);

    text += QLatin1Char('\n') + QCoreApplication::translate("tintara::Check", "Colors")
        + QLatin1Char('\n');
    for (const ColorFigures &color : check.colors) {
        text += colorHeading(color) + QLatin1Char('\n');
        for (const CheckLine &line : colorLines(color))
            text += QStringLiteral("  ") + lineText(line) + QLatin1Char('\n');
    }
    // The estimate note is written once, after all the colours. It is marked with "*".
    text += QStringLiteral("  * ") + lrvEstimateNote() + QLatin1Char('\n');
    // The optional paints section follows the colours.
    if (extras.paints)
        text += section(extras.paints->title, extras.paints->lines);
    text += QLatin1Char('\n') + QCoreApplication::translate("tintara::Check", "Pairs")
        + QLatin1Char('\n');
    for (const PairFigures &pair : check.pairs) {
        text += pairTitle(pair) + QLatin1Char('\n');
        for (const CheckLine &line : pairLines(pair))
            text += QStringLiteral("  ") + lineText(line) + QLatin1Char('\n');
    }
    QStringList harmony;
    for (const CheckLine &line : harmonyLines(check))
        harmony << lineText(line);
    // Caller-supplied harmony lines follow the per-wheel lines in the same section.
    text += section(
        QCoreApplication::translate("tintara::Check", "Harmony"), harmony + extras.harmony);
    return text;
}

QString markdownReport(const SchemeCheck &check, const ReportExtras &extras)
{
    // A section whose lines are escaped bullets under an escaped second-level heading.
    const auto list = [](const QString &title, const QStringList &lines) {
        QString text = QStringLiteral("\n## ") + markdownEscaped(title) + QStringLiteral("\n\n");
        for (const QString &line : lines)
            text += QStringLiteral("- ") + markdownEscaped(line) + QLatin1Char('\n');
        return text;
    };
    // The label is bold with its colon, followed by the value. The note and sentence are left out.
    const auto item = [](const CheckLine &line) {
        return QStringLiteral("- **") + markdownEscaped(line.label) + QStringLiteral(":** ")
            + markdownEscaped(line.value) + QLatin1Char('\n');
    };
    QString text = QStringLiteral("# ") + markdownEscaped(reportTitle(check)) + QLatin1Char('\n');

    text += QStringLiteral("\n## ") + QCoreApplication::translate("tintara::Check", "Summary")
        + QStringLiteral("\n\n");
    for (const CheckLine &line : summaryLines(check))
        text += item(line);
    if (extras.photo)
        text += list(extras.photo->title, extras.photo->lines);

    text += QStringLiteral("\n## ") + QCoreApplication::translate("tintara::Check", "Colors")
        + QStringLiteral("\n\n");
    // titles is reused for the pair table after clear.
    std::vector<QString> titles;
    std::vector<ColorLines> colorRows;
    for (const ColorFigures &color : check.colors) {
        titles.push_back(roleName(color.role));
        colorRows.push_back(colorLines(color));
    }
    // The colour lines become a table with one row per role, under the labels of the first
    // colour's lines.
    text += markdownTable(titles, colorRows);
    // The estimate note is written once, in italics, below the table.
    text += QStringLiteral("\n*") + markdownEscaped(lrvEstimateNote()) + QStringLiteral("*\n");
    if (extras.paints)
        text += list(extras.paints->title, extras.paints->lines);

    text += QStringLiteral("\n## ") + QCoreApplication::translate("tintara::Check", "Pairs")
        + QStringLiteral("\n\n");
    titles.clear();
    std::vector<PairLines> pairRows;
    for (const PairFigures &pair : check.pairs) {
        titles.push_back(pairTitle(pair));
        pairRows.push_back(pairLines(pair));
    }
    text += markdownTable(titles, pairRows);

    text += QStringLiteral("\n## ") + QCoreApplication::translate("tintara::Check", "Harmony")
        + QStringLiteral("\n\n");
    for (const CheckLine &line : harmonyLines(check))
        text += item(line);
    // Caller-supplied harmony lines become plain escaped bullets after the per-wheel items.
    for (const QString &line : extras.harmony)
        text += QStringLiteral("- ") + markdownEscaped(line) + QLatin1Char('\n');
    return text;
}

} // namespace tintara
