// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/harmony.h"
#include "support/printers.h"

#include <QTest>

#include <cmath>

using namespace tintara::color;

// Every table column type needs a declared metatype, the std::vector types included.
Q_DECLARE_METATYPE(Harmony)
Q_DECLARE_METATYPE(Wheel)
Q_DECLARE_METATYPE(HarmonyFit)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Rgb)

namespace {

// Splits on single spaces and dereferences each parse unchecked, so each scheme must be
// well-formed hex separated by exactly one space.
std::vector<Rgb> colors(const QString &hexes)
{
    std::vector<Rgb> list;
    for (const QString &hex : hexes.split(QLatin1Char(' ')))
        list.push_back(*Rgb::fromHex(hex));
    return list;
}

// Builds a HarmonyFit field by field with no colors behind it. This lets the words table feed
// harmonyText chosen errors and set-aside indexes.
HarmonyFit fitOf(int hues, Harmony harmony, double error, std::vector<int> setAside = {})
{
    HarmonyFit fit;
    fit.hues = hues;
    fit.harmony = harmony;
    fit.error = error;
    fit.setAside = std::move(setAside);
    return fit;
}

} // namespace

// The three hue wheels and the closest classic harmony on each.
class tst_Harmony : public QObject
{
    Q_OBJECT
private slots:
    void publishedFits_data();
    void publishedFits();
    void artistWheelFollowsItsKnots_data();
    void artistWheelFollowsItsKnots();
    void artistWheelInvertsItself();
    void fitOfHues_data();
    void fitOfHues();
    void nearNeutralColorsAreSetAsideOnEveryWheel_data();
    void nearNeutralColorsAreSetAsideOnEveryWheel();
    void words_data();
    void words();
    void companionsOnEachWheel_data();
    void companionsOnEachWheel();
};

// Each scheme gives one row per wheel: column w of harmony and error is expected on Wheels[w]. One
// scheme can fit differently on each wheel. For example, red, green and blue is exact triadic on
// Wheels[0], split-complementary 18.7 off on Wheels[1], and triadic 3.4 off on Wheels[2].
void tst_Harmony::publishedFits_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<Wheel>("wheel");
    QTest::addColumn<Harmony>("harmony");
    QTest::addColumn<double>("error");
    const struct
    {
        const char *scheme;
        Harmony harmony[3];
        double error[3];
    } rows[] = {
        {"FF0000 00FF00 0000FF", {Harmony::Triadic, Harmony::SplitComplementary, Harmony::Triadic},
            {0, 18.7, 3.4}},
        {"FF0000 FFFF00 0000FF",
            {Harmony::SplitComplementary, Harmony::SplitComplementary, Harmony::SplitComplementary},
            {15.0, 15.0, 12.4}},
        {"FF0000 00FFFF FF4000",
            {Harmony::Complementary, Harmony::Complementary, Harmony::Complementary},
            {7.5, 19.2, 9.9}},
        {"2F5D8A 3F7FBF 1F3F5F",
            {Harmony::Monochromatic, Harmony::Monochromatic, Harmony::Monochromatic},
            {0.2, 0.2, 0.4}},
        {"E07A5F 3D405B 81B29A",
            {Harmony::SplitComplementary, Harmony::SplitComplementary, Harmony::Triadic},
            {11.7, 18.7, 3.7}},
    };
    for (const auto &row : rows) {
        for (int w = 0; w < 3; ++w) {
            // qPrintable's buffer lives until the end of the full expression, so it stays valid
            // for the %s formatting inside addRow.
            QTest::addRow("%s on the %s", row.scheme, qPrintable(wheelName(Wheels[w])))
                << QString::fromLatin1(row.scheme) << Wheels[w] << row.harmony[w] << row.error[w];
        }
    }
}

