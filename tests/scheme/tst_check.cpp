// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/check.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace tintara;
using color::ContrastVerdict;
using color::LrvGuidance;
using color::Rgb;
using color::Vision;

// Tests the scheme check end to end: the figures checkScheme computes for each color, each pair
// and each harmony wheel, the words that pairLines, colorLines, harmonyLines and summaryLines make
// of them, and the plain-text and Markdown reports built from those lines. Fixtures are three hex
// colors for Top, Left and Right, made into a Scheme by scheme(). Most tests compare a computed
// figure with a tolerance or with the color library function it should come from. The metatype
// declarations let the verdict, guidance, likeness and vision-list types serve as QTest data
// columns. Two tests change process-wide state, the default locale and an installed translator,
// and put it back.
Q_DECLARE_METATYPE(ContrastVerdict)
Q_DECLARE_METATYPE(LrvGuidance)
Q_DECLARE_METATYPE(Likeness)
Q_DECLARE_METATYPE(std::vector<Vision>)

namespace {

// "D9D0C1 2F5D8A C8553D": Top, Left, Right.
Scheme scheme(const QString &hexes, const QString &name = {})
{
    // Needs at least three space-separated hexes that Rgb::fromHex accepts; words past the third
    // are ignored.
    Scheme s;
    s.name = name;
    const QStringList list = hexes.split(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i)
        s.colors[i] = *Rgb::fromHex(list[i]);
    return s;
}

// Translates every text into itself in brackets, so a text that did not pass through the
// translator stands out.
class BracketingTranslator : public QTranslator
{
public:
    // Ignores context and plural count and answers every source text in brackets, so a text that
    // went through translation starts with [ and ends with ], and one built outside it does not.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    // Reports itself as holding texts, as a translator with a file loaded would.
    bool isEmpty() const override { return false; }
};

// Renders each line as "label: value"; notes and spoken texts are left out, so comparisons made
// with it say nothing about them.
template <size_t N> QStringList lineTexts(const std::array<CheckLine, N> &lines)
{
    QStringList texts;
    for (const CheckLine &line : lines)
        texts << line.label + QStringLiteral(": ") + line.value;
    return texts;
}

} // namespace

// The check of a scheme: its figures against the published values, its warnings, and its words
// in the pane, the reports and for screen readers.
class tst_Check : public QObject
{
    Q_OBJECT
private slots:
    void pairs_data();
    void pairs();
    void contrastTextNeverShowsAMissedThreshold_data();
    void contrastTextNeverShowsAMissedThreshold();
    void likeness_data();
    void likeness();
    void confusionUnderDichromacy_data();
    void confusionUnderDichromacy();
    void colorFigures_data();
    void colorFigures();
    void harmonyOnEachWheel_data();
    void harmonyOnEachWheel();
    void summary_data();
    void summary();
    void summaryRulesInTheUsersLocale();
    void accessibleSentences();
    void plainTextReportHoldsEveryFigure();
    void markdownReportIsTwoTablesAndAList();
    void reportsCarryTheSummaryAndThePanesSections();
    void everyWordIsTranslatable();
};

