// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/check.h"
#include "scheme/suggest.h"
#include "scheme/verdicts.h"

#include <QTest>

#include <random>

using namespace tintara;
using color::Rgb;

// Registering SuggestRequest as a metatype is what lets QTest::addColumn<SuggestRequest> and
// QFETCH carry whole requests as row data.
Q_DECLARE_METATYPE(SuggestRequest)

namespace {

// Only the colors are set; every other Scheme member keeps its default, so checks here depend on
// the three colors alone.
Scheme scheme(const std::array<Rgb, 3> &colors)
{
    Scheme s;
    s.colors = colors;
    return s;
}

// Callers pass six-digit literals without '#', as the data rows write them, and the parsed
// optional is read directly.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// Turns a level into the token spelled() writes: "3" stands for Large, and None leaves the switch
// to end as "-".
const char *levelKey(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AAA:
        return "AAA";
    case ContrastLevel::AA:
        return "AA";
    case ContrastLevel::Large:
        return "3";
    case ContrastLevel::None:
        break;
    }
    return "-";
}

// The verdicts in a line a row can spell: "text AA 3 - | surfaces 1 0 1 | color-blind 1 1 1 |
// harmony - triadic -".
QString spelled(const SchemeVerdicts &v)
{
    // Each list collects one space-separated token per pair, so a row reads as pairs 0, 1 and 2 in
    // order.
    QStringList text, surfaces, colorBlind, harmonies;
    for (size_t p = 0; p < 3; ++p) {
        text << QString::fromLatin1(levelKey(v.text[p]));
        surfaces << QString::number(int(v.surfaces[p]));
        colorBlind << QString::number(int(v.colorBlind[p]));
    }
    // One entry per wheel; a wheel with no fitted harmony is spelled "-".
    for (const std::optional<color::Harmony> &h : v.harmonies)
        harmonies << (h ? color::harmonyName(*h) : QStringLiteral("-"));
    return QStringLiteral("text %1 | surfaces %2 | color-blind %3 | harmony %4")
        .arg(text.join(u' '), surfaces.join(u' '), colorBlind.join(u' '), harmonies.join(u' '));
}

// The same verdicts read off the check's figures with the published numbers written out: WCAG's
// 3, 4.5 and 7, an LRV difference of 30, CIEDE2000 10 for every eye, 15 degrees of fit.
SchemeVerdicts byThePublishedNumbers(const SchemeCheck &check)
{
    SchemeVerdicts v;
    for (size_t p = 0; p < 3; ++p) {
        const PairFigures &pair = check.pairs[p];
        // The thresholds are tried from highest down, so the first one reached wins: a contrast of
        // 4.54 fails 7 and passes 4.5, giving AA, while 4.48 falls through to Large.
        v.text[p] = pair.contrast >= 7 ? ContrastLevel::AAA
            : pair.contrast >= 4.5     ? ContrastLevel::AA
            : pair.contrast >= 3       ? ContrastLevel::Large
                                       : ContrastLevel::None;
        v.surfaces[p] = pair.lrvDifference >= 30;
        // The overall difference and each of the three per-vision differences must all reach 10;
        // one below 10 makes the pair fail.
        v.colorBlind[p] = pair.deltaE >= 10 && pair.deltaEFor[0] >= 10 && pair.deltaEFor[1] >= 10
            && pair.deltaEFor[2] >= 10;
    }
    for (size_t w = 0; w < 3; ++w) {
        const color::HarmonyFit &fit = check.harmonies[w];
        // A fit counts only with at least two hues and an error of at most 15 degrees, so a scheme
        // of grays leaves every wheel at "-".
        if (fit.hues >= 2 && fit.error <= 15)
            v.harmonies[w] = fit.harmony;
    }
    return v;
}

// One requirement at a time, every one there is, and whether the verdicts say it is met.
struct Single
{
    // Printed in the failure message, naming the pair, level, harmony or wheel being tried.
    QString name;
    // Only the one requirement this entry stands for is set; the rest keep their defaults.
    Requirements requirements;
    // The answer the verdicts give, which unmetRequirements must agree with.
    bool met = false;
};