// The expected errors are given to one decimal, so the actual error may differ by up to 0.05 plus
// a little slack for floating point. Every scheme must keep all three hues, with none set aside.
void tst_Harmony::publishedFits()
{
    QFETCH(QString, scheme);
    QFETCH(Wheel, wheel);
    QFETCH(Harmony, harmony);
    QFETCH(double, error);
    const HarmonyFit fit = fitHarmony(colors(scheme), wheel);
    QCOMPARE(fit.hues, 3);
    QVERIFY(fit.setAside.empty());
    QCOMPARE(harmonyName(fit.harmony), harmonyName(harmony));
    QVERIFY2(std::abs(fit.error - error) <= 0.05 + 1e-9, qPrintable(QString::number(fit.error)));
}

// The rows are points on a piecewise-linear map from HSV hue to the artist's hue. HSV 4 lies
// halfway between the knots at HSV 0 and 8, so it maps to 7.5, half of 15. The expected values for
// green and blue are written as interpolations inside their segments.
void tst_Harmony::artistWheelFollowsItsKnots_data()
{
    QTest::addColumn<double>("hsv");
    QTest::addColumn<double>("artist");
    QTest::newRow("red") << 0.0 << 0.0;
    QTest::newRow("orange knot") << 34.0 << 60.0;
    QTest::newRow("yellow sits at 120") << 60.0 << 120.0;
    QTest::newRow("green") << 120.0 << 150 + 15 * 17 / 20.0;
    QTest::newRow("blue") << 240.0 << 270 + 15 * 6 / 17.0;
    QTest::newRow("halfway between the first knots") << 4.0 << 7.5;
    QTest::newRow("last segment, wide in HSV") << 344.5 << 352.5;
    QTest::newRow("360 is red again") << 360.0 << 0.0;
}

// Both directions are checked. The inverse is compared with the HSV hue taken modulo 360, so the
// row for 360 expects hsvHueFromArtist(0) to give 0.
void tst_Harmony::artistWheelFollowsItsKnots()
{
    QFETCH(double, hsv);
    QFETCH(double, artist);
    QVERIFY2(std::abs(artistHueFromHsv(hsv) - artist) < 1e-9,
        qPrintable(QString::number(artistHueFromHsv(hsv))));
    QVERIFY2(std::abs(hsvHueFromArtist(artist) - std::fmod(hsv, 360)) < 1e-9,
        qPrintable(QString::number(hsvHueFromArtist(artist))));
}

// Walks HSV hue in quarter degrees. The artist's hue must rise strictly and stay under 360, so no
// two HSV hues share an artist's hue, and hsvHueFromArtist must undo each step to within 1e-9.
void tst_Harmony::artistWheelInvertsItself()
{
    double previous = -1;
    for (double hue = 0; hue < 360; hue += 0.25) {
        const double artist = artistHueFromHsv(hue);
        QVERIFY2(artist > previous && artist < 360, qPrintable(QString::number(hue)));
        previous = artist;
        QVERIFY2(std::abs(hsvHueFromArtist(artist) - hue) < 1e-9, qPrintable(QString::number(hue)));
    }
}

