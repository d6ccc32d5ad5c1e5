// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/vision.h"
#include "support/printers.h"

#include <QTest>

#include <cmath>

using namespace tintara::color;

// These metatypes make the vision, light and matrix types usable as QTest data columns.
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(Vision)
Q_DECLARE_METATYPE(Light)
Q_DECLARE_METATYPE(Chromaticity)
Q_DECLARE_METATYPE(Matrix3)

namespace {

// Dereferences without a check; callers pass only six valid hex digits.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// Packs a 32-bit pixel with alpha in the top byte, then red, green and blue; alpha defaults to
// opaque.
std::uint32_t pixel(Rgb color, std::uint32_t alpha = 0xFF)
{
    return alpha << 24 | std::uint32_t(color.red) << 16 | std::uint32_t(color.green) << 8
        | std::uint32_t(color.blue);
}

// The components every test sweeps: every 4th value and the top one.
QList<int> sweep(int step)
{
    QList<int> values;
    // The strict bound and the 255 added after it make the top value appear once: step 17 gives 0
    // to 238 and then 255, sixteen values in all.
    for (int v = 0; v < 255; v += step)
        values << v;
    values << 255;
    return values;
}

} // namespace

// Color vision and light, against the published checks, and the fast transform against the
// direct formulas.
class tst_Vision : public QObject
{
    Q_OBJECT
private slots:
    void simulatedColors_data();
    void simulatedColors();
    void graysStayPutForEveryVision();
    void achromatopsiaShowsLuminanceAsGray();

    void bradfordD65ToD50IsLindbloomsMatrix();
    void kimCubicAt2700K();
    void kimCubicPiecesMeet();
    void colorsUnderLight_data();
    void colorsUnderLight();
    void whiteStaysInGamutUnderEveryLight();

    void seenIsVisionAfterLight_data();
    void seenIsVisionAfterLight();
    void transformMatchesTheDirectPipeline_data();
    void transformMatchesTheDirectPipeline();
    void normalVisionInDaylightChangesNothing();
    void pixelsKeepAlphaAndRunsMapOnce();
    void paletteMapsEachColor();
};

void tst_Vision::simulatedColors_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("seen");
    QTest::newRow("protanopia red") << Vision::Protanopia << hex("FF0000") << hex("6D5F00");
    QTest::newRow("protanopia blue") << Vision::Protanopia << hex("0000FF") << hex("0059FF");
    QTest::newRow("deuteranopia red") << Vision::Deuteranopia << hex("FF0000") << hex("A39000");
    QTest::newRow("tritanopia red, first plane")
        << Vision::Tritanopia << hex("FF0000") << hex("FF004E");
    QTest::newRow("tritanopia blue, second plane")
        << Vision::Tritanopia << hex("0000FF") << hex("006288");
    QTest::newRow("tritanopia white") << Vision::Tritanopia << hex("FFFFFF") << hex("FFFFFF");
    QTest::newRow("normal vision") << Vision::Normal << hex("C8553D") << hex("C8553D");
}

void tst_Vision::simulatedColors()
{
    QFETCH(Vision, vision);
    QFETCH(Rgb, color);
    QFETCH(Rgb, seen);
    // The direct simulation, seen() in daylight and the fast transform must all give the same
    // 8-bit color.
    QCOMPARE(simulate(color, vision), seen);
    QCOMPARE(tintara::color::seen(color, vision, Light::Daylight), seen);
    QCOMPARE(ColorTransform(vision).map(color), seen);
}

void tst_Vision::graysStayPutForEveryVision()
{
    // Every level of gray must map to itself, in both the direct and the fast path, for each
    // vision.
    for (Vision vision : Visions) {
        const ColorTransform transform(vision);
        for (int v = 0; v <= 255; ++v) {
            QCOMPARE(simulate(Rgb {v, v, v}, vision), (Rgb {v, v, v}));
            QCOMPARE(transform.map(Rgb {v, v, v}), (Rgb {v, v, v}));
        }
    }
}

