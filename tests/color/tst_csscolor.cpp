// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/csscolor.h"
#include "color/gamut.h"
#include "support/printers.h"

#include <QColor>
#include <QTest>

#include <cmath>

using namespace tintara::color;

// Qt Test needs a declared metatype for every column type, so these declarations let the space
// enum, the parse outcome and the optional space go through addColumn and QFETCH.
Q_DECLARE_METATYPE(CssSpace)
Q_DECLARE_METATYPE(CssParse::Outcome)
Q_DECLARE_METATYPE(std::optional<CssSpace>)

namespace {

// The optional from Rgb::fromHex is dereferenced without a check, so this helper is only for the
// well-formed hex literals in the tables.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// Applies the sRGB transfer curve to a linear value, mirrored through zero so that negative
// components stay negative. Below 0.0031308 the curve is the linear segment, and above it the
// power segment. For example, -0.05 has magnitude 0.05, which encodes to about 0.248, so the
// result is -0.248.
double encodedExtended(double linear)
{
    const double magnitude = std::abs(linear);
    const double encoded
        = magnitude <= 0.0031308 ? 12.92 * magnitude : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

} // namespace

// CSS Color 4's color spaces and text forms on their way to the screen, against published
// values.
class tst_CssColor : public QObject
{
    Q_OBJECT
private slots:
    void sRGBRedInEverySpaceIsRed_data();
    void sRGBRedInEverySpaceIsRed();
    void displayP3RedLeavesTheSrgbGamut();
    void textsGiveTheirColors_data();
    void textsGiveTheirColors();
    void textsThatAreNoColorOrBroken_data();
    void textsThatAreNoColorOrBroken();
    void namedColorsAreTheOnesQtKnowsAndRebeccapurple();
    void spaceNames_data();
    void spaceNames();
};

// Each row writes #FF0000 in one space, giving its three components in that space's own order and
// units. The hwb row gives the hue as 360, which must land on the same red as 0.
void tst_CssColor::sRGBRedInEverySpaceIsRed_data()
{
    QTest::addColumn<CssSpace>("space");
    QTest::addColumn<double>("c0");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("c2");
    // #FF0000 as the CSS Color 4 conversions give it in each space, to the digits published.
    QTest::newRow("lab") << CssSpace::Lab << 54.2905 << 80.8049 << 69.8910;
    QTest::newRow("lch") << CssSpace::Lch << 54.2905 << 106.8372 << 40.8526;
    QTest::newRow("oklab") << CssSpace::Oklab << 0.627955 << 0.224863 << 0.125846;
    QTest::newRow("oklch") << CssSpace::Oklch << 0.627955 << 0.257683 << 29.2339;
    QTest::newRow("display-p3") << CssSpace::DisplayP3 << 0.91749 << 0.20029 << 0.13856;
    QTest::newRow("a98-rgb") << CssSpace::A98Rgb << 0.85859 << 0.0 << 0.0;
    QTest::newRow("rec2020") << CssSpace::Rec2020 << 0.79198 << 0.23098 << 0.07376;
    QTest::newRow("prophoto-rgb") << CssSpace::ProphotoRgb << 0.70225 << 0.27572 << 0.10355;
    QTest::newRow("xyz-d65") << CssSpace::XyzD65 << 0.412456 << 0.212673 << 0.019334;
    QTest::newRow("xyz-d50") << CssSpace::XyzD50 << 0.43607 << 0.22249 << 0.01392;
    QTest::newRow("hsl") << CssSpace::Hsl << 0.0 << 100.0 << 50.0;
    QTest::newRow("hwb") << CssSpace::Hwb << 360.0 << 0.0 << 0.0;
}

// Each row is checked twice. The linear sRGB must lie within 0.0005 of (1, 0, 0), and toScreen
// must give FF0000 not marked as mapped, even though the published digits are rounded.
void tst_CssColor::sRGBRedInEverySpaceIsRed()
{
    QFETCH(CssSpace, space);
    QFETCH(double, c0);
    QFETCH(double, c1);
    QFETCH(double, c2);
    const CssColor color {space, {c0, c1, c2}};
    const Vector3 linear = linearSrgb(color);
    const Vector3 red {1, 0, 0};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(linear[i] - red[i]) < 0.0005,
            qPrintable(QStringLiteral("component %1 is %2").arg(i).arg(linear[i])));
    QCOMPARE(toScreen(color), (ScreenColor {{255, 0, 0}, false}));
}