void tst_Harmony::fitOfHues_data()
{
    QTest::addColumn<std::vector<double>>("hues");
    QTest::addColumn<Harmony>("harmony");
    QTest::addColumn<double>("error");
    QTest::newRow("three neighbours across 0 are one family")
        << std::vector<double> {350, 0, 10} << Harmony::Monochromatic << 10.0;
    QTest::newRow("analogous in any order")
        << std::vector<double> {60, 0, 30} << Harmony::Analogous << 0.0;
    QTest::newRow("analogous across 0")
        << std::vector<double> {330, 0, 32} << Harmony::Analogous << 1.0;
    QTest::newRow("complementary pair and a twin")
        << std::vector<double> {200, 20, 22} << Harmony::Complementary << 1.0;
    QTest::newRow("split-complementary turned")
        << std::vector<double> {100, 250, 310} << Harmony::SplitComplementary << 0.0;
    QTest::newRow("triadic off by a little")
        << std::vector<double> {5, 120, 240} << Harmony::Triadic << 2.5;
    // 0 and 60 sit 180 and 240 from 180: the split-complementary turned by 30 fits them best.
    QTest::newRow("a pair and the opposite of one")
        << std::vector<double> {0, 60, 180} << Harmony::SplitComplementary << 15.0;
    // 105 apart: 37.5 short of analogous and 37.5 past complementary; the earlier wins.
    QTest::newRow("two: a tie goes to the earlier harmony")
        << std::vector<double> {0, 105} << Harmony::Analogous << 37.5;
    QTest::newRow("two: opposite")
        << std::vector<double> {10, 190} << Harmony::Complementary << 0.0;
    QTest::newRow("two: 170 apart")
        << std::vector<double> {355, 165} << Harmony::Complementary << 5.0;
    QTest::newRow("two: neighbours across 0")
        << std::vector<double> {350, 10} << Harmony::Analogous << 5.0;
    // With two hues each one moves half of the shortfall. Being 100 apart is 70 past the analogous
    // spacing of 30, giving 35, against 80 short of complementary, giving 40. Likewise 170 apart
    // is 5 off complementary, and 20 apart is 5 off analogous.
    QTest::newRow("two: 100 apart") << std::vector<double> {0, 100} << Harmony::Analogous << 35.0;
    QTest::newRow("two: the same hue")
        << std::vector<double> {42, 42} << Harmony::Monochromatic << 0.0;
}

// fit.hues must equal the number of hues passed in, since bare hues have nothing to set aside.
// Harmonies are compared by their names.
void tst_Harmony::fitOfHues()
{
    QFETCH(std::vector<double>, hues);
    QFETCH(Harmony, harmony);
    QFETCH(double, error);
    const HarmonyFit fit = fitHues(hues);
    QCOMPARE(fit.hues, int(hues.size()));
    QCOMPARE(harmonyName(fit.harmony), harmonyName(harmony));
    QVERIFY2(std::abs(fit.error - error) < 1e-9, qPrintable(QString::number(fit.error)));
    // Turning every hue alike turns the template with them.
    std::vector<double> turned = hues;
    for (double &h : turned)
        h = std::fmod(h + 137, 360);
    QCOMPARE(harmonyName(fitHues(turned).harmony), harmonyName(harmony));
    QVERIFY(std::abs(fitHues(turned).error - error) < 1e-9);
}

// setAside lists, in ascending order, the indexes of the colors whose toOklch c is under
// NeutralChroma. hues counts the colors that remain.
void tst_Harmony::nearNeutralColorsAreSetAsideOnEveryWheel_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("hues");
    QTest::addColumn<std::vector<int>>("setAside");
    QTest::newRow("a gray in the middle") << "C8553D 808080 2F5D8A" << 2 << std::vector<int> {1};
    // 1F1E1E has an HSV hue (0) but an Oklch chroma far under 0.03.
    QTest::newRow("a hue the eye cannot see")
        << "1F1E1E C8553D 2F5D8A" << 2 << std::vector<int> {0};
    QTest::newRow("two off-whites") << "FAF8F5 C8553D FFFFFF" << 1 << std::vector<int> {0, 2};
    QTest::newRow("all neutral") << "000000 808080 F5F5F0" << 0 << std::vector<int> {0, 1, 2};
    QTest::newRow("none neutral") << "C8553D 2F5D8A 81B29A" << 3 << std::vector<int> {};
}