void tst_Vision::achromatopsiaShowsLuminanceAsGray()
{
    for (int r : sweep(17)) {
        for (int g : sweep(17)) {
            for (int b : sweep(17)) {
                const Rgb color {r, g, b};
                // The expected gray is the encoded relative luminance, checked over 16 values per
                // channel, 4096 colors.
                const int gray = encode(relativeLuminance(color));
                QCOMPARE(simulate(color, Vision::Achromatopsia), (Rgb {gray, gray, gray}));
            }
        }
    }
}

void tst_Vision::bradfordD65ToD50IsLindbloomsMatrix()
{
    const Matrix3 expected {{{
        {1.0478112, 0.0228866, -0.0501270},
        {0.0295424, 0.9904844, -0.0170491},
        {-0.0092345, 0.0150436, 0.7521316},
    }}};
    // The arguments are the XYZ of the D65 and D50 whites with Y = 1; each element must be within
    // 1e-6 of the expected matrix.
    const Matrix3 actual = bradfordAdaptation({0.95047, 1, 1.08883}, {0.96422, 1, 0.82521});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            QVERIFY2(std::abs(actual[r][c] - expected[r][c]) <= 1e-6,
                qPrintable(
                    QStringLiteral("(%1, %2): %3").arg(r).arg(c).arg(actual[r][c], 0, 'f', 9)));
        }
    }
    // Adapting a white to itself must give the identity matrix to within 1e-12.
    const Matrix3 same = bradfordAdaptation({0.95047, 1, 1.08883}, {0.95047, 1, 1.08883});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            QVERIFY(std::abs(same[r][c] - (r == c ? 1 : 0)) <= 1e-12);
    }
}

void tst_Vision::kimCubicAt2700K()
{
    // The chromaticity at 2700 K must be within 0.000005 of the expected coordinates, and
    // Light::Warm must use exactly this point.
    const Chromaticity warm = planckianChromaticity(2700);
    QVERIFY2(std::abs(warm.x - 0.45931) <= 0.000005, qPrintable(QString::number(warm.x, 'f', 7)));
    QVERIFY2(std::abs(warm.y - 0.41066) <= 0.000005, qPrintable(QString::number(warm.y, 'f', 7)));
    QCOMPARE(chromaticityOf(Light::Warm).x, warm.x);
    QCOMPARE(chromaticityOf(Light::Warm).y, warm.y);
}

void tst_Vision::kimCubicPiecesMeet()
{
    // The fit changes its y polynomial at 2222 K; the locus must not jump there.
    const Chromaticity below = planckianChromaticity(2221.999);
    // The two temperatures lie on each side of the 2222 K change, one thousandth apart.
    const Chromaticity above = planckianChromaticity(2222);
    QVERIFY2(std::abs(below.y - above.y) < 0.0005,
        qPrintable(QStringLiteral("%1 / %2").arg(below.y).arg(above.y)));
    // Hotter is bluer: x falls all along the range.
    double previousX = 1;
    // Checks every 37 K from 1667 to 4000.
    for (double kelvin = 1667; kelvin <= 4000; kelvin += 37) {
        const double x = planckianChromaticity(kelvin).x;
        QVERIFY2(x < previousX, qPrintable(QString::number(kelvin)));
        previousX = x;
    }
}

void tst_Vision::colorsUnderLight_data()
{
    QTest::addColumn<Chromaticity>("white");
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("seen");
    QTest::newRow("white under A") << whites::A << hex("FFFFFF") << hex("FFB264");
    // Gray must be adapted in the same ratios as white: each channel ends near half of white's.
    QTest::newRow("gray under A") << whites::A << hex("808080") << hex("80582E");
    QTest::newRow("white under 2700 K")
        << chromaticityOf(Light::Warm) << hex("FFFFFF") << hex("FFAD59");
    QTest::newRow("stone under D75") << whites::D75 << hex("D9D0C1") << hex("C6C4C1");
}

void tst_Vision::colorsUnderLight()
{
    QFETCH(Chromaticity, white);
    QFETCH(Rgb, color);
    QFETCH(Rgb, seen);
    QCOMPARE(underLight(color, white), seen);
    // A transform with normal vision and the matrix for a white must agree with underLight for
    // that white.
    QCOMPARE(ColorTransform(Vision::Normal, lightMatrix(white)).map(color), seen);
}