void tst_CssColor::displayP3RedLeavesTheSrgbGamut()
{
    // CSS Color 4: color(display-p3 1 0 0) is color(srgb 1.0930 -0.2267 -0.1501).
    const CssColor p3Red {CssSpace::DisplayP3, {1, 0, 0}};
    // linearSrgb returns linear values. They are encoded with encodedExtended before the
    // comparison, because the published figures are gamma-encoded sRGB with negatives kept.
    const Vector3 linear = linearSrgb(p3Red);
    const Vector3 published {1.0930, -0.2267, -0.1501};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(encodedExtended(linear[i]) - published[i]) < 0.0005,
            qPrintable(QString::number(encodedExtended(linear[i]))));
    // Mapped, not clipped: the clip (#FF0000) lies further than a just-noticeable difference
    // away, so the color keeps its lightness and hue and loses chroma.
    const ScreenColor screen = toScreen(p3Red);
    QVERIFY(screen.mapped);
    // The source is rebuilt as Oklch from the same linear sRGB, so the expected screen color can
    // be computed directly with gamutMapped and compared exactly.
    const Oklch source = toOklch(oklabFromLinear(linear));
    QCOMPARE(screen.rgb, gamutMapped(source));
    QVERIFY(screen.rgb != (Rgb {255, 0, 0}));
    // The answer is the clip of a color within a just-noticeable difference of it.
    QVERIFY2(deltaEOk(toOklab(screen.rgb), toOklab(source)) < 0.05, qPrintable(screen.rgb.hex()));
    QVERIFY2(std::abs(toOklch(screen.rgb).h - source.h) < 2, qPrintable(screen.rgb.hex()));
}

