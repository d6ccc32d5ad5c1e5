// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "scheme/check.h"
#include "scheme/suggest.h"
#include "support/printers.h"

#include <QTest>

#include <cmath>

using namespace tintara;
using color::Rgb;

// Registered so that these types can serve as QTest data columns.
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(ContrastLevel)
Q_DECLARE_METATYPE(YRanges)
Q_DECLARE_METATYPE(SuggestRequest)
Q_DECLARE_METATYPE(Refusal::Kind)
Q_DECLARE_METATYPE(std::vector<Binding>)

namespace {

// The optional is dereferenced without a check, so every literal passed here must be valid hex.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// One-letter roles keep the expected binding lists short.
constexpr Role T = Role::Top;
constexpr Role L = Role::Left;
constexpr Role R = Role::Right;

// These builders make the bindings that a refusal names: a kind plus the two panels it joins.
Binding contrast(Role a, Role b)
{
    return {Binding::Kind::Contrast, a, b};
}
Binding lrv(Role a, Role b)
{
    return {Binding::Kind::LrvDifference, a, b};
}
Binding colorBlind(Role a, Role b)
{
    return {Binding::Kind::ColorBlindSafe, a, b};
}
// A mood concerns one panel, so that panel is named twice.
Binding mood(Role panel)
{
    return {Binding::Kind::Mood, panel, panel};
}
// A harmony concerns the whole scheme, and the binding names Top twice.
const Binding Harmony {Binding::Kind::Harmony, T, T};

// Panels default to mid-gray 808080. Requirements, locks, seed and count stay as SuggestRequest
// sets them, and the tests below rely on Top alone being locked by default.
SuggestRequest request(const char *top, const char *left = "808080", const char *right = "808080")
{
    SuggestRequest r;
    r.colors = {hex(top), hex(left), hex(right)};
    return r;
}

// Five decimals, finer than the four-place table, so a failure message shows how far a bound is
// off.
QString rangesText(const YRanges &ranges)
{
    QStringList pieces;
    for (const YRange &r : ranges)
        pieces << QStringLiteral("[%1, %2]").arg(r.low, 0, 'f', 5).arg(r.high, 0, 'f', 5);
    return pieces.join(QLatin1Char(' '));
}

// Prints the kind as its number and the two role names, for the failure message when a binding
// list differs.
QString bindingsText(const std::vector<Binding> &bindings)
{
    QStringList items;
    for (const Binding &b : bindings) {
        items << QStringLiteral("%1:%2-%3")
                     .arg(int(b.kind))
                     .arg(roleName(b.first), roleName(b.second));
    }
    return items.join(QLatin1Char(' '));
}

// Every requirement read off the check's own figures, as a user would read the check pane.
QStringList unmetByTheCheck(const std::array<Rgb, 3> &colors, const SuggestRequest &r)
{
    Scheme scheme;
    scheme.colors = colors;
    const SchemeCheck check = checkScheme(scheme);
    const Requirements &req = r.requirements;
    QStringList unmet;
    for (int p = 0; p < 3; ++p) {
        const PairFigures &pair = check.pairs[p];
        const QString name = pairTitle(pair);
        // Pairs come in the order Top-Left, Top-Right, Left-Right. Each pair's contrast must reach
        // the ratio of its level, for example 4.5 for AA.
        if (pair.contrast < contrastThreshold(req.contrast[p]))
            unmet << name + QStringLiteral(": contrast %1").arg(pair.contrast);
        // An LRV difference under 30 fails, which is the same rule the proof test applies to grays
        // as a luminance difference times 100.
        if (req.lrvDifference[p] && pair.lrvDifference < 30)
            unmet << name + QStringLiteral(": LRV difference %1").arg(pair.lrvDifference);
        // Color-blind safety needs ΔE00 of at least 10 both to normal vision and under each of the
        // three simulated dichromacies.
        if (req.colorBlindSafe) {
            if (pair.deltaE < 10)
                unmet << name + QStringLiteral(": ΔE00 %1").arg(pair.deltaE);
            for (size_t v = 0; v < 3; ++v) {
                if (pair.deltaEFor[v] < 10)
                    unmet << name
                            + QStringLiteral(": ΔE00 %1 under %2")
                                  .arg(pair.deltaEFor[v])
                                  .arg(color::visionName(Dichromacies[v]));
            }
        }
    }
    // Mood and hue apply only to panels the search may change; a locked panel is taken as it is.
    for (int c = 0; c < 3; ++c) {
        if (r.locked[c])
            continue;
        const color::Oklch lch = check.colors[c].oklch;
        const MoodBox box = moodBox(req.mood);
        if (lch.l < box.minLightness || lch.l > box.maxLightness || lch.c < box.minChroma
            || lch.c > box.maxChroma)
            unmet << roleName(Roles[c]) + QStringLiteral(": outside the mood");
        // When a harmony is asked, every free color needs at least NeutralChroma, because a gray
        // has no hue to place on a wheel.
        if (req.harmony && lch.c < color::NeutralChroma)
            unmet << roleName(Roles[c]) + QStringLiteral(": no hue");
    }
    if (req.harmony) {
        // harmonies holds one fit per wheel in the order of color::Wheels, so the position of the
        // requested wheel picks its fit. The best-fitting harmony must be the one requested, off
        // by no more than HarmonyTolerance degrees.
        const color::HarmonyFit &fit
            = check.harmonies[std::find(color::Wheels.begin(), color::Wheels.end(), req.wheel)
                - color::Wheels.begin()];
        if (fit.harmony != *req.harmony || fit.error > HarmonyTolerance)
            unmet << QStringLiteral("harmony: %1, %2° off")
                         .arg(color::harmonyName(fit.harmony))
                         .arg(fit.error);
    }
    return unmet;
}

// The first two suggestions of a board that are one suggestion twice: every suggested panel
// of the later one within CIEDE2000 8 of the earlier one's, panel by panel or with Left and
// Right swapped. Empty when there are none.
QString sameSuggestionTwice(const std::vector<Suggestion> &board, const Locks &locked)
{
    // Every pair of suggestions is compared, the later one against the earlier one.
    for (size_t i = 0; i < board.size(); ++i) {
        for (size_t j = i + 1; j < board.size(); ++j) {
            // The second placement compares Left with the earlier Right and Right with the earlier
            // Left, while Top stays with Top.
            for (const std::array<int, 3> &place :
                {std::array<int, 3> {0, 1, 2}, std::array<int, 3> {0, 2, 1}}) {
                bool close = true;
                for (int c = 0; c < 3; ++c) {
                    // A locked panel counts as close because it is the same in every suggestion.
                    // Any free panel at ΔE00 8 or more makes the two suggestions distinct.
                    close = close
                        && (locked[c]
                            || color::deltaE2000(color::toLab(board[j].colors[c]),
                                   color::toLab(board[i].colors[place[c]]))
                                < 8);
                }
                // Returns at the first repeat found, with both suggestions' colors for the failure
                // message.
                if (close)
                    return QStringLiteral("suggestion %1 (%2 %3 %4) repeats %5 (%6 %7 %8)%9")
                        .arg(j)
                        .arg(board[j].colors[0].hex(), board[j].colors[1].hex(),
                            board[j].colors[2].hex())
                        .arg(i)
                        .arg(board[i].colors[0].hex(), board[i].colors[1].hex(),
                            board[i].colors[2].hex(),
                            place[1] == 2 ? QStringLiteral(", Left and Right swapped") : QString());
            }
        }
    }
    return {};
}

} // namespace

