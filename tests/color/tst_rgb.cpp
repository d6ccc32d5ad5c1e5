// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/conversions.h"
#include "color/rgb.h"
#include "support/printers.h"

#include <QTest>

using tintara::color::Rgb;

// Registering both types lets them be data columns; an absent optional stands for text that
// fromHex rejects.
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(std::optional<Rgb>)

// The color value: its hex text, intensity, Automatic mode's companions and Blend.
class tst_Rgb : public QObject
{
    Q_OBJECT
private slots:
    void fromHex_data();
    void fromHex();
    void hexOfEveryComponentRoundTrips();
    void intensityAgreesWithTheFieldTexts_data();
    void intensityAgreesWithTheFieldTexts();
    void companionsTurnTheHueAThirdEachWay();
    void blend_data();
    void blend();
};

void tst_Rgb::fromHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Rgb>>("color");
    QTest::newRow("upper case") << "FF8000" << std::optional(Rgb {255, 128, 0});
    QTest::newRow("lower case") << "ff8040" << std::optional(Rgb {255, 128, 64});
    QTest::newRow("mixed case") << "fF0a0B" << std::optional(Rgb {255, 10, 11});
    QTest::newRow("black") << "000000" << std::optional(Rgb {0, 0, 0});
    // Five and seven digits are rejected: only six are accepted.
    QTest::newRow("five digits") << "FFFFF" << std::optional<Rgb>();
    QTest::newRow("seven digits") << "FFFFFF0" << std::optional<Rgb>();
    // The text is six characters long, so it is the hash and not the length that is rejected.
    QTest::newRow("a hash in front") << "#FF800" << std::optional<Rgb>();
    QTest::newRow("a letter past F") << "FF80G0" << std::optional<Rgb>();
    // Six characters with a last one that Unicode counts as a digit, which must still be rejected
    // because it is not an ASCII hex digit.
    QTest::newRow("a full-width digit")
        << QString::fromUtf8("FF800\xEF\xBC\x90") << std::optional<Rgb>();
    QTest::newRow("empty") << "" << std::optional<Rgb>();
}

void tst_Rgb::fromHex()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Rgb>, color);
    QCOMPARE(Rgb::fromHex(text), color);
}

void tst_Rgb::hexOfEveryComponentRoundTrips()
{
    for (int v = 0; v <= 255; ++v) {
        // Across the loop each channel takes every value from 0 to 255.
        const Rgb color {v, 255 - v, (v * 7) % 256};
        const QString hex = color.hex();
        QCOMPARE(hex.size(), 6);
        // hex() writes upper-case digits.
        QCOMPARE(hex, hex.toUpper());
        QCOMPARE(Rgb::fromHex(hex), std::optional(color));
    }
}

void tst_Rgb::intensityAgreesWithTheFieldTexts_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<int>("percent");
    QTest::newRow("white") << Rgb {255, 255, 255} << 100;
    QTest::newRow("black") << Rgb {0, 0, 0} << 0;
    // The expected percents match the root mean square of the components as a share of 255: 51
    // gray gives 20, pure red 100/√3 ≈ 57.735, rounded to 58.
    QTest::newRow("51 gray") << Rgb {51, 51, 51} << 20;
    QTest::newRow("128 gray rounds 50.196") << Rgb {128, 128, 128} << 50;
    QTest::newRow("pure red rounds 57.735 up") << Rgb {255, 0, 0} << 58;
    QTest::newRow("254 gray rounds 99.6 up") << Rgb {254, 254, 254} << 100;
}

void tst_Rgb::intensityAgreesWithTheFieldTexts()
{
    QFETCH(Rgb, color);
    QFETCH(int, percent);
    QCOMPARE(color.intensity(), percent);
    // The text overload, which takes the three field texts, must give the same percent as the
    // member.
    const auto text = [](int v) { return QString::number(v); };
    QCOMPARE(
        tintara::color::intensity(text(color.red), text(color.green), text(color.blue)), percent);
}

void tst_Rgb::companionsTurnTheHueAThirdEachWay()
{
    // The companions are constexpr. Going by the rows, left takes (blue, red, green) and right
    // takes (green, blue, red), so red becomes green and blue.
    static_assert(Rgb {255, 0, 0}.leftCompanion() == Rgb {0, 255, 0});
    static_assert(Rgb {255, 0, 0}.rightCompanion() == Rgb {0, 0, 255});
    constexpr Rgb top {255, 128, 0};
    QCOMPARE(top.leftCompanion(), (Rgb {0, 255, 128}));
    QCOMPARE(top.rightCompanion(), (Rgb {128, 0, 255}));
    // Three left turns come back to the start, and a left followed by a right cancels out.
    QCOMPARE(top.leftCompanion().leftCompanion().leftCompanion(), top);
    QCOMPARE(top.leftCompanion().rightCompanion(), top);
}

void tst_Rgb::blend_data()
{
    QTest::addColumn<Rgb>("left");
    QTest::addColumn<Rgb>("right");
    QTest::addColumn<Rgb>("top");
    // Sums of each channel: 220, 100 and 50, all at most 255, so they are kept as they are.
    QTest::newRow("no scaling") << Rgb {120, 60, 30} << Rgb {100, 40, 20} << Rgb {220, 100, 50};
    QTest::newRow("largest sum exactly 255 is not scaled")
        << Rgb {200, 0, 0} << Rgb {55, 10, 0} << Rgb {255, 10, 0};
    // The sums are 510, 254 and 100; halving them gives 255, 127 and 50.
    QTest::newRow("factor 0.5") << Rgb {255, 127, 50} << Rgb {255, 127, 50} << Rgb {255, 127, 50};
    // The sums are 400, 100 and 0; scaling by 255/400 turns 100 into 63.75, rounded to 64.
    QTest::newRow("largest sum 400 still gives 255")
        << Rgb {200, 100, 0} << Rgb {200, 0, 0} << Rgb {255, 64, 0};
    QTest::newRow("both white") << Rgb {255, 255, 255} << Rgb {255, 255, 255}
                                << Rgb {255, 255, 255};
    QTest::newRow("both black") << Rgb {} << Rgb {} << Rgb {};
    QTest::newRow("red and blue make magenta")
        << Rgb {255, 0, 0} << Rgb {0, 0, 255} << Rgb {255, 0, 255};
}

void tst_Rgb::blend()
{
    QFETCH(Rgb, left);
    QFETCH(Rgb, right);
    QFETCH(Rgb, top);
    QCOMPARE(Rgb::blend(left, right), top);
    // Both orders are checked, so blend must not depend on which color comes first.
    QCOMPARE(Rgb::blend(right, left), top);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(tst_Rgb)
#include "tst_rgb.moc"