// pair indexes check.pairs: 0 is Top and Left, 1 Top and Right, 2 Left and Right. LRV differences
// are given as the two colors' own LRVs subtracted, e.g. 63.71 - 10.27 = 53.44, which must show as
// 53.4.
void tst_Check::pairs_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<int>("pair");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("ratioText");
    QTest::addColumn<ContrastVerdict>("verdict");
    QTest::addColumn<QString>("verdictText");
    QTest::addColumn<double>("lrvDifference");
    QTest::addColumn<QString>("lrvText");
    QTest::addColumn<LrvGuidance>("guidance");
    // 4.5005 is just over the AA line, so it passes AA while showing as 4.50:1; the two 777777 and
    // 767676 rows sit either side of 4.5 by a few hundredths.
    QTest::newRow("D9D0C1 and 2F5D8A pass AA only unrounded")
        << "D9D0C1 2F5D8A C8553D" << 0 << 4.5005 << "4.50:1" << ContrastVerdict::PassesAA
        << "passes AA" << 63.71 - 10.27 << "53.4" << LrvGuidance::Distinguishable;
    // An LRV difference of 8.8 is under the 30 the summary names for adjacent surfaces, so the
    // pair is too close; the other rows, 53.4 and up, are distinguishable.
    QTest::newRow("2F5D8A and C8553D are too close")
        << "D9D0C1 2F5D8A C8553D" << 2 << 1.579 << "1.58:1" << ContrastVerdict::Fails
        << "too low for text" << 19.11 - 10.27 << "8.8" << LrvGuidance::TooClose;
    QTest::newRow("777777 on white shows 4.48:1 and fails AA")
        << "777777 FFFFFF 767676" << 0 << 4.478 << "4.48:1" << ContrastVerdict::LargeTextOnly
        << "large text only" << 100 - 18.45 << "81.6" << LrvGuidance::Distinguishable;
    QTest::newRow("767676 on white passes AA")
        << "777777 FFFFFF 767676" << 2 << 4.542 << "4.54:1" << ContrastVerdict::PassesAA
        << "passes AA" << 100 - 18.12 << "81.9" << LrvGuidance::Distinguishable;
    QTest::newRow("595959 on white passes AAA")
        << "FFFFFF 000000 595959" << 1 << 7.005 << "7.00:1" << ContrastVerdict::PassesAAA
        << "passes AAA" << 100 - 9.99 << "90.0" << LrvGuidance::Distinguishable;
    QTest::newRow("black and white, Left and Right")
        << "595959 FFFFFF 000000" << 2 << 21.0 << "21.00:1" << ContrastVerdict::PassesAAA
        << "passes AAA" << 100.0 << "100.0" << LrvGuidance::Distinguishable;
}

void tst_Check::pairs()
{
    QFETCH(QString, colors);
    QFETCH(int, pair);
    QFETCH(double, ratio);
    QFETCH(QString, ratioText);
    QFETCH(ContrastVerdict, verdict);
    QFETCH(QString, verdictText);
    QFETCH(double, lrvDifference);
    QFETCH(QString, lrvText);
    QFETCH(LrvGuidance, guidance);
    const SchemeCheck check = checkScheme(scheme(colors));
    const PairFigures &figures = check.pairs[pair];
    // Picks the expected roles by pair index from a table of the three pairs.
    const std::array<Role, 2> roles = std::array {
        std::array {Role::Top, Role::Left},
        std::array {Role::Top, Role::Right},
        std::array {Role::Left, Role::Right},
    }[pair];
    QCOMPARE(figures.first, roles[0]);
    QCOMPARE(figures.second, roles[1]);
    // Contrast is allowed 0.0005 either way and the LRV difference 0.01, matching the precision
    // the fixture figures are given in.
    QVERIFY2(std::abs(figures.contrast - ratio) <= 0.0005,
        qPrintable(QString::number(figures.contrast, 'f', 6)));
    QCOMPARE(figures.verdict, verdict);
    QVERIFY2(std::abs(figures.lrvDifference - lrvDifference) <= 0.01,
        qPrintable(QString::number(figures.lrvDifference)));
    QCOMPARE(figures.lrvGuidance, guidance);

    // lines[0] is the text contrast line and lines[2] the LRV line; each holds the figure as its
    // value and the verdict or guidance words as its note.
    const PairLines lines = pairLines(figures);
    QCOMPARE(lines[0].label, QStringLiteral("Text contrast"));
    QCOMPARE(lines[0].value, ratioText);
    QCOMPARE(lines[0].note, verdictText);
    QCOMPARE(lines[2].label, QStringLiteral("LRV difference"));
    QCOMPARE(lines[2].value, lrvText);
    QCOMPARE(lines[2].note, color::lrvGuidanceText(guidance));
}

void tst_Check::contrastTextNeverShowsAMissedThreshold_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounds to nearest") << 4.478 << "4.48:1";
    QTest::newRow("rounds up away from a threshold") << 3.456 << "3.46:1";
    QTest::newRow("4.4995 is not shown as 4.50") << 4.4995 << "4.49:1";
    QTest::newRow("2.996 is not shown as 3.00") << 2.996 << "2.99:1";
    QTest::newRow("6.9951 is not shown as 7.00") << 6.9951 << "6.99:1";
    // At or over a threshold the text may show it: 4.5 and 4.5005 both read 4.50:1.
    QTest::newRow("4.5 itself") << 4.5 << "4.50:1";
    QTest::newRow("just over 4.5") << 4.5005 << "4.50:1";
    QTest::newRow("no contrast") << 1.0 << "1.00:1";
    QTest::newRow("the most there is") << 21.0 << "21.00:1";
}