// Suggest: what the requirements allow, and schemes that meet them all.
class tst_Suggest : public QObject
{
    Q_OBJECT
private slots:
    void luminanceEachRequirementAllows_data();
    void luminanceEachRequirementAllows();
    void rangeEdgesAgreeWithTheCheck_data();
    void rangeEdgesAgreeWithTheCheck();
    void aaaIsImpossibleExactlyBetweenLrv10And30();
    void moodRangesHoldEveryColorOfTheirBox();
    void impossibleRequestsSayWhy_data();
    void impossibleRequestsSayWhy();
    void everySuggestionMeetsEveryRequirement_data();
    void everySuggestionMeetsEveryRequirement();
    void colorBlindSafetyIsReadFromTheCheck_data();
    void colorBlindSafetyIsReadFromTheCheck();
    void theNearWhitePairIsNeverSuggested();
    void theSeedDecidesTheBoard();
    void aFruitlessSearchSaysSoApartFromProof();
    void noSuggestionIsShownTwice_data();
    void noSuggestionIsShownTwice();
    void threeFreePanelsAreProvenImpossible_data();
    void threeFreePanelsAreProvenImpossible();
    void theProofNeverRefusesWhatGraysMeet();
};

void tst_Suggest::luminanceEachRequirementAllows_data()
{
    // Each row gives Top's color, the contrast asked between Top and Left, whether LRV 30 apart is
    // asked, and the luminance ranges Left may then take.
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<YRanges>("allowed");
    const auto row
        = [](const char *name, const char *top, ContrastLevel level, bool separate,
              YRanges allowed) { QTest::newRow(name) << hex(top) << level << separate << allowed; };
    // Worked for 777777, whose relative luminance is about 0.1845. At 3:1 a darker Left needs Y ≤
    // (0.1845 + 0.05)/3 − 0.05 ≈ 0.0282 and a lighter one Y ≥ 3 × 0.2345 − 0.05 ≈ 0.6534. At 4.5:1
    // the light side would need Y above 1, so only the dark side up to 0.00211 remains.
    row("777777 3:1: dark or light", "777777", ContrastLevel::Large, false,
        {{0, 0.0282}, {0.6534, 1}});
    row("777777 4.5:1: only near-black", "777777", ContrastLevel::AA, false, {{0, 0.00211}});
    // 0.1845 + 0.30 = 0.4845 opens the light side, while 0.1845 − 0.30 is below 0, so there is no
    // dark side.
    row("777777 LRV 30: only lighter", "777777", ContrastLevel::None, true, {{0.4845, 1}});
    row("D9D0C1 3:1", "D9D0C1", ContrastLevel::Large, false, {{0, 0.1791}});
    row("D9D0C1 4.5:1", "D9D0C1", ContrastLevel::AA, false, {{0, 0.1027}});
    row("D9D0C1 7:1", "D9D0C1", ContrastLevel::AAA, false, {{0, 0.0482}});
    // White differs from D9D0C1 by LRV 36.3: the light side is open too, up from 0.9371.
    row("D9D0C1 LRV 30: white is far enough", "D9D0C1", ContrastLevel::None, true,
        {{0, 0.3371}, {0.9371, 1}});
    row("E07A5F 3:1", "E07A5F", ContrastLevel::Large, false, {{0, 0.0686}});
    row("E07A5F 4.5:1", "E07A5F", ContrastLevel::AA, false, {{0, 0.0291}});
    row("E07A5F 7:1", "E07A5F", ContrastLevel::AAA, false, {{0, 0.00085}});
    row("E07A5F LRV 30: either side", "E07A5F", ContrastLevel::None, true,
        {{0, 0.0059}, {0.6059, 1}});
    // The two requirements intersect: 3:1 allows only Y below 0.0686, so of LRV 30's two ranges
    // only the dark one survives.
    row("E07A5F 3:1 and LRV 30 together", "E07A5F", ContrastLevel::Large, true, {{0, 0.0059}});
}

