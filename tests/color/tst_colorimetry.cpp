// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"

#include <QTest>

#include <cmath>

using namespace tintara::color;

// Registering these types with the meta-type system lets them serve as QTest data columns and be
// read back with QFETCH; without it addColumn and QFETCH for these types would not compile.
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(Lab)
Q_DECLARE_METATYPE(ContrastVerdict)
Q_DECLARE_METATYPE(LrvGuidance)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The result of fromHex is dereferenced unchecked, so this helper is only called with well-formed
// six-digit hex literals.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// The bound is inclusive: a difference exactly equal to the tolerance still counts as near.
bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

// Builds the failure message for QVERIFY2, printing both values to ten significant digits so that
// small misses stay visible.
QString why(double actual, double expected)
{
    return QStringLiteral("got %1, expected %2").arg(actual, 0, 'g', 10).arg(expected, 0, 'g', 10);
}

} // namespace

// Light, contrast and the color spaces, against the published figures they are defined by.
class tst_Colorimetry : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in declaration order. Each slot ending in _data fills a table, and
    // the slot of the same name without the suffix runs once per row of it.
    void decodeFollowsBothPiecesOfTheCurve_data();
    void decodeFollowsBothPiecesOfTheCurve();
    void encodeInvertsDecodeForEveryComponent();
    void encodeClampsAndRoundsToNearest_data();
    void encodeClampsAndRoundsToNearest();
    void encodeByTableAgreesWithEncodeEverywhere();

    void contrastAndLrvOfPublishedPairs_data();
    void contrastAndLrvOfPublishedPairs();
    void verdictJudgesTheUnroundedRatio_data();
    void verdictJudgesTheUnroundedRatio();
    void lrvGuidanceSteps_data();
    void lrvGuidanceSteps();

    void xyzOfWhiteIsTheD65White();
    void lab_data();
    void lab();
    void deltaE2000OfTheSharmaPairs_data();
    void deltaE2000OfTheSharmaPairs();

    void oklabAndOklch_data();
    void oklabAndOklch();
    void hsv_data();
    void hsv();
};

void tst_Colorimetry::decodeFollowsBothPiecesOfTheCurve_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<double>("linear");
    QTest::newRow("black") << 0 << 0.0;
    // 10/255 = 0.03922 is below the 0.04045 threshold, so decoding divides by 12.92 instead of
    // applying the power curve.
    QTest::newRow("10 is on the straight piece") << 10 << 10 / 255.0 / 12.92;
    // 11/255 = 0.04314 is the first component past the threshold. It checks the switch to the
    // offset power curve with exponent 2.4.
    QTest::newRow("11 is past 0.04045, on the power")
        << 11 << std::pow((11 / 255.0 + 0.055) / 1.055, 2.4);
    QTest::newRow("128") << 128 << std::pow((128 / 255.0 + 0.055) / 1.055, 2.4);
    QTest::newRow("white") << 255 << 1.0;
    // Out-of-range components are clamped before decoding rather than extrapolated.
    QTest::newRow("below 0 is black") << -4 << 0.0;
    QTest::newRow("above 255 is white") << 300 << 1.0;
}

void tst_Colorimetry::decodeFollowsBothPiecesOfTheCurve()
{
    QFETCH(int, component);
    QFETCH(double, linear);
    // The 1e-15 tolerance leaves room only for rounding in the last bits, so decode must follow
    // the same formula as the row values.
    QVERIFY2(near(decode(component), linear, 1e-15), qPrintable(why(decode(component), linear)));
}

void tst_Colorimetry::encodeInvertsDecodeForEveryComponent()
{
    // Starting at -1 lets decode(0) = 0 pass the strict comparison on the first pass.
    double previous = -1;
    for (int c = 0; c <= 255; ++c) {
        // Decoding must be strictly increasing; if two components decoded to the same linear
        // value, encode could not return both of them.
        QVERIFY2(decode(c) > previous, qPrintable(QString::number(c)));
        previous = decode(c);
        QCOMPARE(encode(decode(c)), c);
        // The three channels take different values in each pass (c, 255 - c, c/2 with integer
        // division), so a swapped or shared channel in toLinear or fromLinear would show up.
        QCOMPARE(fromLinear(toLinear(Rgb {c, 255 - c, c / 2})), (Rgb {c, 255 - c, c / 2}));
    }
}