std::vector<Single> everySingleRequirement(const SchemeVerdicts &v)
{
    std::vector<Single> all;
    // Each pair yields four entries, three contrast levels and one LRV difference, so the pairs
    // add twelve before the color-blind entry and five per wheel.
    for (int p = 0; p < 3; ++p) {
        for (ContrastLevel level : {ContrastLevel::Large, ContrastLevel::AA, ContrastLevel::AAA}) {
            Single s {QStringLiteral("pair %1 contrast %2").arg(p).arg(levelKey(level)), {}};
            s.requirements.contrast[p] = level;
            // Comparing thresholds rather than levels lets a higher verdict meet lower asks: a
            // pair judged AA meets Large and AA but not AAA.
            s.met = contrastThreshold(v.text[p]) >= contrastThreshold(level);
            all.push_back(s);
        }
        Single s {QStringLiteral("pair %1 LRV difference").arg(p), {}};
        s.requirements.lrvDifference[p] = true;
        s.met = v.surfaces[p];
        all.push_back(s);
    }
    Single safe {QStringLiteral("color-blind safe"), {}};
    safe.requirements.colorBlindSafe = true;
    // Color-blind safety is one requirement over the whole scheme, met only when every pair
    // passes.
    safe.met = v.colorBlind[0] && v.colorBlind[1] && v.colorBlind[2];
    all.push_back(safe);
    for (size_t w = 0; w < color::Wheels.size(); ++w) {
        for (color::Harmony harmony : {color::Harmony::Monochromatic, color::Harmony::Analogous,
                 color::Harmony::Complementary, color::Harmony::SplitComplementary,
                 color::Harmony::Triadic}) {
            Single s {QStringLiteral("%1 on %2")
                          .arg(color::harmonyName(harmony), color::wheelName(color::Wheels[w])),
                {}};
            s.requirements.harmony = harmony;
            s.requirements.wheel = color::Wheels[w];
            // An unset optional never equals a harmony, so a wheel with no fit meets none of the
            // five.
            s.met = v.harmonies[w] == harmony;
            all.push_back(s);
        }
    }
    return all;
}

} // namespace

// The check's verdicts and Suggest judge by one set of rules: a scheme the verdicts pass meets
// the requirement Suggest would ask, and a scheme Suggest returns gets the matching verdict.
class tst_Verdicts : public QObject
{
    Q_OBJECT
private slots:
    void verdictsOfSchemes_data();
    void verdictsOfSchemes();
    void verdictsAreSuggestsRequirements();
    void suggestionsGetTheMatchingVerdict_data();
    void suggestionsGetTheMatchingVerdict();
};

void tst_Verdicts::verdictsOfSchemes_data()
{
    // The colors column holds three hex codes separated by single spaces; the verdicts column
    // holds the line spelled() writes.
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("verdicts");
    // As the rows show, pair 0 compares the first and second colors, pair 1 the first and third,
    // pair 2 the second and third.
    QTest::newRow("grays: 4.48 is large text only, LRV 18.4 too close, no hue")
        << "777777 FFFFFF 000000"
        << "text 3 AA AAA | surfaces 1 0 1 | color-blind 1 1 1 | harmony - - -";
    // Repeating a color makes pair 1 compare a color with itself, which fails text, LRV and
    // color-blind alike.
    QTest::newRow("767676 on white reaches AA by 4.54")
        << "767676 FFFFFF 767676"
        << "text AA - AA | surfaces 1 0 1 | color-blind 1 0 1 | harmony - - -";
    // Green on sand reaches AA at 4.74; red and green are complementary on the artist's wheel
    // alone (the sand has no hue), and one color under protanopia.
    QTest::newRow("red and green, complementary for painters, confused under protanopia")
        << "006600 FF0000 D9D0C1"
        << "text - AA - | surfaces 0 1 1 | color-blind 0 1 1 | harmony - complementary -";
    // Oklch's hues 29, 142 and 264 are within 4 degrees of triadic; painters' red, green and
    // blue are not.
    QTest::newRow("the primaries are triadic but on the artist's wheel")
        << "FF0000 00FF00 0000FF"
        << "text - - AA | surfaces 1 0 1 | color-blind 1 1 1 | harmony triadic - triadic";
}