void tst_Suggest::luminanceEachRequirementAllows()
{
    QFETCH(Rgb, top);
    QFETCH(ContrastLevel, level);
    QFETCH(bool, separate);
    QFETCH(YRanges, allowed);
    // Top starts as black and is replaced at once, so only the row's Top counts.
    SuggestRequest r = request("000000");
    r.colors[0] = top;
    r.requirements.contrast[0] = level;
    r.requirements.lrvDifference[0] = separate;
    const Feasibility f = feasibility(r);
    // No row expects a refusal. If one comes, its text is shown.
    QVERIFY2(!f.refusal, qPrintable(f.refusal ? f.refusal->text : QString()));
    const YRanges &left = f.allowed[1];
    const QString why = rangesText(left) + QStringLiteral(", expected ") + rangesText(allowed);
    // Bounds are compared range by range, so the number of disjoint ranges has to match first.
    QCOMPARE(left.size(), allowed.size());
    for (size_t i = 0; i < allowed.size(); ++i) {
        // The table gives its bounds to four places, rounded.
        QVERIFY2(std::abs(left[i].low - allowed[i].low) < 6e-5, qPrintable(why));
        QVERIFY2(std::abs(left[i].high - allowed[i].high) < 6e-5, qPrintable(why));
    }
    // Right has no requirement: anything.
    QCOMPARE(f.allowed[2], (YRanges {{0, 1}}));
    // Top is locked: its own luminance alone.
    QCOMPARE(f.allowed[0].size(), size_t(1));
    // Only the lower bound is compared here, and it must be exactly Top's own luminance.
    QCOMPARE(f.allowed[0][0].low, color::relativeLuminance(top));
}

void tst_Suggest::rangeEdgesAgreeWithTheCheck_data()
{
    // Each row gives a Top, a level, and two colors one 8-bit step apart that lie on either side
    // of the range's edge.
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<Rgb>("inside");
    QTest::addColumn<Rgb>("outside");
    // 060606 gives 4.5247:1 with 777777, 070707 only 4.4983; 2F5D8A gives D9D0C1 4.5005.
    QTest::newRow("777777 AA") << hex("777777") << ContrastLevel::AA << hex("060606")
                               << hex("070707");
    QTest::newRow("D9D0C1 AA") << hex("D9D0C1") << ContrastLevel::AA << hex("2F5D8A")
                               << hex("305E8B");
    QTest::newRow("777777 3:1, dark side")
        << hex("777777") << ContrastLevel::Large << hex("2E2E2E") << hex("2F2F2F");
}

void tst_Suggest::rangeEdgesAgreeWithTheCheck()
{
    QFETCH(Rgb, top);
    QFETCH(ContrastLevel, level);
    QFETCH(Rgb, inside);
    QFETCH(Rgb, outside);
    SuggestRequest r = request("000000");
    r.colors[0] = top;
    r.requirements.contrast[0] = level;
    // Only the contrast between Top and Left is asked, so only Left's range matters.
    const YRanges allowed = feasibility(r).allowed[1];
    const auto within = [&](Rgb c) {
        const double y = color::relativeLuminance(c);
        return std::any_of(allowed.begin(), allowed.end(),
            [y](const YRange &range) { return y >= range.low && y <= range.high; });
    };
    // The range and the check must draw the edge between the same two neighbours, so feasibility
    // is neither stricter nor looser than the check at one-step resolution.
    QVERIFY(within(inside));
    QVERIFY(!within(outside));
    r.colors[1] = inside;
    QVERIFY(unmetByTheCheck(r.colors, r).isEmpty());
    r.colors[1] = outside;
    QVERIFY(!unmetByTheCheck(r.colors, r).isEmpty());
}

void tst_Suggest::aaaIsImpossibleExactlyBetweenLrv10And30()
{
    // All 256 grays are tried against each contrast level, with Left's range worked out from Top
    // alone.
    for (int v = 0; v < 256; ++v) {
        const Rgb gray {v, v, v};
        const double y = color::relativeLuminance(gray);
        for (ContrastLevel level : {ContrastLevel::Large, ContrastLevel::AA, ContrastLevel::AAA}) {
            SuggestRequest r = request("000000");
            r.colors[0] = gray;
            r.requirements.contrast[0] = level;
            const Feasibility f = feasibility(r);
            // At 7:1 a darker partner needs (y + 0.05)/7 − 0.05 ≥ 0, that is y ≥ 0.30, and a
            // lighter one needs 7(y + 0.05) − 0.05 ≤ 1, that is y ≤ 0.10. Strictly between the
            // two, neither black nor white reaches 7:1. At 4.5:1 the same edges are 0.175 and
            // about 0.183 and overlap, so lower levels always leave one side open.
            const bool impossible = level == ContrastLevel::AAA && y > 0.10 && y < 0.30;
            QVERIFY2(f.refusal.has_value() == impossible,
                qPrintable(QStringLiteral("%1 at LRV %2").arg(gray.hex()).arg(100 * y)));
            if (impossible) {
                QCOMPARE(f.refusal->kind, Refusal::Kind::Impossible);
                QCOMPARE(f.refusal->bindings, std::vector<Binding> {contrast(T, L)});
                continue;
            }
            // What remains always holds black or white, which meet it.
            const YRanges &left = f.allowed[1];
            QVERIFY(left.front().low == 0 || left.back().high == 1);
        }
    }
}

