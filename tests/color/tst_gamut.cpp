// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/gamut.h"
#include "support/printers.h"

#include <QTest>

#include <cmath>

using namespace tintara::color;

namespace {

// The optional from Rgb::fromHex is dereferenced unchecked, so this helper is only for the literal
// hex in the tables.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// Adds a signed turn to the h component of the color's Oklch and wraps the result into 0..360.
// Adding 360 before fmod keeps turns down to -360 from giving a negative result, since fmod keeps
// the sign of its first argument: 30 turned by -120 gives fmod(270, 360) = 270.
Oklch turned(Rgb color, double degrees)
{
    Oklch lch = toOklch(color);
    lch.h = std::fmod(lch.h + degrees + 360, 360);
    return lch;
}

} // namespace

// The way back from Oklch to the screen, and into its gamut.
class tst_Gamut : public QObject
{
    Q_OBJECT
private slots:
    void oklabReturnsToTheColorItCameFrom_data();
    void oklabReturnsToTheColorItCameFrom();
    void turnedHuesAreMappedAsCssMapsThem_data();
    void turnedHuesAreMappedAsCssMapsThem();
    void lightnessAtTheEndsIsWhiteOrBlack();
};

void tst_Gamut::oklabReturnsToTheColorItCameFrom_data()
{
    QTest::addColumn<Rgb>("color");
    for (const char *text : {"000000", "FFFFFF", "FF0000", "00FF00", "0000FF", "E07A5F", "010203"})
        QTest::newRow(text) << hex(text);
}

// The round trip through Oklch and Oklab must stay in gamut. It must come back to the same 8-bit
// color both through fromLinear and through gamutMapped, so in-gamut colors pass through
// gamutMapped unchanged; 010203 tests this near black.
void tst_Gamut::oklabReturnsToTheColorItCameFrom()
{
    QFETCH(Rgb, color);
    const Vector3 linear = linearFromOklab(toOklab(toOklch(color)));
    QVERIFY(inGamut(linear));
    QCOMPARE(fromLinear(linear), color);
    QCOMPARE(gamutMapped(toOklch(color)), color);
}

void tst_Gamut::turnedHuesAreMappedAsCssMapsThem_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<double>("turn");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<Rgb>("mapped");
    QTest::addColumn<Rgb>("plainClip");
    QTest::newRow("red +120: chroma searched")
        << hex("FF0000") << 120.0 << false << hex("00A836") << hex("00AE00");
    QTest::newRow("red +240: chroma searched")
        << hex("FF0000") << 240.0 << false << hex("5577FF") << hex("4F6FFF");
    QTest::newRow("terracotta +120 stays in gamut")
        << hex("E07A5F") << 120.0 << true << hex("47B377") << hex("47B377");
    QTest::newRow("terracotta -120 stays in gamut")
        << hex("E07A5F") << -120.0 << true << hex("8492EC") << hex("8492EC");
}

// Each row says whether the turned color fits the gamut, what a plain clip of its components
// gives, and what gamutMapped gives. In-gamut rows expect the clip and the mapping to agree, while
// red's turns expect them to differ, for example 00AE00 against 00A836.
void tst_Gamut::turnedHuesAreMappedAsCssMapsThem()
{
    QFETCH(Rgb, color);
    QFETCH(double, turn);
    QFETCH(bool, inside);
    QFETCH(Rgb, mapped);
    QFETCH(Rgb, plainClip);
    const Oklch target = turned(color, turn);
    const Vector3 unmapped = linearFromOklab(toOklab(target));
    QCOMPARE(inGamut(unmapped), inside);
    QCOMPARE(fromLinear(clipped(unmapped)), plainClip);
    QCOMPARE(gamutMapped(target), mapped);
}

// Lightness at 1 or above always gives white, and at 0 or below always gives black, whatever the
// chroma and hue, including 1.2 and -0.1 outside the usual range.
void tst_Gamut::lightnessAtTheEndsIsWhiteOrBlack()
{
    QCOMPARE(gamutMapped(Oklch {1.0, 0.2, 90}), hex("FFFFFF"));
    QCOMPARE(gamutMapped(Oklch {1.2, 0.0, 0}), hex("FFFFFF"));
    QCOMPARE(gamutMapped(Oklch {0.0, 0.2, 90}), hex("000000"));
    QCOMPARE(gamutMapped(Oklch {-0.1, 0.1, 200}), hex("000000"));
}

QTEST_APPLESS_MAIN(tst_Gamut)
#include "tst_gamut.moc"