void tst_Verdicts::verdictsOfSchemes()
{
    QFETCH(QString, colors);
    QFETCH(QString, verdicts);
    // Exactly three codes are expected, since hexes[0] to hexes[2] are read unchecked.
    const QStringList hexes = colors.split(u' ');
    const SchemeCheck check = checkScheme(
        scheme({hex(qPrintable(hexes[0])), hex(qPrintable(hexes[1])), hex(qPrintable(hexes[2]))}));
    // Comparing spelled strings makes a failure print both whole lines side by side.
    QCOMPARE(spelled(schemeVerdicts(check)), verdicts);
}

void tst_Verdicts::verdictsAreSuggestsRequirements()
{
    // Schemes from all over the cube, and from near the thresholds: grays a step apart, so that
    // contrasts and LRV differences fall on either side of 3, 4.5, 7 and 30.
    std::mt19937 random(34);
    std::uniform_int_distribution<int> component(0, 255);
    std::vector<std::array<Rgb, 3>> schemes;
    for (int i = 0; i < 300; ++i) {
        std::array<Rgb, 3> colors;
        for (Rgb &c : colors)
            c = {component(random), component(random), component(random)};
        schemes.push_back(colors);
    }
    // Eighty-six gray-on-white schemes for g = 0, 3, …, 255, each with a third color that shifts
    // along with g.
    for (int g = 0; g < 256; g += 3)
        schemes.push_back({Rgb {g, g, g}, Rgb {255, 255, 255}, Rgb {g, g / 2, 255 - g}});

    int met = 0, unmet = 0;
    for (const std::array<Rgb, 3> &colors : schemes) {
        const SchemeCheck check = checkScheme(scheme(colors));
        const SchemeVerdicts verdicts = schemeVerdicts(check);
        const QString where
            = QStringLiteral("#%1 #%2 #%3").arg(colors[0].hex(), colors[1].hex(), colors[2].hex());
        // The verdicts must match the thresholds restated in this file before any requirement is
        // tried.
        QCOMPARE(spelled(verdicts), spelled(byThePublishedNumbers(check)));
        // The user's own colors: every panel locked, as the command line's --require asks.
        for (const Single &single : everySingleRequirement(verdicts)) {
            // An empty list of unmet requirements means the scheme meets the single one asked.
            const bool meets
                = unmetRequirements(check, single.requirements, {true, true, true}).empty();
            QVERIFY2(meets == single.met,
                qPrintable(where + QStringLiteral(": ") + single.name
                    + (meets ? QStringLiteral(" met") : QStringLiteral(" unmet"))));
            // Tallies both outcomes so the final check can show the comparison was not one-sided.
            ++(meets ? met : unmet);
        }
    }
    // Both answers are given many times over.
    QVERIFY2(met > 1000 && unmet > 1000, qPrintable(QStringLiteral("%1 %2").arg(met).arg(unmet)));
}

void tst_Verdicts::suggestionsGetTheMatchingVerdict_data()
{
    QTest::addColumn<SuggestRequest>("request");
    // Only the top color varies between rows; the other two are mid-gray, the count and seed are
    // fixed, and ask fills in the requirements.
    const auto request = [](const char *top, auto &&ask) {
        SuggestRequest r;
        r.colors = {hex(top), hex("808080"), hex("808080")};
        r.count = 4;
        r.seed = 7;
        ask(r.requirements);
        return r;
    };
    QTest::newRow("text AA on Top and Left")
        << request("2F5D8A", [](Requirements &q) { q.contrast[0] = ContrastLevel::AA; });
    QTest::newRow("text AAA on Top and Right, 3:1 on Left and Right")
        << request("F4EFE6", [](Requirements &q) {
               q.contrast[1] = ContrastLevel::AAA;
               q.contrast[2] = ContrastLevel::Large;
           });
    QTest::newRow("walls: LRV 30 between every pair") << request("A0A0A0", [](Requirements &q) {
        q.lrvDifference = {true, true, true};
    });
    QTest::newRow("color-blind safe")
        << request("C8553D", [](Requirements &q) { q.colorBlindSafe = true; });
    QTest::newRow("triadic on the artist's wheel") << request("C8553D", [](Requirements &q) {
        q.harmony = color::Harmony::Triadic;
        q.wheel = color::Wheel::Artist;
    });
    QTest::newRow("complementary and AA, LRV 30 on the accent")
        << request("2F5D8A", [](Requirements &q) {
               q.harmony = color::Harmony::Complementary;
               q.contrast[0] = ContrastLevel::AA;
               q.lrvDifference[2] = true;
           });
}