void tst_Suggest::moodRangesHoldEveryColorOfTheirBox()
{
    // For each mood, Left's range must be a single interval. Top is black with no requirement, so
    // only the mood shapes it.
    for (Mood m : {Mood::Muted, Mood::Vivid, Mood::Light, Mood::Dark}) {
        SuggestRequest r = request("000000");
        r.requirements.mood = m;
        const YRanges allowed = feasibility(r).allowed[1];
        QCOMPARE(allowed.size(), size_t(1));
        // Every fifth level of each component: every color of the box is within the range.
        for (int red = 0; red < 256; red += 5) {
            for (int green = 0; green < 256; green += 5) {
                for (int blue = 0; blue < 256; blue += 5) {
                    const Rgb c {red, green, blue};
                    if (!inMood(color::toOklch(c), m))
                        continue;
                    const double y = color::relativeLuminance(c);
                    QVERIFY2(y >= allowed[0].low && y <= allowed[0].high,
                        qPrintable(moodName(m) + QLatin1Char(' ') + c.hex()));
                }
            }
        }
    }
    // And the range is no wider than the box: its ends are colors of the box.
    const struct
    {
        Mood mood;
        const char *darkest;
        const char *lightest;
    } ends[] = {{Mood::Muted, "611F3A", "8AE3C0"}, {Mood::Vivid, "2200F8", "FFFF7F"},
        {Mood::Light, "F59ECE", "FFFFFF"}, {Mood::Dark, "050051", "0D6801"}};
    // The listed ends must lie in their mood's box, and their luminances must match the range's
    // ends within 1e-6, so the range is as tight as the box allows as well as covering it.
    for (const auto &e : ends) {
        SuggestRequest r = request("000000");
        r.requirements.mood = e.mood;
        const YRange range = feasibility(r).allowed[1].front();
        for (const char *c : {e.darkest, e.lightest})
            QVERIFY2(inMood(color::toOklch(hex(c)), e.mood), c);
        QVERIFY(std::abs(color::relativeLuminance(hex(e.darkest)) - range.low) < 1e-6);
        QVERIFY(std::abs(color::relativeLuminance(hex(e.lightest)) - range.high) < 1e-6);
    }
}

void tst_Suggest::impossibleRequestsSayWhy_data()
{
    // Each row gives the request, the kind of refusal, the bindings it names in order, and phrases
    // its text must contain.
    QTest::addColumn<SuggestRequest>("request");
    QTest::addColumn<Refusal::Kind>("kind");
    QTest::addColumn<std::vector<Binding>>("bindings");
    QTest::addColumn<QStringList>("words");

    SuggestRequest r = request("777777");
    r.requirements.contrast[0] = ContrastLevel::AAA;
    // By the edges above, AAA against Y 0.1845 is impossible. A lighter partner would need LRV 7 ×
    // 23.45 − 5 ≈ 159.1, above the maximum of 100.
    QTest::newRow("AAA against 777777")
        << r << Refusal::Kind::Impossible << std::vector {contrast(T, L)}
        << QStringList {"AAA (7:1) against Top is impossible", "Top's LRV is 18.4", "above 159.1"};

    r = request("777777");
    r.requirements.contrast[0] = ContrastLevel::AA;
    r.requirements.lrvDifference[0] = true;
    // AA leaves only LRV below 0.22, while 30 apart needs above 48.4. The two ranges do not meet,
    // so both bindings are named.
    QTest::newRow("777777: AA and LRV 30 do not meet")
        << r << Refusal::Kind::Impossible << std::vector {contrast(T, L), lrv(T, L)}
        << QStringList {"No color for Left meets both",
               "AA (4.5:1) against Top allows only partners with LRV below 0.22",
               "an LRV difference of 30 from Top needs one with LRV above 48.4"};

    // AA against Top holds Left and Right below LRV 10.3, and two colors that dark reach 3.05:1
    // at most between them.
    r = request("D9D0C1", "2F5D8A", "C8553D");
    r.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::AA};
    QTest::newRow("D9D0C1: Left and Right both dark, then AA between them")
        << r << Refusal::Kind::Impossible << std::vector {contrast(L, R)}
        << QStringList {"Between Left and Right, AA (4.5:1) cannot be met", "below 10.3"};

    // Against off-white F4F1EA, AAA pushes Right far darker than the light mood's floor of LRV
    // 48.3, so the mood and the contrast are named together.
    r = request("F4F1EA");
    r.requirements.contrast[1] = ContrastLevel::AAA;
    r.requirements.mood = Mood::Light;
    QTest::newRow("a light mood against AAA with an off-white")
        << r << Refusal::Kind::Impossible << std::vector {mood(R), contrast(T, R)}
        << QStringList {"No color for Right", "light mood allows only colors with LRV above 48.3",
               "AAA (7:1) against Top"};

    // Top D9D0C1 is near-neutral, so the refusal names the Harmony binding alone.
    r = request("D9D0C1", "2F5D8A", "C8553D");
    r.requirements.harmony = color::Harmony::Triadic;
    QTest::newRow("triadic with a near-neutral Top")
        << r << Refusal::Kind::Impossible << std::vector {Harmony}
        << QStringList {"triadic harmony needs three colors with a hue", "0.023"};

    // Red at 0° and yellow at 60° are locked. A triad needs hues 120° apart, so no third hue
    // completes it.
    r = request("FF0000", "FFFF00", "0000FF");
    r.locked = {true, true, false};
    r.requirements.harmony = color::Harmony::Triadic;
    QTest::newRow("red and yellow locked, triadic")
        << r << Refusal::Kind::Impossible << std::vector {Harmony}
        << QStringList {
               "No hue for Right makes the scheme triadic", "Top lies at 0°", "Left lies at 60°"};

    // Both panels of the pair are locked, so their ratio stands as it is: (0.2159 + 0.05)/(0.1845
    // + 0.05) ≈ 1.13 for 808080 against 777777.
    r = request("777777", "808080");
    r.locked = {true, true, false};
    r.requirements.contrast[0] = ContrastLevel::AA;
    QTest::newRow("two locked colors that fail")
        << r << Refusal::Kind::Impossible << std::vector {contrast(T, L)}
        << QStringList {"Top and Left are both locked", "1.13:1", "AA (4.5:1)"};

    // With every panel locked the refusal is NothingToSuggest, and it names a Locks binding rather
    // than any requirement.
    r = request("777777");
    r.locked = {true, true, true};
    QTest::newRow("everything locked")
        << r << Refusal::Kind::NothingToSuggest
        << std::vector<Binding> {{Binding::Kind::Locks, T, T}} << QStringList {"Every panel"};
}