void tst_Colorimetry::encodeClampsAndRoundsToNearest_data()
{
    QTest::addColumn<double>("linear");
    QTest::addColumn<int>("component");
    QTest::newRow("negative light is black") << -0.2 << 0;
    // NaN must encode to 0 and not to an arbitrary value from a failed comparison or cast.
    QTest::newRow("not a number is black") << std::nan("") << 0;
    QTest::newRow("more than white is white") << 1.7 << 255;
    // 12.92 * 0.0001 * 255 = 0.329: rounds down; 0.0002 gives 0.659: rounds up.
    QTest::newRow("straight piece rounds down") << 0.0001 << 0;
    QTest::newRow("straight piece rounds up") << 0.0002 << 1;
    // 0.5 linear encodes to 0.735357 * 255 = 187.516.
    QTest::newRow("middle of linear light") << 0.5 << 188;
    // 0.2126 is the linear luminance of pure red; the gray that has the same luminance encodes to
    // component 127.
    QTest::newRow("relative luminance of red as a gray") << 0.2126 << 127;
}

void tst_Colorimetry::encodeClampsAndRoundsToNearest()
{
    QFETCH(double, linear);
    QFETCH(int, component);
    QCOMPARE(encode(linear), component);
    // The table encoder must give exactly the same answer as the formula on every row, including
    // the clamped and NaN rows.
    QCOMPARE(encodeByTable(linear), component);
}

void tst_Colorimetry::encodeByTableAgreesWithEncodeEverywhere()
{
    // Right at each step between two components, where a table is most likely to be off by one.
    for (int k = 1; k <= 255; ++k) {
        // This is the linear value of component k - 0.5, the midpoint where rounding flips from
        // k-1 to k. For k up to 10, (k - 0.5)/255 stays below 0.04045 (9.5/255 = 0.03725), so the
        // straight piece applies. From k = 11 on (10.5/255 = 0.04118), the power piece applies.
        double boundary
            = k <= 10 ? (k - 0.5) / 255 / 12.92 : std::pow(((k - 0.5) / 255 + 0.055) / 1.055, 2.4);
        // The walk starts eight representable doubles below the midpoint and then steps sixteen
        // doubles upward. This compares both encoders on every neighbouring value on each side of
        // the flip.
        for (int step = 0; step < 8; ++step)
            boundary = std::nextafter(boundary, -1.0);
        for (int step = 0; step < 16; ++step) {
            QVERIFY2(encodeByTable(boundary) == encode(boundary),
                qPrintable(QStringLiteral("at %1 near step %2").arg(boundary, 0, 'g', 17).arg(k)));
            boundary = std::nextafter(boundary, 2.0);
        }
    }
    // A further 2^20 + 1 evenly spaced samples cover the whole range from 0 to 1 inclusive,
    // between the boundaries.
    constexpr int Samples = 1 << 20;
    for (int i = 0; i <= Samples; ++i) {
        const double linear = double(i) / Samples;
        QVERIFY2(
            encodeByTable(linear) == encode(linear), qPrintable(QString::number(linear, 'g', 17)));
    }
}