void tst_Check::contrastTextNeverShowsAMissedThreshold()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(contrastText(ratio), text);
}

// low and high bound pair.deltaE for the row, so a fixture that drifts across a likeness threshold
// fails on its bound rather than only on the likeness.
void tst_Check::likeness_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<Likeness>("likeness");
    QTest::addColumn<QString>("note");
    // Top and Left of each scheme; the bounds show the fixture is where the row says.
    QTest::newRow("a step of gray") << "777777 767676 FFFFFF" << 0.0 << 1.0
                                    << Likeness::Indistinguishable << "indistinguishable";
    QTest::newRow("four steps of gray")
        << "808080 848484 FFFFFF" << 1.0 << 2.5 << Likeness::NearlyIndistinguishable
        << "nearly indistinguishable";
    QTest::newRow("gray and a darker gray")
        << "808080 595959 FFFFFF" << 2.5 << 100.0 << Likeness::Distinct << "";
}

void tst_Check::likeness()
{
    QFETCH(QString, colors);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(Likeness, likeness);
    QFETCH(QString, note);
    const PairFigures pair = checkScheme(scheme(colors)).pairs[0];
    QVERIFY2(pair.deltaE >= low && pair.deltaE < high, qPrintable(QString::number(pair.deltaE)));
    const Scheme s = scheme(colors);
    // The pair's ΔE00 must be exactly what deltaE2000 gives for the two colors in Lab.
    QCOMPARE(pair.deltaE, color::deltaE2000(color::toLab(s.colors[0]), color::toLab(s.colors[1])));
    QCOMPARE(pair.likeness, likeness);
    // pairLines(pair)[3] is the likeness line; its note is empty for distinct colors.
    QCOMPARE(pairLines(pair)[3].note, note);
    // The bounds themselves: under 1.0 is indistinguishable, 1.0 up to but not including 2.5
    // nearly so, and 2.5 on distinct, so 0.999 and 2.499 each fall on the lower side.
    QCOMPARE(tintara::likeness(0.999), Likeness::Indistinguishable);
    QCOMPARE(tintara::likeness(1.0), Likeness::NearlyIndistinguishable);
    QCOMPARE(tintara::likeness(2.499), Likeness::NearlyIndistinguishable);
    QCOMPARE(tintara::likeness(2.5), Likeness::Distinct);
}

// confused lists the dichromacies under which Top and Left run together, and warning is the note
// the pair's confusion line must then carry, empty when none.
void tst_Check::confusionUnderDichromacy_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<std::vector<Vision>>("confused");
    QTest::addColumn<QString>("warning");
    QTest::newRow("green and red under protanopia")
        << "006600 FF0000 FFFFFF" << std::vector {Vision::Protanopia}
        << "hard to tell apart with protanopia";
    QTest::newRow("green and tan under deuteranopia")
        << "00CC66 CC9966 FFFFFF" << std::vector {Vision::Deuteranopia}
        << "hard to tell apart with deuteranopia";
    QTest::newRow("green and violet under tritanopia")
        << "336633 6633CC FFFFFF" << std::vector {Vision::Tritanopia}
        << "hard to tell apart with tritanopia";
    QTest::newRow("blue and terracotta stay apart")
        << "2F5D8A C8553D FFFFFF" << std::vector<Vision> {} << "";
    // Close for everyone already: the difference warning says so, not this one.
    QTest::newRow("two close grays") << "777777 767676 FFFFFF" << std::vector<Vision> {} << "";
}

void tst_Check::confusionUnderDichromacy()
{
    QFETCH(QString, colors);
    QFETCH(std::vector<Vision>, confused);
    QFETCH(QString, warning);
    const Scheme s = scheme(colors);
    const PairFigures pair = checkScheme(s).pairs[0];
    // confusedUnder must match the list exactly, order included, since vectors compare element by
    // element.
    QVERIFY(pair.confusedUnder == confused);
    // For each dichromacy the stored ΔE00 must be the one recomputed from the simulated colors,
    // and a vision is named only where the colors stand apart for normal vision, at DistinctDeltaE
    // or more, yet fall under ConfusedDeltaE once simulated; so the two close grays are never
    // named, however close they look simulated.
    for (size_t v = 0; v < Dichromacies.size(); ++v) {
        const double simulated
            = color::deltaE2000(color::toLab(color::simulate(s.colors[0], Dichromacies[v])),
                color::toLab(color::simulate(s.colors[1], Dichromacies[v])));
        QCOMPARE(pair.deltaEFor[v], simulated);
        const bool named
            = std::find(confused.begin(), confused.end(), Dichromacies[v]) != confused.end();
        QCOMPARE(named, pair.deltaE >= DistinctDeltaE && simulated < ConfusedDeltaE);
    }
    // The confusion line carries the warning as its note, and its spoken form ends with the same
    // words.
    const CheckLine line = pairLines(pair)[4];
    QCOMPARE(line.note, warning);
    QVERIFY2(line.accessible.endsWith(warning), qPrintable(line.accessible));
}