void tst_Vision::whiteStaysInGamutUnderEveryLight()
{
    // Daylight leaves colors unchanged, and CoolDaylight gives the same stone color as the
    // whites::D75 row.
    QCOMPARE(underLight(hex("FFFFFF"), Light::Daylight), hex("FFFFFF"));
    QCOMPARE(underLight(hex("D9D0C1"), Light::Daylight), hex("D9D0C1"));
    QCOMPARE(underLight(hex("D9D0C1"), Light::CoolDaylight), hex("C6C4C1"));
    for (Light light : Lights) {
        const Matrix3 m = lightMatrix(light);
        // The linear image of white under each light must have its largest channel at exactly 1,
        // so white reaches the gamut's edge without going past it.
        const Vector3 white = m * Vector3 {1, 1, 1};
        QCOMPARE(std::max({white[0], white[1], white[2]}), 1.0);
    }
}

void tst_Vision::seenIsVisionAfterLight_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Light>("light");
    // One row for each pair of vision and light.
    for (Vision vision : Visions) {
        for (Light light : Lights) {
            QTest::addRow("%s, %s", qPrintable(visionName(vision)), qPrintable(lightName(light)))
                << vision << light;
        }
    }
}

void tst_Vision::seenIsVisionAfterLight()
{
    QFETCH(Vision, vision);
    QFETCH(Light, light);
    // sweep(15) gives 18 values per channel, 5832 colors per row.
    for (int r : sweep(15)) {
        for (int g : sweep(15)) {
            for (int b : sweep(15)) {
                const Rgb color {r, g, b};
                const Rgb result = seen(color, vision, light);
                // With normal vision only the light acts.
                if (vision == Vision::Normal)
                    QCOMPARE(result, underLight(color, light));
                // In daylight only the vision acts.
                if (light == Light::Daylight)
                    QCOMPARE(result, simulate(color, vision));
                // Only the shown color is clamped: an adapted color outside the screen's gamut
                // reaches the eye whole.
                const Vector3 adapted = lightMatrix(light) * toLinear(color);
                if (vision == Vision::Achromatopsia) {
                    // The gray comes from the luminance of the adapted linear color before it is
                    // clamped, using the Rec. 709 weights.
                    const double y
                        = 0.2126 * adapted[0] + 0.7152 * adapted[1] + 0.0722 * adapted[2];
                    QCOMPARE(result, (Rgb {encode(y), encode(y), encode(y)}));
                }
            }
        }
    }
}

void tst_Vision::transformMatchesTheDirectPipeline_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Matrix3>("light");
    QTest::addColumn<int>("firstValue");
    for (Vision vision : Visions) {
        for (Light light : Lights) {
            QTest::addRow("%s, %s", qPrintable(visionName(vision)), qPrintable(lightName(light)))
                << vision << lightMatrix(light) << int(vision) % 4;
        }
        // One more row per vision uses the matrix made from whites::A and starts at an offset two
        // further on.
        QTest::addRow("%s, A", qPrintable(visionName(vision)))
            << vision << lightMatrix(whites::A) << (int(vision) + 2) % 4;
    }
}

void tst_Vision::transformMatchesTheDirectPipeline()
{
    QFETCH(Vision, vision);
    QFETCH(Matrix3, light);
    QFETCH(int, firstValue);
    const ColorTransform transform(vision, light);
    // Every 4th value per channel, from a different start in each row, so that together the
    // rows reach every component value.
    QList<int> values;
    // Starting at 1, for example, gives 1, 5, … 253: 64 values, 262144 colors for the row.
    for (int v = firstValue; v <= 255; v += 4)
        values << v;
    int mismatches = 0;
    QString first;
    for (int r : values) {
        for (int g : values) {
            for (int b : values) {
                const Rgb color {r, g, b};
                const Rgb direct = seen(color, vision, light);
                const Rgb fast = transform.map(color);
                // Every mismatch is counted, but only the first one, found while the count is
                // still 0, is kept for the message.
                if (fast != direct && mismatches++ == 0)
                    first = QStringLiteral("#%1: %2, not %3")
                                .arg(color.hex(), fast.hex(), direct.hex());
            }
        }
    }
    QVERIFY2(mismatches == 0,
        qPrintable(QStringLiteral("%1 differ, first %2").arg(mismatches).arg(first)));
}