void tst_Verdicts::suggestionsGetTheMatchingVerdict()
{
    QFETCH(SuggestRequest, request);
    // With nothing suggested, the refusal's text, if any, becomes the failure message.
    const SuggestResult result = suggest(request);
    QVERIFY2(!result.suggestions.empty(),
        qPrintable(result.refusal ? result.refusal->text : QStringLiteral("no suggestion")));
    const Requirements &asked = request.requirements;
    for (const Suggestion &suggestion : result.suggestions) {
        const SchemeCheck check = checkScheme(scheme(suggestion.colors));
        const SchemeVerdicts verdicts = schemeVerdicts(check);
        const SummaryLines summary = summaryLines(check);
        // Joins the verdicts and all four summary lines so any failing assertion shows the whole
        // judgement.
        const QString why = spelled(verdicts) + u'\n' + summary[0].value + u'\n' + summary[1].value
            + u'\n' + summary[2].value + u'\n' + summary[3].value;
        for (size_t p = 0; p < 3; ++p) {
            const QString pair = pairTitle(check.pairs[p]);
            // Each returned scheme must reach at least the contrast asked for each pair, compared
            // by threshold as in everySingleRequirement.
            QVERIFY2(contrastThreshold(verdicts.text[p]) >= contrastThreshold(asked.contrast[p]),
                qPrintable(why));
            // The words say the same: no pair asked for text is "not for text".
            if (asked.contrast[p] != ContrastLevel::None)
                QVERIFY2(!summary[0].value.contains(pair + QStringLiteral(" not for text")),
                    qPrintable(why));
            if (asked.lrvDifference[p]) {
                QVERIFY2(verdicts.surfaces[p], qPrintable(why));
                // Only the first clause, before the first "; ", is checked: it must open with
                // "stand apart: " and name this pair.
                const QString apart = summary[1].value.section(QStringLiteral("; "), 0, 0);
                QVERIFY2(apart.startsWith(QStringLiteral("stand apart: ")) && apart.contains(pair),
                    qPrintable(why));
            }
            if (asked.colorBlindSafe)
                QVERIFY2(verdicts.colorBlind[p], qPrintable(why));
        }
        // For color-blind safety the summary's third line must be exactly "distinct", not merely
        // contain it.
        if (asked.colorBlindSafe)
            QCOMPARE(summary[2].value, QStringLiteral("distinct"));
        if (asked.harmony) {
            // Finds the asked wheel's position in Wheels, the same order in which
            // verdicts.harmonies is indexed.
            const size_t w
                = size_t(std::find(color::Wheels.begin(), color::Wheels.end(), asked.wheel)
                    - color::Wheels.begin());
            QCOMPARE(verdicts.harmonies[w], asked.harmony);
            // The fourth summary line must name the wheel, a space, then the harmony.
            QVERIFY2(summary[3].value.contains(
                         color::wheelName(asked.wheel) + u' ' + color::harmonyName(*asked.harmony)),
                qPrintable(why));
        }
    }
}

// Runs the test class with a QCoreApplication and no GUI; the moc include below supplies the
// Q_OBJECT code for a class declared in this file.
QTEST_GUILESS_MAIN(tst_Verdicts)
#include "tst_verdicts.moc"