// role indexes check.colors, 0 Top, 1 Left, 2 Right; lines is every color line as "label: value",
// in the order Hex, Name, HSV, Oklch, CIELAB, LRV.
void tst_Check::colorFigures_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("red") << "FF0000 FFFFFF 2F5D8A" << 0
                         << QStringList {"Hex: #FF0000", "Name: red (CSS), ΔE00 0.0",
                                "HSV: 0°, 100 %, 100 %", "Oklch: oklch(0.63 0.26 29°)",
                                "CIELAB: L* 53.2, a* 80.1, b* 67.2", "LRV (estimate): 21.3"};
    // a* and b* of white are a hair under zero; they show without a sign.
    QTest::newRow("white") << "FF0000 FFFFFF 2F5D8A" << 1
                           << QStringList {"Hex: #FFFFFF", "Name: white (CSS), ΔE00 0.0",
                                  "HSV: no hue, 0 %, 100 %", "Oklch: oklch(1.00 0.00 none)",
                                  "CIELAB: L* 100.0, a* 0.0, b* 0.0", "LRV (estimate): 100.0"};
    QTest::newRow("blue") << "FF0000 FFFFFF 0000FF" << 2
                          << QStringList {"Hex: #0000FF", "Name: blue (CSS), ΔE00 0.0",
                                 "HSV: 240°, 100 %, 100 %", "Oklch: oklch(0.45 0.31 264°)",
                                 "CIELAB: L* 32.3, a* 79.2, b* -107.9", "LRV (estimate): 7.2"};
    // The name is the nearest one from a named list, with its ΔE00 from this color: 1.1 here,
    // where the earlier rows match a name exactly at 0.0.
    QTest::newRow("deep blue") << "D9D0C1 2F5D8A C8553D" << 1
                               << QStringList {"Hex: #2F5D8A",
                                      "Name: light navy blue (xkcd), ΔE00 1.1",
                                      "HSV: 210°, 66 %, 54 %", "Oklch: oklch(0.47 0.09 250°)",
                                      "CIELAB: L* 38.3, a* -0.7, b* -29.6", "LRV (estimate): 10.3"};
}

void tst_Check::colorFigures()
{
    QFETCH(QString, colors);
    QFETCH(int, role);
    QFETCH(QStringList, lines);
    const ColorFigures figures = checkScheme(scheme(colors)).colors[role];
    QCOMPARE(figures.role, Roles[role]);
    QCOMPARE(lineTexts(colorLines(figures)), lines);
}

// One line per wheel, in the order of color::Wheels: color, artist's and perceptual. Within 15° a
// fit reads "name, N° off"; further off it reads "close to name (N° off)", as the 19° and 23° rows
// show; near-neutral colors are named as set aside.
void tst_Check::harmonyOnEachWheel_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("red, green, blue")
        << "FF0000 00FF00 0000FF"
        << QStringList {"Color wheel: exact triadic",
               "Artist's wheel: close to split-complementary (19° off)",
               "Perceptual wheel: exact triadic"};
    QTest::newRow("red, yellow, blue") << "FF0000 FFFF00 0000FF"
                                       << QStringList {"Color wheel: split-complementary, 15° off",
                                              "Artist's wheel: split-complementary, 15° off",
                                              "Perceptual wheel: split-complementary, 12° off"};
    QTest::newRow("sand set aside")
        << "D9D0C1 2F5D8A C8553D"
        << QStringList {
               "Color wheel: two colors: complementary, 10° off; Top set aside as near-neutral",
               "Artist's wheel: two colors: close to complementary (23° off); Top set aside as "
               "near-neutral",
               "Perceptual wheel: two colors: close to complementary (18° off); Top set aside as "
               "near-neutral"};
}