void tst_Colorimetry::contrastAndLrvOfPublishedPairs_data()
{
    QTest::addColumn<Rgb>("first");
    QTest::addColumn<Rgb>("second");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("ratioTolerance");
    QTest::addColumn<double>("firstLrv");
    QTest::addColumn<double>("secondLrv");
    QTest::addColumn<ContrastVerdict>("verdict");
    // 4.478 is below 4.5 but at least 3, so this pair is only good enough for large text.
    QTest::newRow("777777 on white fails AA") << hex("777777") << hex("FFFFFF") << 4.478 << 0.0005
                                              << 18.45 << 100.0 << ContrastVerdict::LargeTextOnly;
    QTest::newRow("767676 on white passes AA") << hex("767676") << hex("FFFFFF") << 4.542 << 0.0005
                                               << 18.12 << 100.0 << ContrastVerdict::PassesAA;
    QTest::newRow("595959 on white passes AAA") << hex("595959") << hex("FFFFFF") << 7.005 << 0.0005
                                                << 9.99 << 100.0 << ContrastVerdict::PassesAAA;
    QTest::newRow("black on white") << hex("000000") << hex("FFFFFF") << 21.0 << 1e-12 << 0.0
                                    << 100.0 << ContrastVerdict::PassesAAA;
    // The ratio 4.5005 would show as 4.50 when rounded. The tolerance keeps the accepted ratio at
    // 4.50045 or above, so it still clears 4.5 and checks that the verdict uses the unrounded
    // value.
    QTest::newRow("D9D0C1 and 2F5D8A pass AA only unrounded")
        << hex("D9D0C1") << hex("2F5D8A") << 4.5005 << 0.00005 << 63.71 << 10.27
        << ContrastVerdict::PassesAA;
    QTest::newRow("2F5D8A and C8553D") << hex("2F5D8A") << hex("C8553D") << 1.579 << 0.0005 << 10.27
                                       << 19.11 << ContrastVerdict::Fails;
}

void tst_Colorimetry::contrastAndLrvOfPublishedPairs()
{
    QFETCH(Rgb, first);
    QFETCH(Rgb, second);
    QFETCH(double, ratio);
    QFETCH(double, ratioTolerance);
    QFETCH(double, firstLrv);
    QFETCH(double, secondLrv);
    QFETCH(ContrastVerdict, verdict);
    const double actual = contrastRatio(first, second);
    QVERIFY2(near(actual, ratio, ratioTolerance), qPrintable(why(actual, ratio)));
    // Contrast must not depend on argument order; equality is exact, so the lighter and darker
    // colors must be picked before dividing.
    QCOMPARE(contrastRatio(second, first), actual);
    QVERIFY2(
        near(lrvEstimate(first), firstLrv, 0.005), qPrintable(why(lrvEstimate(first), firstLrv)));
    QVERIFY2(near(lrvEstimate(second), secondLrv, 0.005),
        qPrintable(why(lrvEstimate(second), secondLrv)));
    // Exact equality pins the light reflectance estimate to 100 times relative luminance, with no
    // separate rounding.
    QCOMPARE(lrvEstimate(first), 100 * relativeLuminance(first));
    // The verdict is taken from the computed ratio, not the row's rounded figure, so the 4.5005
    // row tests the real result.
    QCOMPARE(contrastVerdict(actual), verdict);
}

void tst_Colorimetry::verdictJudgesTheUnroundedRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<ContrastVerdict>("verdict");
    QTest::newRow("no contrast") << 1.0 << ContrastVerdict::Fails;
    // The thresholds 3, 4.5 and 7 are inclusive lower bounds. Any value just below one of them
    // gets the lower verdict.
    QTest::newRow("just under 3") << 2.9999 << ContrastVerdict::Fails;
    QTest::newRow("3 exactly") << 3.0 << ContrastVerdict::LargeTextOnly;
    QTest::newRow("4.49 fails AA") << 4.49 << ContrastVerdict::LargeTextOnly;
    QTest::newRow("4.4999 still fails AA") << 4.4999 << ContrastVerdict::LargeTextOnly;
    QTest::newRow("4.5 exactly") << 4.5 << ContrastVerdict::PassesAA;
    QTest::newRow("6.999") << 6.999 << ContrastVerdict::PassesAA;
    QTest::newRow("7 exactly") << 7.0 << ContrastVerdict::PassesAAA;
    QTest::newRow("the most there is") << 21.0 << ContrastVerdict::PassesAAA;
}

void tst_Colorimetry::verdictJudgesTheUnroundedRatio()
{
    QFETCH(double, ratio);
    QFETCH(ContrastVerdict, verdict);
    QCOMPARE(contrastVerdict(ratio), verdict);
}