void tst_Suggest::impossibleRequestsSayWhy()
{
    QFETCH(SuggestRequest, request);
    QFETCH(Refusal::Kind, kind);
    QFETCH(std::vector<Binding>, bindings);
    QFETCH(QStringList, words);
    const Feasibility f = feasibility(request);
    QVERIFY(f.refusal);
    QCOMPARE(f.refusal->kind, kind);
    QVERIFY2(f.refusal->bindings == bindings, qPrintable(bindingsText(f.refusal->bindings)));
    for (const QString &w : words)
        QVERIFY2(f.refusal->text.contains(w), qPrintable(f.refusal->text));
    // suggest() refuses the same way, without a try.
    const SuggestResult result = suggest(request);
    QVERIFY(result.suggestions.empty());
    // Zero tries shows that suggest() refused before searching, and its text matches the one from
    // feasibility.
    QCOMPARE(result.tries, 0);
    QCOMPARE(result.refusal->text, f.refusal->text);
}

void tst_Suggest::everySuggestionMeetsEveryRequirement_data()
{
    QTest::addColumn<SuggestRequest>("request");

    // Each row is one request. The rows reuse r and change only what the row name says.
    SuggestRequest r = request("1F2F4F", "D9D0C1", "C8553D");
    r.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::None};
    r.requirements.lrvDifference = {true, true, true};
    r.requirements.colorBlindSafe = true;
    r.requirements.mood = Mood::Light;
    r.requirements.harmony = color::Harmony::Triadic;
    r.requirements.wheel = color::Wheel::Perceptual;
    // A fixed seed makes each row's board reproducible.
    r.seed = 11;
    QTest::newRow("navy Top, all at once, light and triadic on the perceptual wheel") << r;
    r.requirements.wheel = color::Wheel::Color;
    QTest::newRow("the same on the color wheel") << r;
    r.requirements.wheel = color::Wheel::Artist;
    r.requirements.mood = Mood::Any;
    r.requirements.harmony = color::Harmony::SplitComplementary;
    QTest::newRow("the same, split-complementary on the artist's wheel") << r;

    r = request("E07A5F", "3D405B", "81B29A");
    r.requirements.contrast[2] = ContrastLevel::AAA;
    r.requirements.lrvDifference[2] = true;
    r.requirements.harmony = color::Harmony::Analogous;
    r.requirements.wheel = color::Wheel::Artist;
    r.seed = 2;
    QTest::newRow("terracotta: AAA between the two suggested, analogous") << r;

    r = request("E07A5F", "3D405B", "81B29A");
    r.requirements.mood = Mood::Muted;
    r.requirements.colorBlindSafe = true;
    r.requirements.harmony = color::Harmony::Complementary;
    r.seed = 5;
    QTest::newRow("terracotta: muted, complementary, color-blind safe") << r;

    r = request("F4F1EA", "2F5D8A", "C8553D");
    r.requirements.contrast = {ContrastLevel::AAA, ContrastLevel::AAA, ContrastLevel::None};
    r.requirements.mood = Mood::Dark;
    r.requirements.harmony = color::Harmony::Monochromatic;
    r.requirements.wheel = color::Wheel::Perceptual;
    QTest::newRow("off-white: dark, monochromatic, AAA") << r;

    // Only Right is free between locked red and yellow, so each suggestion differs in Right alone.
    r = request("FF0000", "FFFF00", "0000FF");
    r.locked = {true, true, false};
    r.requirements.contrast[1] = ContrastLevel::Large;
    r.requirements.harmony = color::Harmony::SplitComplementary;
    QTest::newRow("one panel between two locked ones") << r;

    r = request("E07A5F", "3D405B", "81B29A");
    r.locked = {false, false, false};
    r.requirements.lrvDifference = {true, true, true};
    r.requirements.contrast[0] = ContrastLevel::AA;
    r.requirements.harmony = color::Harmony::Triadic;
    r.seed = 9;
    QTest::newRow("nothing locked") << r;

    // Top is near-neutral, so the harmony has to come from Left and Right. The test's own check
    // skips the hue test for the locked Top.
    r = request("D9D0C1", "2F5D8A", "C8553D");
    r.requirements.harmony = color::Harmony::Complementary;
    r.requirements.contrast[0] = ContrastLevel::AA;
    QTest::newRow("near-neutral Top: the two suggested make the harmony") << r;
}