// The first loop confirms that each listed index really is under NeutralChroma, so a row with a
// wrong index fails there. The same colors must then be set aside on every wheel, including the
// color wheel, and hueOn must return no hue for exactly those colors.
void tst_Harmony::nearNeutralColorsAreSetAsideOnEveryWheel()
{
    QFETCH(QString, scheme);
    QFETCH(int, hues);
    QFETCH(std::vector<int>, setAside);
    const std::vector<Rgb> list = colors(scheme);
    for (int i : setAside)
        QVERIFY(toOklch(list[i]).c < NeutralChroma);
    for (Wheel wheel : Wheels) {
        const HarmonyFit fit = fitHarmony(list, wheel);
        QCOMPARE(fit.hues, hues);
        QVERIFY(fit.setAside == setAside);
        for (size_t i = 0; i < list.size(); ++i) {
            const bool aside
                = std::find(setAside.begin(), setAside.end(), int(i)) != setAside.end();
            QCOMPARE(hueOn(wheel, list[i]).has_value(), !aside);
        }
    }
    // The two remaining hues are judged as a pair.
    if (hues == 2) {
        std::vector<double> remaining;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!isNearNeutral(list[i]))
                remaining.push_back(*hueOn(Wheel::Perceptual, list[i]));
        }
        // The scheme's error on the perceptual wheel must equal the error of the remaining hues
        // fitted alone, so set-aside colors take no part in it.
        QCOMPARE(fitHarmony(list, Wheel::Perceptual).error, fitHues(remaining).error);
    }
}

// The rows pin harmonyText's bands. Up to 5 reads as exact, above that up to 15 names the harmony,
// 15.2 through 30 reads as close to it, and 41 reads as no classic harmony with the closest one
// named. Degrees are rounded, so 8.5 shows as 9 and 22.4 as 22. Two hues get a "two colors:"
// prefix, fewer than two give no harmony to judge, and set-aside indexes are named from the label
// list, joined with commas and "and".
void tst_Harmony::words_data()
{
    QTest::addColumn<HarmonyFit>("fit");
    QTest::addColumn<QString>("words");
    QTest::newRow("none off") << fitOf(3, Harmony::Triadic, 0) << "exact triadic";
    QTest::newRow("5 is still exact") << fitOf(3, Harmony::Triadic, 5) << "exact triadic";
    QTest::newRow("just past 5") << fitOf(3, Harmony::Triadic, 5.01) << "triadic, 5° off";
    QTest::newRow("15 is still named")
        << fitOf(3, Harmony::SplitComplementary, 15) << "split-complementary, 15° off";
    QTest::newRow("just past 15") << fitOf(3, Harmony::Triadic, 15.2)
                                  << "close to triadic (15° off)";
    QTest::newRow("22") << fitOf(3, Harmony::Triadic, 22.4) << "close to triadic (22° off)";
    QTest::newRow("30 is still close")
        << fitOf(3, Harmony::Analogous, 30) << "close to analogous (30° off)";
    QTest::newRow("past 30") << fitOf(3, Harmony::Analogous, 41)
                             << "no classic harmony (closest: analogous, 41° off)";
    QTest::newRow("two colors") << fitOf(2, Harmony::Complementary, 4)
                                << "two colors: exact complementary";
    QTest::newRow("two colors, off")
        << fitOf(2, Harmony::Complementary, 8.5) << "two colors: complementary, 9° off";
    QTest::newRow("one hue, two set aside") << fitOf(1, Harmony::Monochromatic, 0, {0, 2})
                                            << "only one color has a hue: no harmony to judge; "
                                               "Top and Right set aside as near-neutral";
    QTest::newRow("no hue") << fitOf(0, Harmony::Monochromatic, 0, {0, 1, 2})
                            << "no color has a hue: no harmony to judge; Top, Left and Right set "
                               "aside as near-neutral";
    QTest::newRow("two colors, one set aside") << fitOf(2, Harmony::Analogous, 12,
        {1}) << "two colors: analogous, 12° off; Left set aside as near-neutral";
}