// Each row gives a text the parser must accept, the screen color it must become, its alpha as a
// fraction of 1, and whether toScreen had to map it. Between them the rows cover legacy comma
// forms, space-separated forms with a slash before alpha, function names and color names in any
// case, and surrounding whitespace.
void tst_CssColor::textsGiveTheirColors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("rgb");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<bool>("mapped");
    QTest::newRow("named, any case") << "RebeccaPurple" << hex("663399") << 1.0 << false;
    QTest::newRow("hsl of rebeccapurple, as CSS Color 4 gives it")
        << "hsl(270 50% 40%)" << hex("663399") << 1.0 << false;
    QTest::newRow("hsl with commas, the green of the named colors")
        << "hsl(120, 100%, 25%)" << hex("008000") << 1.0 << false;
    QTest::newRow("hsla, a turn and an alpha")
        << "hsla(0.75turn, 50%, 40%, 0.5)" << hex("663399") << 0.5 << false;
    // 300grad is 300 * 360 / 400 = 270 degrees, the same hue as 0.75turn and as the bare 270 in
    // the first hsl row.
    QTest::newRow("hsl in gradians and plain numbers")
        << "hsl(300grad 50 40)" << hex("663399") << 1.0 << false;
    // Whiteness and blackness that add up to 160% are scaled down to 50% each. The gray is then
    // half of 255, which is 127.5, and comes out as 80.
    QTest::newRow("hwb: whiteness and blackness over 100% make a gray")
        << "hwb(120 80% 80%)" << hex("808080") << 1.0 << false;
    QTest::newRow("hwb of pure red") << "hwb(0 0% 0% / 25%)" << hex("FF0000") << 0.25 << false;
    QTest::newRow("rgb with spaces and percentages")
        << "rgb(100% 50% 0%)" << hex("FF8000") << 1.0 << false;
    QTest::newRow("rgba with commas") << "rgba(255, 0, 0, 0.5)" << hex("FF0000") << 0.5 << false;
    QTest::newRow("rgb out of range is held to it")
        << "rgb(300 -5 0)" << hex("FF0000") << 1.0 << false;
    // none counts 0 wherever it stands, alpha included, so this text is pure green with alpha 0.
    QTest::newRow("none is zero") << "RGB(none 255 none / none)" << hex("00FF00") << 0.0 << false;
    // Each digit of the short form is doubled, so the alpha digit 8 becomes 0x88 = 136 and the
    // alpha is 136/255. The padding spaces must be ignored.
    QTest::newRow("short hex with alpha") << "  #f008 " << hex("FF0000") << 0x88 / 255.0 << false;
    QTest::newRow("long hex with alpha") << "#FF000080" << hex("FF0000") << 128 / 255.0 << false;
    // 0.2158605 is the linear value whose sRGB encoding is 128/255, which is why the red component
    // is 80.
    QTest::newRow("linear sRGB") << "color(srgb-linear 0.2158605 0 1)" << hex("8000FF") << 1.0
                                 << false;
    QTest::newRow("oklch of red as published, a hair outside the gamut")
        << "oklch(62.8% 0.2577 29.23)" << hex("FF0000") << 1.0 << false;
    QTest::newRow("oklch of red turned 120 degrees, mapped as gamut mapping maps it")
        << "oklch(0.627955 0.257683 149.2339)" << hex("00A836") << 1.0 << true;
    // 4.6988 rad is about 269.23 degrees, which is red's hue of 29.2339 turned by 240. With the
    // turn by 120 above, this gives the same colors that the gamut tests expect for red's turned
    // hues.
    QTest::newRow("oklch of red turned 240 degrees, in radians")
        << "oklch(0.627955 0.257683 4.6988rad)" << hex("5577FF") << 1.0 << true;
    QTest::newRow("lab of white, percentages")
        << "lab(100% 0% 0%)" << hex("FFFFFF") << 1.0 << false;
    QTest::newRow("lch of red") << "lch(54.2905% 106.8372 40.8526deg)" << hex("FF0000") << 1.0
                                << false;
    // In oklab, 100% of an a or b component is 0.4. So 56.2158% gives 0.224863 and 31.4615% gives
    // 0.125846, red's published values, and 62.7955% lightness is 0.627955.
    QTest::newRow("oklab with percentages")
        << "oklab(62.7955% 56.2158% 31.4615%)" << hex("FF0000") << 1.0 << false;
    QTest::newRow("display-p3 inside the sRGB gamut")
        << "color(display-p3 0.91749 0.20029 0.13856)" << hex("FF0000") << 1.0 << false;
    QTest::newRow("xyz is xyz-d65")
        << "color(xyz 0.412456 0.212673 0.019334 / 0.3)" << hex("FF0000") << 0.3 << false;
    // The expected color is computed through linearSrgb, oklabFromLinear, toOklch and gamutMapped
    // rather than written as hex. The row therefore checks that toScreen sends out-of-range srgb
    // input down that same chain.
    QTest::newRow("srgb beyond its range is mapped")
        << "color(srgb 1.2 0.5 0.5)"
        << gamutMapped(
               toOklch(oklabFromLinear(linearSrgb(CssColor {CssSpace::Srgb, {1.2, 0.5, 0.5}}))))
        << 1.0 << true;
}

// The color is compared only after toScreen. Alpha is compared within 1e-9, because values such as
// 0x88 / 255.0 are not exact in binary.
void tst_CssColor::textsGiveTheirColors()
{
    QFETCH(QString, text);
    QFETCH(Rgb, rgb);
    QFETCH(double, alpha);
    QFETCH(bool, mapped);
    const CssParse parse = parseCssColor(text);
    QCOMPARE(parse.outcome, CssParse::Outcome::Color);
    QCOMPARE(toScreen(parse.color), (ScreenColor {rgb, mapped}));
    QVERIFY2(std::abs(parse.color.alpha - alpha) < 1e-9, qPrintable(QString::number(alpha)));
}