void tst_Colorimetry::lrvGuidanceSteps_data()
{
    QTest::addColumn<double>("difference");
    QTest::addColumn<LrvGuidance>("guidance");
    QTest::newRow("53.4") << 53.4 << LrvGuidance::Distinguishable;
    // 30 and 20 are inclusive lower bounds for the two better guidance steps.
    QTest::newRow("30 exactly") << 30.0 << LrvGuidance::Distinguishable;
    QTest::newRow("29.99") << 29.99 << LrvGuidance::LargeAreasOnly;
    QTest::newRow("20 exactly") << 20.0 << LrvGuidance::LargeAreasOnly;
    QTest::newRow("19.99") << 19.99 << LrvGuidance::TooClose;
    QTest::newRow("8.8") << 8.8 << LrvGuidance::TooClose;
    // A negative difference is judged by its size: -31 gets the same guidance as 31.
    QTest::newRow("darker minus lighter") << -31.0 << LrvGuidance::Distinguishable;
}

void tst_Colorimetry::lrvGuidanceSteps()
{
    QFETCH(double, difference);
    QFETCH(LrvGuidance, guidance);
    QCOMPARE(lrvGuidance(difference), guidance);
}

void tst_Colorimetry::xyzOfWhiteIsTheD65White()
{
    // Converting white must give the D65 white point in every one of the three components.
    const Vector3 white = toXyz(hex("FFFFFF"));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(near(white[i], WhiteD65[i], 1e-6), qPrintable(why(white[i], WhiteD65[i])));
    // The Y component of pure red is its luminance coefficient, checked to 1e-12.
    QVERIFY(near(toXyz(hex("FF0000"))[1], 0.2126729, 1e-12));
}

void tst_Colorimetry::lab_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Lab>("lab");
    // Each Lab component is checked to within 0.005, which matches the two-decimal precision of
    // the row values.
    QTest::newRow("red") << hex("FF0000") << Lab {53.24, 80.09, 67.20};
    QTest::newRow("white") << hex("FFFFFF") << Lab {100, 0, 0};
    QTest::newRow("black") << hex("000000") << Lab {0, 0, 0};
}

void tst_Colorimetry::lab()
{
    QFETCH(Rgb, color);
    QFETCH(Lab, lab);
    const Lab actual = toLab(color);
    QVERIFY2(near(actual.l, lab.l, 0.005), qPrintable(why(actual.l, lab.l)));
    QVERIFY2(near(actual.a, lab.a, 0.005), qPrintable(why(actual.a, lab.a)));
    QVERIFY2(near(actual.b, lab.b, 0.005), qPrintable(why(actual.b, lab.b)));
}

void tst_Colorimetry::deltaE2000OfTheSharmaPairs_data()
{
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("deltaE");
    QTest::newRow("pair 1") << Lab {50, 2.6772, -79.7751} << Lab {50, 0, -82.7485} << 2.0425;
    // With one chroma at zero the hue is undefined, so the hue-difference term must not produce
    // NaN or a spurious hue.
    QTest::newRow("pair 7: one chroma is 0") << Lab {50, 0, 0} << Lab {50, -1, 2} << 2.3669;
    // These hues lie just either side of 0/360 degrees, so the mean hue must wrap around the
    // circle instead of averaging to about 180.
    QTest::newRow("pair 9: mean hue across 360")
        << Lab {50, 2.49, -0.001} << Lab {50, -2.49, 0.0009} << 7.1792;
    QTest::newRow("pair 17") << Lab {50, 2.5, 0} << Lab {73, 25, -18} << 27.1492;
    QTest::newRow("pair 25") << Lab {60.2574, -34.0099, 36.2677} << Lab {60.4626, -34.1751, 39.4387}
                             << 1.2644;
    QTest::newRow("pair 34: very dark")
        << Lab {2.0776, 0.0795, -1.135} << Lab {0.9033, -0.0636, -0.5514} << 0.9082;
    // Identical colors must give exactly 0 within tolerance, which checks that nothing divides by
    // a zero hue or chroma difference.
    QTest::newRow("the same color") << Lab {60, 20, -30} << Lab {60, 20, -30} << 0.0;
}

void tst_Colorimetry::deltaE2000OfTheSharmaPairs()
{
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, deltaE);
    const double forward = deltaE2000(first, second);
    // Both argument orders are checked against the same figure, so the formula must be symmetric.
    const double backward = deltaE2000(second, first);
    QVERIFY2(near(forward, deltaE, 0.00005), qPrintable(why(forward, deltaE)));
    QVERIFY2(near(backward, deltaE, 0.00005), qPrintable(why(backward, deltaE)));
}