void tst_Suggest::everySuggestionMeetsEveryRequirement()
{
    QFETCH(SuggestRequest, request);
    const SuggestResult result = suggest(request);
    QVERIFY2(!result.refusal, qPrintable(result.refusal ? result.refusal->text : QString()));
    // A full board, unless every try went into finding schemes that differ enough.
    QVERIFY2(int(result.suggestions.size()) == request.count || result.tries == SuggestTries,
        qPrintable(QStringLiteral("%1 suggestions in %2 tries")
                       .arg(result.suggestions.size())
                       .arg(result.tries)));
    // At least three suggestions are expected whatever the tries, so the loops below always have
    // something to check.
    QVERIFY(result.suggestions.size() >= 3);
    for (const Suggestion &s : result.suggestions) {
        const QString colors = s.colors[0].hex() + QLatin1Char(' ') + s.colors[1].hex()
            + QLatin1Char(' ') + s.colors[2].hex();
        // Locked panels must come back exactly as given.
        for (int c = 0; c < 3; ++c) {
            if (request.locked[c])
                QCOMPARE(s.colors[c], request.colors[c]);
        }
        // Two independent judges: the test's own reading of the check figures, and the library's
        // unmetRequirements. Both must find nothing unmet.
        const QStringList unmet = unmetByTheCheck(s.colors, request);
        QVERIFY2(unmet.isEmpty(), qPrintable(colors + QStringLiteral(": ") + unmet.join(", ")));
        Scheme scheme;
        scheme.colors = s.colors;
        QVERIFY(
            unmetRequirements(checkScheme(scheme), request.requirements, request.locked).empty());
    }
    // No two suggestions on the board may be the same scheme under the ΔE00 8 rule.
    const QString twice = sameSuggestionTwice(result.suggestions, request.locked);
    QVERIFY2(twice.isEmpty(), qPrintable(twice));
}

void tst_Suggest::colorBlindSafetyIsReadFromTheCheck_data()
{
    // Each row gives two colors placed at Top and Left, and whether that pair is color-blind safe.
    QTest::addColumn<Rgb>("first");
    QTest::addColumn<Rgb>("second");
    QTest::addColumn<bool>("safe");
    // ΔE00 6.65, and 1.08 under protanopia once simulated and rounded to 8 bits.
    QTest::newRow("ECECEC and F9EAEA") << hex("ECECEC") << hex("F9EAEA") << false;
    // Far apart to normal vision (ΔE00 51), confused under deuteranopia (1.6).
    QTest::newRow("rust and olive") << hex("C8553D") << hex("5E8C31") << false;
    QTest::newRow("sand and blue") << hex("D9D0C1") << hex("2F5D8A") << true;
}

void tst_Suggest::colorBlindSafetyIsReadFromTheCheck()
{
    QFETCH(Rgb, first);
    QFETCH(Rgb, second);
    QFETCH(bool, safe);
    Scheme scheme;
    // Only whether colorBlind(T, L) appears among the unmet matters, so the black at Right cannot
    // change the outcome.
    scheme.colors = {first, second, hex("000000")};
    const SchemeCheck check = checkScheme(scheme);
    Requirements req;
    req.colorBlindSafe = true;
    // Every panel is passed as locked, so only the pair figures are in question.
    const std::vector<Binding> unmet = unmetRequirements(check, req, Locks {true, true, true});
    const bool named = std::find(unmet.begin(), unmet.end(), colorBlind(T, L)) != unmet.end();
    QCOMPARE(named, !safe);
    // With the requirement off, the same figures leave nothing unmet.
    req.colorBlindSafe = false;
    QVERIFY(unmetRequirements(check, req, Locks {true, true, true}).empty());
}

void tst_Suggest::theNearWhitePairIsNeverSuggested()
{
    // Left starts as F9EAEA beside ECECEC: without the requirement the board keeps Lefts that a
    // color-blind eye confuses with Top; with it, none of them, and never F9EAEA itself.
    SuggestRequest r = request("ECECEC", "F9EAEA", "2F5D8A");
    // AA is asked only between Top and Right, which leaves Left free to stay close to Top unless
    // color-blind safety is asked.
    r.requirements.contrast[1] = ContrastLevel::AA;
    r.seed = 4;
    // Mirrors the check's rule for Top-Left: ΔE00 under 10 to normal vision or under any simulated
    // dichromacy.
    const auto confusedTopLeft = [](const Suggestion &s) {
        Scheme scheme;
        scheme.colors = s.colors;
        const PairFigures topLeft = checkScheme(scheme).pairs[0];
        return topLeft.deltaE < 10
            || std::any_of(topLeft.deltaEFor.begin(), topLeft.deltaEFor.end(),
                [](double e) { return e < 10; });
    };
    const SuggestResult loose = suggest(r);
    QVERIFY(std::any_of(loose.suggestions.begin(), loose.suggestions.end(), confusedTopLeft));

    r.requirements.colorBlindSafe = true;
    const SuggestResult safe = suggest(r);
    // With the requirement on, the board must still be full: confused Lefts are replaced rather
    // than leaving gaps.
    QCOMPARE(int(safe.suggestions.size()), r.count);
    for (const Suggestion &s : safe.suggestions) {
        QVERIFY(s.colors[1] != hex("F9EAEA"));
        QVERIFY2(!confusedTopLeft(s), qPrintable(s.colors[1].hex()));
    }
}