void tst_Check::harmonyOnEachWheel()
{
    QFETCH(QString, colors);
    QFETCH(QStringList, lines);
    const Scheme s = scheme(colors);
    const SchemeCheck check = checkScheme(s);
    // The check's error on each wheel must be exactly what fitHarmony gives for the same colors
    // and wheel.
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        const color::HarmonyFit fit = color::fitHarmony(s.colors, color::Wheels[w]);
        QCOMPARE(check.harmonies[w].error, fit.error);
    }
    QCOMPARE(lineTexts(harmonyLines(check)), lines);
}

// text, surfaces, colorBlind and harmony are the values of the four summary lines, in that order.
void tst_Check::summary_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("surfaces");
    QTest::addColumn<QString>("colorBlind");
    QTest::addColumn<QString>("harmony");
    // Walls and trim that stand apart but are no text on each other (2.85:1 and 1.58:1): a text
    // verdict, no failure.
    QTest::newRow("walls: apart as surfaces, not all for text")
        << "D9D0C1 2F5D8A C8553D"
        << "Top and Left AA, Top and Right not for text, Left and Right not for text"
        << "stand apart: Top and Left, Top and Right; too close: Left and Right (8.8)"
        << "distinct"
        << "Color wheel complementary, Artist's wheel none, Perceptual wheel none";
    // The pairs' LRV differences here are 81.6, 18.4 and 100; only 18.4 is under 30, so Top and
    // Right alone are too close.
    QTest::newRow("4.48 is large text only, 4.68 AA, black on white AAA")
        << "777777 FFFFFF 000000"
        << "Top and Left large text only, Top and Right AA, Left and "
           "Right AAA"
        << "stand apart: Top and Left, Left and Right; too close: Top and Right (18.4)"
        << "distinct"
        << "fewer than two colors have a hue: no harmony to judge";
    // LRV 21.3 and 9.5; red and green face each other on the artist's wheel alone.
    QTest::newRow("red and green confused under protanopia, one color twice")
        << "006600 FF0000 FF0000"
        << "Top and Left not for text, Top and Right not for text, Left and Right not for text"
        << "too close: Top and Left (11.8), Top and Right (11.8), Left and Right (0.0)"
        << "not distinct: Top and Left (protanopia 1.5), Top and Right (protanopia 1.5), Left "
           "and Right (normal vision 0.0)"
        << "Color wheel none, Artist's wheel complementary, Perceptual wheel none";
}

void tst_Check::summary()
{
    QFETCH(QString, colors);
    QFETCH(QString, text);
    QFETCH(QString, surfaces);
    QFETCH(QString, colorBlind);
    QFETCH(QString, harmony);
    // Each summary line condenses one kind of verdict over all three pairs.
    const SummaryLines lines = summaryLines(checkScheme(scheme(colors)));
    QCOMPARE(lines[0].value, text);
    QCOMPARE(lines[1].value, surfaces);
    QCOMPARE(lines[2].value, colorBlind);
    QCOMPARE(lines[3].value, harmony);
    // Each verdict under its rule, and read out with it.
    QCOMPARE(lines[0].label,
        QStringLiteral("As text on each other (WCAG contrast: AA 4.5:1, AAA 7:1, large text 3:1)"));
    QCOMPARE(lines[1].label, QStringLiteral("As adjacent surfaces (LRV difference 30)"));
    QCOMPARE(lines[2].label,
        QStringLiteral(
            "For color-blind eyes (ΔE00 ≥ 10 under protanopia, deuteranopia and tritanopia)"));
    QCOMPARE(lines[3].label, QStringLiteral("Harmony (within 15°)"));
    // Every summary line reads out as its label and value, and none carries a note.
    for (const CheckLine &line : lines) {
        QCOMPARE(line.accessible, line.label + QStringLiteral(": ") + line.value);
        QVERIFY(line.note.isEmpty());
        // A verdict is said as what it is: a pair is never just "failed".
        QVERIFY2(!line.value.contains(QStringLiteral("fail")), qPrintable(line.value));
    }
}