void tst_Vision::normalVisionInDaylightChangesNothing()
{
    // A default transform is the identity; a vision other than normal, or a light other than
    // daylight, makes it something else.
    const ColorTransform identity;
    QVERIFY(identity.isIdentity());
    QVERIFY(!ColorTransform(Vision::Protanopia).isIdentity());
    QVERIFY(!ColorTransform(Vision::Normal, Light::Warm).isIdentity());
    std::vector<std::uint32_t> pixels;
    // Steps through the 24-bit colors by 4099. The shift keeps the low byte of p * 31 as alpha, so
    // the alphas vary too.
    for (std::uint32_t p = 0; p < (1u << 24); p += 4099)
        pixels.push_back(p | (p * 31) << 24);
    std::vector<std::uint32_t> out(pixels.size());
    // The identity must copy every pixel, alpha included.
    identity.mapPixels(pixels.data(), out.data(), pixels.size());
    QVERIFY(out == pixels);
    for (std::uint32_t p : pixels)
        QCOMPARE(identity.mapPixel(p), p);
}

void tst_Vision::pixelsKeepAlphaAndRunsMapOnce()
{
    // Builds twelve runs of identical pixels, 3 to 14 long, so that runs of repeated pixels are
    // exercised.
    const ColorTransform transform(Vision::Tritanopia, Light::Warm);
    const std::vector<Rgb> colors = {hex("FF0000"), hex("0000FF"), hex("000000"), hex("D9D0C1")};
    std::vector<std::uint32_t> image;
    for (int run = 0; run < 12; ++run) {
        const Rgb color = colors[run % colors.size()];
        // Runs 0, 3, 6 and 9 are opaque; the others have alpha 0x40 or 0x80.
        const std::uint32_t alpha = run % 3 == 0 ? 0xFF : 0x40 * (run % 3);
        image.insert(image.end(), 3 + run, pixel(color, alpha));
    }
    std::vector<std::uint32_t> out(image.size());
    transform.mapPixels(image.data(), out.data(), image.size());
    for (size_t i = 0; i < image.size(); ++i) {
        const Rgb color {
            int(image[i] >> 16 & 0xFF), int(image[i] >> 8 & 0xFF), int(image[i] & 0xFF)};
        // Each output pixel must equal its own color passed through seen(), with the source alpha
        // kept.
        QCOMPARE(out[i], pixel(seen(color, Vision::Tritanopia, Light::Warm), image[i] >> 24));
    }
    std::vector<std::uint32_t> inPlace = image;
    // With the same buffer as source and destination, the result must be the same as with separate
    // buffers.
    transform.mapPixels(inPlace.data(), inPlace.data(), inPlace.size());
    QVERIFY(inPlace == out);

    // A first pixel of all zeros (transparent black) is mapped too, not taken as already seen.
    const ColorTransform warm(Vision::Normal, Light::Warm);
    const std::uint32_t black = 0;
    // Filled with a value that differs from the mapped one, so a pixel that is never written fails
    // the comparison.
    std::uint32_t mapped = 0xDEADBEEF;
    warm.mapPixels(&black, &mapped, 1);
    QCOMPARE(mapped, warm.mapPixel(0));
}

void tst_Vision::paletteMapsEachColor()
{
    const std::vector<Rgb> palette = {hex("D9D0C1"), hex("2F5D8A"), hex("C8553D")};
    for (Vision vision : Visions) {
        for (Light light : Lights) {
            // mapPalette must return one color for each entry, in order, each as seen() gives it.
            const std::vector<Rgb> mapped = ColorTransform(vision, light).mapPalette(palette);
            QCOMPARE(mapped.size(), palette.size());
            for (size_t i = 0; i < palette.size(); ++i)
                QCOMPARE(mapped[i], seen(palette[i], vision, light));
        }
    }
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(tst_Vision)
#include "tst_vision.moc"