void tst_Suggest::theSeedDecidesTheBoard()
{
    SuggestRequest r = request("E07A5F", "3D405B", "81B29A");
    r.requirements.harmony = color::Harmony::Triadic;
    r.requirements.lrvDifference[2] = true;
    // Runs suggest with the given seed and keeps only the colors, so whole boards can be compared
    // with ==.
    const auto board = [&](std::uint32_t seed) {
        r.seed = seed;
        std::vector<std::array<Rgb, 3>> colors;
        for (const Suggestion &s : suggest(r).suggestions)
            colors.push_back(s.colors);
        return colors;
    };
    const auto first = board(1);
    QCOMPARE(int(first.size()), r.count);
    // The same seed twice gives the same board, and another seed gives a different one.
    QVERIFY(board(1) == first);
    QVERIFY(board(2) != first);
}

void tst_Suggest::aFruitlessSearchSaysSoApartFromProof()
{
    // Left and Right must both be near-black (AA against 777777 allows LRV below 0.22), and
    // near-black colors lie far under CIEDE2000 10 of one another: luminance alone does not
    // show it, the search does.
    SuggestRequest r = request("777777");
    r.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::None};
    r.requirements.colorBlindSafe = true;
    // Luminance ranges alone let this request through, so any refusal has to come from the search.
    QVERIFY(!feasibility(r).refusal);
    const SuggestResult result = suggest(r);
    QVERIFY(result.suggestions.empty());
    // Tries above 0 and the kind NotFound mark a search that came up empty, as opposed to a proof,
    // which spends no tries.
    QVERIFY(result.tries > 0);
    QCOMPARE(result.refusal->kind, Refusal::Kind::NotFound);
    QCOMPARE(result.refusal->bindings, std::vector {colorBlind(L, R)});
    QVERIFY2(result.refusal->text.startsWith(
                 QStringLiteral("No scheme found in %1 tries").arg(result.tries)),
        qPrintable(result.refusal->text));
}

void tst_Suggest::noSuggestionIsShownTwice_data()
{
    QTest::addColumn<SuggestRequest>("request");
    // Left and Right free with nothing asked between them: the search finds both ways round of
    // the same two colors.
    SuggestRequest r = request("3366CC", "808080", "808080");
    // Each row is run under eight seeds, and rows build on the previous request where they reuse
    // r.
    QTest::newRow("blue Top, nothing asked") << r;
    r.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::None};
    QTest::newRow("blue Top, AA against both") << r;
    r = request("E07A5F", "3D405B", "81B29A");
    r.requirements.mood = Mood::Muted;
    QTest::newRow("terracotta, muted") << r;
    r.requirements.mood = Mood::Dark;
    QTest::newRow("terracotta, dark") << r;
    r = request("D9D0C1", "2F5D8A", "C8553D");
    r.requirements.harmony = color::Harmony::Complementary;
    QTest::newRow("sand, complementary") << r;
    r = request("F4F1EA", "2F5D8A", "C8553D");
    r.requirements.lrvDifference = {true, true, false};
    r.requirements.mood = Mood::Light;
    QTest::newRow("off-white, light, LRV 30 from Top") << r;
    r = request("808080", "808080", "808080");
    r.locked = {false, false, false};
    QTest::newRow("all free, from gray") << r;
    r.requirements.contrast = {ContrastLevel::Large, ContrastLevel::Large, ContrastLevel::Large};
    QTest::newRow("all free, 3:1 on every pair") << r;
    r = request("FF0000", "FFFF00", "0000FF");
    r.locked = {false, true, false};
    QTest::newRow("yellow Left kept, Top and Right free") << r;
}

void tst_Suggest::noSuggestionIsShownTwice()
{
    QFETCH(SuggestRequest, request);
    int shown = 0;
    // Every board must be free of repeats and of refusals. The suggestions are counted across all
    // seeds.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        request.seed = seed;
        const SuggestResult result = suggest(request);
        QVERIFY2(!result.refusal, qPrintable(result.refusal ? result.refusal->text : QString()));
        const QString twice = sameSuggestionTwice(result.suggestions, request.locked);
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + twice));
        shown += int(result.suggestions.size());
    }
    // Boards stay full: the search goes on for others rather than showing fewer.
    QVERIFY2(shown >= 8 * request.count - 8, qPrintable(QString::number(shown)));
}