void tst_Colorimetry::oklabAndOklch_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("h");
    QTest::newRow("red") << hex("FF0000") << 0.627955 << 0.224863 << 0.125846 << 0.2577 << 29.23;
    QTest::newRow("green") << hex("00FF00") << 0.866440 << -0.233888 << 0.179498 << 0.2948
                           << 142.50;
    QTest::newRow("blue") << hex("0000FF") << 0.452014 << -0.032457 << -0.311528 << 0.3132
                          << 264.05;
    // An h of -1 marks a row whose hue is not checked, because white has no meaningful hue.
    QTest::newRow("white") << hex("FFFFFF") << 1.0 << 0.0 << 0.0 << 0.0 << -1.0;
}

void tst_Colorimetry::oklabAndOklch()
{
    QFETCH(Rgb, color);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, h);
    const Oklab lab = toOklab(color);
    QVERIFY2(near(lab.l, l, 1e-6), qPrintable(why(lab.l, l)));
    QVERIFY2(near(lab.a, a, 1e-6), qPrintable(why(lab.a, a)));
    QVERIFY2(near(lab.b, b, 1e-6), qPrintable(why(lab.b, b)));
    const Oklch lch = toOklch(color);
    QVERIFY2(near(lch.l, l, 1e-6), qPrintable(why(lch.l, l)));
    QVERIFY2(near(lch.c, c, 0.00005), qPrintable(why(lch.c, c)));
    // For the marked row, the test checks instead that chroma falls below NeutralChroma, the point
    // where hue is treated as undefined.
    if (h >= 0)
        QVERIFY2(near(lch.h, h, 0.005), qPrintable(why(lch.h, h)));
    else
        QVERIFY(lch.c < NeutralChroma);
}

void tst_Colorimetry::hsv_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<std::optional<double>>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    QTest::newRow("red") << hex("FF0000") << std::optional(0.0) << 1.0 << 1.0;
    QTest::newRow("yellow") << hex("FFFF00") << std::optional(60.0) << 1.0 << 1.0;
    QTest::newRow("green") << hex("00FF00") << std::optional(120.0) << 1.0 << 1.0;
    QTest::newRow("blue") << hex("0000FF") << std::optional(240.0) << 1.0 << 1.0;
    QTest::newRow("rose wraps below 360")
        << hex("FF0040") << std::optional(360 - 60 * 64 / 255.0) << 1.0 << 1.0;
    // For C8553D, max is 200 (red) and min is 61, so delta is 139. Hue = 60·(85 − 61)/139 = 10.36,
    // saturation = 139/200 = 0.695, value = 200/255 = 0.784.
    QTest::newRow("muted orange") << hex("C8553D") << std::optional(60 * 24 / 139.0) << 0.695
                                  << 0.784;
    // With equal channels, saturation is 0 and hue is empty instead of 0. Value is still max/255.
    QTest::newRow("gray has no hue")
        << hex("808080") << std::optional<double>() << 0.0 << 128 / 255.0;
    QTest::newRow("black has no hue") << hex("000000") << std::optional<double>() << 0.0 << 0.0;
}

void tst_Colorimetry::hsv()
{
    QFETCH(Rgb, color);
    QFETCH(std::optional<double>, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    const Hsv hsv = toHsv(color);
    // Whether a hue is present must match the row exactly; its numeric value is compared only when
    // both have one.
    QCOMPARE(hsv.hue.has_value(), hue.has_value());
    if (hue)
        QVERIFY2(near(*hsv.hue, *hue, 1e-9), qPrintable(why(*hsv.hue, *hue)));
    QVERIFY2(near(hsv.saturation, saturation, 0.0005), qPrintable(why(hsv.saturation, saturation)));
    QVERIFY2(near(hsv.value, value, 0.0005), qPrintable(why(hsv.value, value)));
    // The standalone hue helper must agree with toHsv, including returning empty for grays.
    QCOMPARE(hsvHue(color), hsv.hue);
    // Converting back must recover the exact 8-bit color, including for the grays with no hue.
    QCOMPARE(fromHsv(hsv), color);
}

// This generates a main that runs the tests without creating an application object. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_Colorimetry)
#include "tst_colorimetry.moc"