void tst_Check::summaryRulesInTheUsersLocale()
{
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const SummaryLines lines = summaryLines(checkScheme(scheme("777777 FFFFFF 000000")));
    // The default locale is put back before any check, so a failing check cannot leave German in
    // place for the tests after it.
    QLocale::setDefault(was);
    // Figures in both the label and the value follow the locale: 4.5 reads 4,5 and 18.4 reads
    // 18,4.
    QVERIFY2(lines[0].label.contains(QStringLiteral("4,5:1")), qPrintable(lines[0].label));
    QVERIFY2(lines[1].value.contains(QStringLiteral("(18,4)")), qPrintable(lines[1].value));
}

// With Top a mid gray and Left white, several figures take their no-hue and near-neutral wording,
// and spoken sentences spell ratios and units out in words, such as "4.48 to 1" and "degrees".
void tst_Check::accessibleSentences()
{
    const SchemeCheck check = checkScheme(scheme("777777 FFFFFF FF0000"));
    QCOMPARE(pairLines(check.pairs[0])[0].accessible,
        QStringLiteral("Text contrast of Top and Left: 4.48 to 1, large text only"));
    QCOMPARE(pairLines(check.pairs[0])[2].accessible,
        QStringLiteral(
            "LRV difference of Top and Left: 81.6, distinguishable as adjacent surfaces"));
    QCOMPARE(colorLines(check.colors[2])[3].accessible,
        QStringLiteral("Right in Oklch: lightness 0.63, chroma 0.26, hue 29 degrees"));
    QCOMPARE(colorLines(check.colors[0])[2].accessible,
        QStringLiteral("Top in HSV: no hue, saturation 0 percent, value 47 percent"));
    QCOMPARE(colorLines(check.colors[1])[1].accessible,
        QStringLiteral("Left: nearest name white, from the CSS list, color difference 0.0"));
    QCOMPARE(harmonyLines(check)[0].accessible,
        QStringLiteral("Harmony, Color wheel: only one color has a hue: no harmony to judge; Top "
                       "and Left set aside as near-neutral"));
    // Every figure has its sentence, and the sentence says which colors it is about.
    for (const ColorFigures &color : check.colors) {
        for (const CheckLine &line : colorLines(color))
            QVERIFY2(line.accessible.startsWith(roleName(color.role)), qPrintable(line.accessible));
    }
    for (const PairFigures &pair : check.pairs) {
        for (const CheckLine &line : pairLines(pair))
            QVERIFY2(line.accessible.contains(pairTitle(pair)), qPrintable(line.accessible));
    }
}

// Garden's green and red run together under protanopia, so its Top and Left pair carries the
// dichromacy line with its warning.
void tst_Check::plainTextReportHoldsEveryFigure()
{
    const SchemeCheck check = checkScheme(scheme("006600 FF0000 D9D0C1", QStringLiteral("Garden")));
    const QString report = plainTextReport(check);
    // Each figure must appear as a whole line, indented two spaces under its heading.
    const QStringList lines = report.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Check of the scheme \"Garden\""));
    QVERIFY(lines.contains(QStringLiteral("Top: #006600")));
    QVERIFY(lines.contains(QStringLiteral("Top and Left")));
    // The LRV estimate note stands as a starred line of its own.
    QVERIFY(lines.contains(QStringLiteral("  * ") + lrvEstimateNote()));
    QVERIFY(lines.contains(
        QStringLiteral("  ΔE00 in color vision: protanopia 1.5, deuteranopia 24.9, tritanopia 54.8 "
                       "(hard to tell apart with protanopia)")));
    for (const ColorFigures &color : check.colors) {
        for (const QString &text : lineTexts(colorLines(color)))
            QVERIFY2(lines.contains(QStringLiteral("  ") + text), qPrintable(text));
    }
    for (const PairFigures &pair : check.pairs) {
        for (const CheckLine &line : pairLines(pair)) {
            // Pair lines in the plain report add their note in parentheses when there is one.
            const QString text = line.label + QStringLiteral(": ") + line.value
                + (line.note.isEmpty() ? QString()
                                       : QStringLiteral(" (") + line.note + QLatin1Char(')'));
            QVERIFY2(lines.contains(QStringLiteral("  ") + text), qPrintable(text));
        }
    }
    for (const QString &text : lineTexts(harmonyLines(check)))
        QVERIFY2(lines.contains(QStringLiteral("  ") + text), qPrintable(text));
}