void tst_Suggest::threeFreePanelsAreProvenImpossible_data()
{
    QTest::addColumn<SuggestRequest>("request");
    QTest::addColumn<std::vector<Binding>>("bindings");
    QTest::addColumn<QStringList>("words");

    // Three free panels start from gray, and the rows then change the requirements cumulatively.
    SuggestRequest r = request("808080");
    r.locked = {false, false, false};
    // Darkest at 0, the next at least LRV 30 (7:1), the lightest at least 7 * 35 - 5 = 240.
    r.requirements.contrast = {ContrastLevel::AAA, ContrastLevel::AAA, ContrastLevel::AAA};
    // The proof names every pair it uses, and its text speaks in LRV: 240 against the limit of
    // 100.
    QTest::newRow("AAA on every pair")
        << r << std::vector {contrast(T, L), contrast(T, R), contrast(L, R)}
        << QStringList {"contrast AAA (7:1) between Top and Left",
               "contrast AAA (7:1) between Left and Right", "at least 240", "up to 100"};

    // AA alone fits (black, LRV 17.5, white), but LRV 30 apart as well pushes the middle one to
    // 30 and the lightest to 4.5 * 35 - 5 = 152.5.
    r.requirements.contrast = {ContrastLevel::AA, ContrastLevel::AA, ContrastLevel::AA};
    // LRV flags are added on top of AA, giving six bindings with contrast and LRV interleaved pair
    // by pair.
    r.requirements.lrvDifference = {true, true, true};
    QTest::newRow("AA and LRV 30 on every pair")
        << r
        << std::vector {contrast(T, L), lrv(T, L), contrast(T, R), lrv(T, R), contrast(L, R),
               lrv(L, R)}
        << QStringList {"an LRV difference of 30 between Top and Right", "at least 152.5"};

    // A light mood holds every color above LRV 48.3: three of them 30 apart need 108.3.
    r.requirements.contrast = {};
    // Contrast is cleared and a light mood is added, while the LRV flags carry over from the row
    // before.
    r.requirements.mood = Mood::Light;
    QTest::newRow("light, LRV 30 on every pair")
        << r << std::vector {lrv(T, L), lrv(T, R), lrv(L, R)} << QStringList {"at least 108.3"};

    // A muted mood ends at LRV 64.1: from its darkest, 3:1 twice needs 74.5.
    r.requirements.lrvDifference = {};
    // The LRV flags are cleared and 3:1 is set on each pair. The mood bindings follow the pair
    // bindings in the expected list.
    r.requirements.contrast = {ContrastLevel::Large, ContrastLevel::Large, ContrastLevel::Large};
    r.requirements.mood = Mood::Muted;
    QTest::newRow("muted, 3:1 on every pair")
        << r
        << std::vector {contrast(T, L), contrast(T, R), contrast(L, R), mood(T), mood(L), mood(R)}
        << QStringList {"contrast 3:1 between Top and Right",
               "one of them would need an LRV outside what the rest allows it", "and 64.2"};
}

void tst_Suggest::threeFreePanelsAreProvenImpossible()
{
    QFETCH(SuggestRequest, request);
    QFETCH(std::vector<Binding>, bindings);
    QFETCH(QStringList, words);
    const SuggestResult result = suggest(request);
    QVERIFY(result.suggestions.empty());
    QVERIFY(result.refusal);
    QCOMPARE(result.refusal->kind, Refusal::Kind::Impossible);
    // No tries and no mention of tries: the refusal comes from a proof, not from a search.
    QCOMPARE(result.tries, 0);
    QVERIFY2(
        result.refusal->bindings == bindings, qPrintable(bindingsText(result.refusal->bindings)));
    for (const QString &w : words)
        QVERIFY2(result.refusal->text.contains(w), qPrintable(result.refusal->text));
    QVERIFY(!result.refusal->text.contains(QStringLiteral("tries")));
}

// A proof is only as good as its soundness: every set of pair requirements that three grays
// meet must go to the search, and the search then finds it.
void tst_Suggest::theProofNeverRefusesWhatGraysMeet()
{
    // Every third gray level, 86 luminances from black to white, form the set of witnesses.
    std::vector<double> grays;
    for (int v = 0; v < 256; v += 3)
        grays.push_back(color::relativeLuminance(Rgb {v, v, v}));
    // The WCAG ratio of the lighter luminance plus 0.05 over the darker plus 0.05; when apart is
    // asked, the luminance difference times 100 must also reach 30.
    const auto meets = [](double a, double b, ContrastLevel level, bool apart) {
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        return ratio >= contrastThreshold(level) && (!apart || std::abs(a - b) * 100 >= 30);
    };
    const ContrastLevel levels[]
        = {ContrastLevel::None, ContrastLevel::Large, ContrastLevel::AA, ContrastLevel::AAA};
    int refused = 0;
    // The 512 codes cover every combination: two bits per pair for its contrast level (bits 0 to
    // 5) and one bit per pair for LRV 30 (bits 6 to 8). For example, code 63 sets AAA on all three
    // pairs with no LRV flags.
    for (int code = 0; code < 4 * 4 * 4 * 8; ++code) {
        SuggestRequest r = request("808080");
        r.locked = {false, false, false};
        for (int p = 0; p < 3; ++p) {
            r.requirements.contrast[p] = levels[(code >> (2 * p)) & 3];
            r.requirements.lrvDifference[p] = (code >> (6 + p)) & 1;
        }
        const Requirements &q = r.requirements;
        bool met = false;
        // Pair 0 joins Top a and Left b, pair 1 joins Top a and Right c, and pair 2 joins Left b
        // and Right c. Top-Left is tested before looping over c, which skips whole loops early.
        for (size_t a = 0; a < grays.size() && !met; ++a) {
            for (size_t b = 0; b < grays.size() && !met; ++b) {
                if (!meets(grays[a], grays[b], q.contrast[0], q.lrvDifference[0]))
                    continue;
                for (size_t c = 0; c < grays.size() && !met; ++c) {
                    met = meets(grays[a], grays[c], q.contrast[1], q.lrvDifference[1])
                        && meets(grays[b], grays[c], q.contrast[2], q.lrvDifference[2]);
                }
            }
        }
        const Feasibility f = feasibility(r);
        if (f.refusal)
            ++refused;
        // Refusing something that three grays meet would make the proof unsound. Refusing what
        // they do not meet is allowed, since no gray witness exists.
        QVERIFY2(!(met && f.refusal),
            qPrintable(QStringLiteral("%1: %2").arg(code).arg(f.refusal ? f.refusal->text : "")));
    }
    // And the proof does refuse some: AAA on every pair among them.
    QVERIFY(refused > 0);
}

QTEST_APPLESS_MAIN(tst_Suggest)
#include "tst_suggest.moc"