// The labels are picked by set-aside index: 0 is Top, 1 is Left and 2 is Right.
void tst_Harmony::words()
{
    QFETCH(HarmonyFit, fit);
    QFETCH(QString, words);
    QCOMPARE(
        harmonyText(fit, {QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Right")}),
        words);
}

void tst_Harmony::companionsOnEachWheel_data()
{
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<Wheel>("wheel");
    QTest::addColumn<bool>("turns");
    QTest::addColumn<Rgb>("left");
    QTest::addColumn<Rgb>("right");
    // Adds a row whose companions must exist, parsing each single hex through colors and taking
    // its only element.
    const auto row
        = [](const char *name, const char *top, Wheel wheel, const char *left, const char *right) {
              QTest::newRow(name) << colors(QString::fromLatin1(top)).front() << wheel << true
                                  << colors(QString::fromLatin1(left)).front()
                                  << colors(QString::fromLatin1(right)).front();
          };
    // The color wheel is Automatic mode as it always was: Left (blue, red, green), Right (green,
    // blue, red), for near-neutral colors too.
    row("color wheel: orange", "FF8040", Wheel::Color, "40FF80", "8040FF");
    row("color wheel: terracotta", "E07A5F", Wheel::Color, "5FE07A", "7A5FE0");
    row("color wheel: near-neutral sand still turns", "D9D0C1", Wheel::Color, "C1D9D0", "D0C1D9");
    // A gray turns into itself, since it has nothing to rotate.
    row("color wheel: gray stays", "777777", Wheel::Color, "777777", "777777");
    // Red is 0 on the artist's wheel; 120 is HSV 60 (yellow), 240 is HSV 204, where green is
    // 255 * (1 - (204 - 180) / 60) = 153 (0x99) under full blue.
    row("artist's wheel: red", "FF0000", Wheel::Artist, "FFFF00", "0099FF");
    // E07A5F: HSV hue 60 * 27 / 129 = 12.558, artist 15 + 15 * 4.558 / 9 = 22.597, saturation
    // 129 / 224, value 224 / 255, so the two lesser components of a turned color run 95..224.
    // Left: artist 142.597, HSV 81 + 22 * 7.597 / 15 = 92.142, green full, blue 95, red
    // 95 + 129 * (120 - 92.142) / 60 = 154.89 -> 9B E0 5F.
    // Right: artist 262.597, HSV 219 + 15 * 7.597 / 15 = 226.597, blue full, red 95, green
    // 95 + 129 * (240 - 226.597) / 60 = 123.82 -> 5F 7C E0.
    row("artist's wheel: terracotta", "E07A5F", Wheel::Artist, "9BE05F", "5F7CE0");
    // The perceptual wheel gives the same colors for red as the gamut rows for red turned by 120
    // and 240, including the mapping back into gamut.
    row("perceptual wheel: red mapped back into gamut", "FF0000", Wheel::Perceptual, "00A836",
        "5577FF");
    row("perceptual wheel: terracotta in gamut", "E07A5F", Wheel::Perceptual, "47B377", "8492EC");
    // On the artist's and perceptual wheels, a near-neutral or gray color has no hue, so
    // companions returns no pair. The empty Rgb values in these rows are never read.
    for (Wheel wheel : {Wheel::Artist, Wheel::Perceptual}) {
        QTest::addRow("%s: near-neutral sand has no hue to turn", qPrintable(wheelName(wheel)))
            << colors(QStringLiteral("D9D0C1")).front() << wheel << false << Rgb {} << Rgb {};
        QTest::addRow("%s: gray has no hue to turn", qPrintable(wheelName(wheel)))
            << colors(QStringLiteral("777777")).front() << wheel << false << Rgb {} << Rgb {};
    }
}

// For the color wheel the pair must also equal Rgb's own leftCompanion and rightCompanion, so that
// wheel and those methods cannot disagree.
void tst_Harmony::companionsOnEachWheel()
{
    QFETCH(Rgb, top);
    QFETCH(Wheel, wheel);
    QFETCH(bool, turns);
    QFETCH(Rgb, left);
    QFETCH(Rgb, right);
    const auto pair = companions(top, wheel);
    QCOMPARE(pair.has_value(), turns);
    if (!turns)
        return;
    QCOMPARE((*pair)[0], left);
    QCOMPARE((*pair)[1], right);
    if (wheel == Wheel::Color) {
        QCOMPARE((*pair)[0], top.leftCompanion());
        QCOMPARE((*pair)[1], top.rightCompanion());
    }
}

QTEST_APPLESS_MAIN(tst_Harmony)
#include "tst_harmony.moc"