// The rows keep two failures apart. Unknown covers texts the parser does not take as a color it
// resolves: unknown words, transparent, currentColor, system colors, color-mix, var, relative
// colors and calc. Malformed covers texts in a recognized form that break its grammar: a wrong
// component count, mixed or forbidden commas, a wrong unit, a number overflowing a double, text
// missing or left after the parenthesis, an unknown or cylindrical space in color(), and bad hex.
void tst_CssColor::textsThatAreNoColorOrBroken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CssParse::Outcome>("outcome");
    const auto unknown = CssParse::Outcome::Unknown;
    const auto malformed = CssParse::Outcome::Malformed;
    QTest::newRow("empty") << "" << unknown;
    QTest::newRow("a word") << "brandblue" << unknown;
    QTest::newRow("transparent") << "transparent" << unknown;
    QTest::newRow("currentcolor") << "currentColor" << unknown;
    QTest::newRow("a system color") << "Canvas" << unknown;
    QTest::newRow("color-mix") << "color-mix(in srgb, red, blue)" << unknown;
    QTest::newRow("a custom property") << "var(--brand)" << unknown;
    QTest::newRow("relative color") << "rgb(from red r g b)" << unknown;
    QTest::newRow("calc inside") << "rgb(calc(10 + 5) 0 0)" << unknown;
    QTest::newRow("two components") << "rgb(1 2)" << malformed;
    QTest::newRow("four components") << "oklch(1 2 3 4)" << malformed;
    QTest::newRow("commas and spaces mixed") << "rgb(1, 2 3)" << malformed;
    QTest::newRow("commas in a modern function") << "lab(50, 20, 30)" << malformed;
    QTest::newRow("none with commas") << "rgb(none, 0, 0)" << malformed;
    QTest::newRow("not a number") << "oklch(a b c)" << malformed;
    QTest::newRow("an angle where a number goes") << "lab(50deg 0 0)" << malformed;
    QTest::newRow("a percentage where an angle goes") << "hsl(50% 0% 0%)" << malformed;
    QTest::newRow("an unknown unit") << "rgb(1px 0 0)" << malformed;
    QTest::newRow("a number out of a double's range") << "rgb(1e999 0 0)" << malformed;
    QTest::newRow("no closing parenthesis") << "lab(50 20 30" << malformed;
    QTest::newRow("text after the parenthesis") << "lab(50 20 30) x" << malformed;
    QTest::newRow("an unknown space") << "color(foo 1 0 0)" << malformed;
    QTest::newRow("a cylindrical space in color()") << "color(oklch 1 0 0)" << malformed;
    QTest::newRow("a bad alpha") << "rgb(1 2 3 / x)" << malformed;
    QTest::newRow("hex of five digits") << "#12345" << malformed;
    QTest::newRow("hex that is not hex") << "#ggg" << malformed;
}

void tst_CssColor::textsThatAreNoColorOrBroken()
{
    QFETCH(QString, text);
    QFETCH(CssParse::Outcome, outcome);
    QCOMPARE(parseCssColor(text).outcome, outcome);
}

void tst_CssColor::namedColorsAreTheOnesQtKnowsAndRebeccapurple()
{
    // Qt's table is the SVG list CSS took its names from; CSS Color 4 added rebeccapurple and
    // has transparent, which is no color to take.
    QStringList names = QColor::colorNames();
    names.removeAll(QStringLiteral("transparent"));
    if (!names.contains(QStringLiteral("rebeccapurple")))
        names.append(QStringLiteral("rebeccapurple"));
    // The count is the expected size once transparent is removed and rebeccapurple is certain to
    // be present. It fails if Qt's list holds more or fewer names.
    QCOMPARE(names.size(), 148);
    for (const QString &name : std::as_const(names)) {
        const auto rgb = cssNamedColor(name);
        QVERIFY2(rgb, qPrintable(name));
        // QColor(name) is the reference for every name except rebeccapurple. That one is written
        // out, because Qt's list might lack it.
        const QColor qt = name == u"rebeccapurple" ? QColor(0x66, 0x33, 0x99) : QColor(name);
        QCOMPARE(*rgb, (Rgb {qt.red(), qt.green(), qt.blue()}));
    }
    QVERIFY(!cssNamedColor(u"transparent"));
    // A name with an accented e must not match red.
    QVERIFY(!cssNamedColor(u"r\u00e9d"));
}

// The rows expect cssSpaceNamed to match names in any case and to take the bare xyz as XyzD65. It
// also knows hsl, which color() itself rejects, and gives an empty optional for an unknown name
// such as p3 without its display- prefix.
void tst_CssColor::spaceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<CssSpace>>("space");
    QTest::newRow("display-p3") << "display-p3" << std::optional(CssSpace::DisplayP3);
    QTest::newRow("upper case") << "SRGB-Linear" << std::optional(CssSpace::SrgbLinear);
    QTest::newRow("xyz") << "xyz" << std::optional(CssSpace::XyzD65);
    QTest::newRow("hsl") << "hsl" << std::optional(CssSpace::Hsl);
    QTest::newRow("unknown") << "p3" << std::optional<CssSpace>();
}

void tst_CssColor::spaceNames()
{
    QFETCH(QString, name);
    QFETCH(std::optional<CssSpace>, space);
    QCOMPARE(cssSpaceNamed(name), space);
}

QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_csscolor.moc"