// The name holds a bar and asterisks, so the title must escape them and they cannot split a table
// cell.
void tst_Check::markdownReportIsTwoTablesAndAList()
{
    const SchemeCheck check
        = checkScheme(scheme("D9D0C1 2F5D8A C8553D", QStringLiteral("Sea | *sand*")));
    const QString report = markdownReport(check);
    const QStringList lines = report.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("# Check of the scheme \"Sea \\| \\*sand\\*\""));
    // A cell's own bars are escaped; the unescaped ones split the row.
    static const QRegularExpression cellBar(QStringLiteral("(?<!\\\\)\\|"));
    QStringList tableRows;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('|')))
            tableRows << line;
    }
    // Colors: header, rule, three colors; pairs: header, rule, three pairs.
    QCOMPARE(tableRows.size(), 10);
    // A title column and six figures of each color, five of each pair: eight bars on every row of
    // the colors, seven on every row of the pairs.
    for (int r = 0; r < tableRows.size(); ++r)
        QVERIFY2(tableRows[r].count(cellBar) == (r < 5 ? 8 : 7), qPrintable(tableRows[r]));
    // Row 0 is the colors header with an empty title cell; row 2, after the rule, is Top, its
    // CIELAB asterisks escaped.
    QCOMPARE(
        tableRows[0], QStringLiteral("|  | Hex | Name | HSV | Oklch | CIELAB | LRV (estimate) |"));
    QCOMPARE(tableRows[2],
        QStringLiteral("| Top | #D9D0C1 | Buff It (color-name-list), ΔE00 0.8 | 38°, 11 %, 85 % | "
                       "oklch(0.86 0.02 81°) | L\\* 83.8, a\\* 0.6, b\\* 8.6 | 63.7 |"));
    // Row 7 is the first pair, after the pairs header and rule; section keeps its first two cells,
    // the title and the contrast with its verdict.
    QCOMPARE(tableRows[7].section(QStringLiteral(" | "), 0, 1),
        QStringLiteral("| Top and Left | 4.50:1, passes AA"));
    QVERIFY(lines.contains(QStringLiteral(
        "- **Color wheel:** two colors: complementary, 10° off; Top set aside as near-neutral")));
}

// Extras add a Photo section, a Paints section and extra harmony lines; the test fixes where each
// lands in both reports.
void tst_Check::reportsCarryTheSummaryAndThePanesSections()
{
    const SchemeCheck check = checkScheme(scheme("D9D0C1 2F5D8A C8553D", QStringLiteral("Walls")));
    ReportExtras extras;
    extras.photo = ReportSection {QStringLiteral("Photo"),
        {QStringLiteral("Top covers 38 % of the photo"), QStringLiteral("Far *from* it")}};
    extras.paints = ReportSection {QStringLiteral("Paints"), {QStringLiteral("Top: Chalk")}};
    extras.harmony = {QStringLiteral("Automatic mode: Color wheel")};
    const SummaryLines summary = summaryLines(check);

    // Plain text: the summary right under the title, then each section where the pane has it.
    const QStringList plain = plainTextReport(check, extras).split(u'\n');
    // The first eight lines are the title, a blank, the Summary heading, the four summary
    // sentences indented, and a blank.
    QCOMPARE(plain.mid(0, 8),
        QStringList({QStringLiteral("Check of the scheme \"Walls\""), QString(),
            QStringLiteral("Summary"), QStringLiteral("  ") + summary[0].accessible,
            QStringLiteral("  ") + summary[1].accessible,
            QStringLiteral("  ") + summary[2].accessible,
            QStringLiteral("  ") + summary[3].accessible, QString()}));
    // Gives the index of the first line equal to the text, or -1 when there is none.
    const auto after
        = [&plain](const char *line) { return plain.indexOf(QString::fromUtf8(line)); };
    // Photo comes straight after the summary, at index 8, with its first line under it.
    QVERIFY(after("Photo") == 8 && after("  Top covers 38 % of the photo") == 9);
    QVERIFY(after("Colors") < after("Paints") && after("Paints") < after("Pairs"));
    QCOMPARE(plain[after("Paints") + 1], QStringLiteral("  Top: Chalk"));
    // Harmony's heading is followed by its three wheel lines, so the first extra line sits four
    // below it.
    QCOMPARE(plain[after("Harmony") + 4], QStringLiteral("  Automatic mode: Color wheel"));
    // Without extras, no empty section.
    const QString bare = plainTextReport(check);
    QVERIFY(!bare.contains(QStringLiteral("Photo")) && !bare.contains(QStringLiteral("Paints")));

    // Markdown: the summary and the sections as lists, escaped.
    const QStringList markdown = markdownReport(check, extras).split(u'\n');
    // In Markdown each summary line is a list item with its label in bold before a colon; the
    // color-blind value is written out as distinct for this scheme.
    QCOMPARE(markdown.mid(0, 8),
        QStringList({QStringLiteral("# Check of the scheme \"Walls\""), QString(),
            QStringLiteral("## Summary"), QString(),
            QStringLiteral("- **As text on each other (WCAG contrast: AA 4.5:1, AAA 7:1, large "
                           "text 3:1):** ")
                + summary[0].value,
            QStringLiteral("- **As adjacent surfaces (LRV difference 30):** ") + summary[1].value,
            QStringLiteral("- **For color-blind eyes (ΔE00 ≥ 10 under protanopia, deuteranopia "
                           "and tritanopia):** distinct"),
            QStringLiteral("- **Harmony (within 15°):** ") + summary[3].value}));
    QVERIFY(markdown.contains(QStringLiteral("## Photo")));
    // Section lines are escaped like the name, so *from* keeps its asterisks as text.
    QVERIFY(markdown.contains(QStringLiteral("- Far \\*from\\* it")));
    QVERIFY(markdown.indexOf(QStringLiteral("## Paints"))
        > markdown.indexOf(QStringLiteral("## Colors")));
    QVERIFY(markdown.indexOf(QStringLiteral("## Paints"))
        < markdown.indexOf(QStringLiteral("## Pairs")));
    // The report ends with a line break, so the split leaves an empty last entry, and the harmony
    // extra is the last line before it.
    QCOMPARE(markdown.last(), QString());
    QCOMPARE(markdown[markdown.size() - 2], QStringLiteral("- Automatic mode: Color wheel"));
}

// With the translator installed, every label, spoken sentence and summary value must come back in
// brackets, so any words built outside translation show up.
void tst_Check::everyWordIsTranslatable()
{
    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto bracketed = [](const QString &text) {
        return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
    };
    // Schemes that bring out every verdict, guidance, warning and kind of harmony wording.
    for (const char *colors : {"006600 FF0000 D9D0C1", "777777 767676 FFFFFF",
             "FF0000 00FF00 0000FF", "808080 848484 FFFFFF"}) {
        const SchemeCheck check = checkScheme(scheme(QString::fromLatin1(colors)));
        for (const ColorFigures &color : check.colors) {
            for (const CheckLine &line : colorLines(color)) {
                QVERIFY2(bracketed(line.label), qPrintable(line.label));
                QVERIFY2(bracketed(line.accessible), qPrintable(line.accessible));
            }
        }
        for (const PairFigures &pair : check.pairs) {
            for (const CheckLine &line : pairLines(pair)) {
                QVERIFY2(bracketed(line.label), qPrintable(line.label));
                // A pair value may stay unbracketed only if it has no lower-case letters, as with
                // a figure such as 4.50:1.
                QVERIFY2(bracketed(line.value)
                        || !line.value.contains(QRegularExpression(QStringLiteral("[a-z]"))),
                    qPrintable(line.value));
                QVERIFY2(line.note.isEmpty() || bracketed(line.note), qPrintable(line.note));
                QVERIFY2(bracketed(line.accessible), qPrintable(line.accessible));
            }
        }
        for (const CheckLine &line : harmonyLines(check)) {
            QVERIFY2(bracketed(line.label), qPrintable(line.label));
            QVERIFY2(bracketed(line.value), qPrintable(line.value));
        }
        for (const CheckLine &line : summaryLines(check)) {
            QVERIFY2(bracketed(line.label), qPrintable(line.label));
            QVERIFY2(bracketed(line.value), qPrintable(line.value));
            QVERIFY2(bracketed(line.accessible), qPrintable(line.accessible));
        }
        // Even the report's title goes through the translator, so the report starts with a
        // bracket.
        QVERIFY(plainTextReport(check).startsWith(QLatin1Char('[')));
    }
    // Removed so the tests that follow see untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is all these tests need since
// none makes a widget.
QTEST_GUILESS_MAIN(tst_Check)
#include "tst_check.moc"
