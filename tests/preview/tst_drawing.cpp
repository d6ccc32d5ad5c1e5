// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/scales.h"
#include "preview/drawing.h"
#include "preview/legibility.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace tintara;
using namespace tintara::preview;
using tintara::color::Rgb;

Q_DECLARE_METATYPE(tintara::preview::View)
Q_DECLARE_METATYPE(tintara::color::Rgb)
Q_DECLARE_METATYPE(tintara::preview::Vision)
Q_DECLARE_METATYPE(tintara::preview::Light)
using Colors = std::array<tintara::color::Rgb, 3>;
Q_DECLARE_METATYPE(Colors)

namespace {

// Three colors far from each other and from every gray, so that each pixel of the drawing is
// plainly one area's or none.
constexpr Rgb Red {200, 60, 40};
constexpr Rgb Blue {40, 100, 200};
constexpr Rgb Green {60, 160, 70};

const ColorMapping asItIs = [](Rgb c) { return c; };

Scheme testScheme(std::array<Rgb, 3> colors = {Red, Blue, Green})
{
    Scheme scheme;
    scheme.name = QStringLiteral("Test");
    scheme.colors = colors;
    scheme.notes
        = {QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QStringLiteral("Accent #2")};
    return scheme;
}

Rgb pixelAt(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

QHash<QRgb, qint64> histogram(const QImage &image)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    return counts;
}

QRgb toQRgb(Rgb c)
{
    return qRgb(c.red, c.green, c.blue);
}

// The shares, in percent, of the three colors among the pixels painted in one of them.
// Everything else (the neutral floor, outlines, frames, the backdrop, and the captions' black or
// white ink) belongs to no area and is not counted.
std::array<double, 3> shares(const QImage &image, const std::array<Rgb, 3> &colors)
{
    const QHash<QRgb, qint64> counts = histogram(image);
    std::array<qint64, 3> pixels {};
    qint64 painted = 0;
    for (size_t i = 0; i < 3; ++i) {
        pixels[i] = counts.value(toQRgb(colors[i]));
        painted += pixels[i];
    }
    std::array<double, 3> result {};
    for (size_t i = 0; i < 3; ++i)
        result[i] = painted ? 100.0 * double(pixels[i]) / double(painted) : 0;
    return result;
}

// A step of the scheme's scales: scale 0..2 Top's, Left's, Right's, 3 the neutral one.
Rgb stepColor(const std::array<Rgb, 3> &colors, size_t scale, int name)
{
    const color::SchemeScales scales = color::schemeScales(colors);
    const auto &names = color::ScaleStepNames;
    const auto step = size_t(std::find(names.begin(), names.end(), name) - names.begin());
    return scales[scale].steps[step].rgb;
}

QString describe(const std::array<double, 3> &s)
{
    return QStringLiteral("%1 / %2 / %3 %")
        .arg(s[0], 0, 'f', 2)
        .arg(s[1], 0, 'f', 2)
        .arg(s[2], 0, 'f', 2);
}

} // namespace

// The drawing as a function: its areas hold 60, 30 and 10 % of the pixels painted in the
// scheme's colors, every color goes through the viewer's mapping, and texts read on their
// surfaces.
class tst_Drawing : public QObject
{
    Q_OBJECT
private slots:
    void sharesHold_data();
    void sharesHold();
    void arrangementsMoveTheSharesWithTheColors_data();
    void arrangementsMoveTheSharesWithTheColors();
    void thumbnailsKeepTheirShares_data();
    void thumbnailsKeepTheirShares();
    void shapesKeepTheirPlaceAtEverySize_data();
    void shapesKeepTheirPlaceAtEverySize();
    void everyAspectRatioIsDrawn_data();
    void everyAspectRatioIsDrawn();
    void everyColorGoesThroughTheMapping_data();
    void everyColorGoesThroughTheMapping();
    void blankNotesAreCaptionedWithThePanelName();
    void textIsBlackOrWhiteWhicheverReadsBetter_data();
    void textIsBlackOrWhiteWhicheverReadsBetter();
    void visionAndLightChangeWhatIsSeen_data();
    void visionAndLightChangeWhatIsSeen();
    void descriptionsSayWhatGoesWhere();
    void scalesPaintThePageWithTheirSteps_data();
    void scalesPaintThePageWithTheirSteps();
    void scalesLeaveTheOtherViewsAlone();
    void scalesAreDescribedStepByStep();
};

void tst_Drawing::sharesHold_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("captions");
    const struct
    {
        const char *name;
        QSize size;
        qreal ratio;
    } sizes[] = {
        {"small window", QSize(480, 300), 1},
        {"large window", QSize(1100, 640), 1},
        {"tall window at 2x", QSize(420, 520), 2},
    };
    for (View view : Views) {
        for (const auto &size : sizes) {
            for (bool captions : {true, false}) {
                QTest::addRow("%s, %s%s", qPrintable(viewName(view)), size.name,
                    captions ? "" : ", no captions")
                    << view << size.size << size.ratio << captions;
            }
        }
    }
}

void tst_Drawing::sharesHold()
{
    QFETCH(View, view);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, captions);
    const Scheme scheme = testScheme();
    const QImage image = drawScheme(scheme, view, asItIs, size, ratio, {false, captions});
    QCOMPARE(image.size(), size * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);

    // Antialiasing off: nothing but the three colors and grays (neutral parts and text ink).
    const QHash<QRgb, qint64> counts = histogram(image);
    for (auto c = counts.cbegin(); c != counts.cend(); ++c) {
        const QRgb p = c.key();
        const bool gray = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        const bool area = p == toQRgb(Red) || p == toQRgb(Blue) || p == toQRgb(Green);
        QVERIFY2(gray || area,
            qPrintable(
                QStringLiteral("stray color %1 (%2 pixels)").arg(QColor(p).name()).arg(c.value())));
    }
    // The painted areas are most of the picture, not a sliver that happens to divide well.
    qint64 painted = 0;
    for (Rgb c : scheme.colors)
        painted += counts.value(toQRgb(c));
    QVERIFY2(
        painted > image.width() * qint64(image.height()) / 2, qPrintable(QString::number(painted)));

    const std::array<double, 3> measured = shares(image, scheme.colors);
    for (size_t i = 0; i < 3; ++i) {
        QVERIFY2(std::abs(measured[i] - Shares[i]) <= 1.0, qPrintable(describe(measured)));
    }
    // Without text on them the shapes alone are closer still.
    if (!captions) {
        for (size_t i = 0; i < 3; ++i)
            QVERIFY2(std::abs(measured[i] - Shares[i]) <= 0.5, qPrintable(describe(measured)));
    }
}

void tst_Drawing::arrangementsMoveTheSharesWithTheColors_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<int>("arrangement");
    for (View view : Views) {
        for (int a = 0; a < 6; ++a)
            QTest::addRow("%s, arrangement %d", qPrintable(viewName(view)), a + 1) << view << a;
    }
}

void tst_Drawing::arrangementsMoveTheSharesWithTheColors()
{
    QFETCH(View, view);
    QFETCH(int, arrangement);
    const std::array<Rgb, 3> colors = {Red, Blue, Green};
    const std::array<Rgb, 3> moved = arranged(colors, Arrangements[size_t(arrangement)]);
    const QImage image
        = drawScheme(testScheme(moved), view, asItIs, QSize(640, 400), 1, {false, true});
    // Each color takes the share of the area it was moved to: Top's color 60 % only where the
    // arrangement leaves it in Top.
    const std::array<double, 3> measured = shares(image, colors);
    for (size_t c = 0; c < 3; ++c) {
        const auto area = size_t(std::find(moved.begin(), moved.end(), colors[c]) - moved.begin());
        QVERIFY2(std::abs(measured[c] - Shares[area]) <= 1.0, qPrintable(describe(measured)));
    }
}

void tst_Drawing::thumbnailsKeepTheirShares_data()
{
    QTest::addColumn<View>("view");
    for (View view : Views)
        QTest::newRow(qPrintable(viewName(view))) << view;
}

// The board's thumbnails are a few thousand pixels; whole rows of pixels weigh more there.
void tst_Drawing::thumbnailsKeepTheirShares()
{
    QFETCH(View, view);
    const Scheme scheme = testScheme();
    const QImage image = drawScheme(scheme, view, asItIs, QSize(96, 60), 1, {true, false});
    const std::array<double, 3> measured = shares(image, scheme.colors);
    for (size_t i = 0; i < 3; ++i)
        QVERIFY2(std::abs(measured[i] - Shares[i]) <= 2.0, qPrintable(describe(measured)));
}

void tst_Drawing::shapesKeepTheirPlaceAtEverySize_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<bool>("scales");
    for (View view : Views)
        QTest::newRow(qPrintable(viewName(view))) << view << false;
    // The page drawn with the scales frames its cards and its button and borders its header and
    // footer: more shapes, each held to the same rule.
    QTest::newRow("Interface with the scales") << View::Interface << true;
}

// The pixel count rests on every shape lying inside its parent and apart from its siblings.
// The window's drawing is 320 x 200 at least and as large as the screen, at up to twice the
// density; every width and height from 40 to 2800 pixels, in steps of 13, covers it from 1:70
// to 70:1.
void tst_Drawing::shapesKeepTheirPlaceAtEverySize()
{
    QFETCH(View, view);
    QFETCH(bool, scales);
    DrawingOptions options;
    options.scales = scales;
    QStringList broken;
    int sizes = 0;
    for (int width = 40; width <= 2800; width += 13) {
        for (int height = 40; height <= 2800; height += 13) {
            ++sizes;
            const QStringList faults = layoutFaults(view, QSize(width, height), options);
            if (!faults.isEmpty()) {
                broken << QStringLiteral("%1 x %2: %3")
                              .arg(width)
                              .arg(height)
                              .arg(faults.join(QStringLiteral("; ")));
            }
        }
    }
    QVERIFY2(broken.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 sizes break the layout, among them\n%3")
                       .arg(broken.size())
                       .arg(sizes)
                       .arg(broken.mid(0, 5).join(u'\n'))));
}

void tst_Drawing::everyAspectRatioIsDrawn_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QSize>("size");
    for (View view : Views) {
        for (int across = 20; across >= 1; --across) {
            QTest::addRow("%s, %d:1", qPrintable(viewName(view)), across)
                << view << QSize(1400, 1400 / across);
        }
        for (int up = 2; up <= 20; ++up) {
            QTest::addRow("%s, 1:%d", qPrintable(viewName(view)), up)
                << view << QSize(1400 / up, 1400);
        }
    }
}

// From a strip along the top of a wide screen to one down the side of a portrait screen, the
// drawing is made and its areas keep their shares as the thumbnails do.
void tst_Drawing::everyAspectRatioIsDrawn()
{
    QFETCH(View, view);
    QFETCH(QSize, size);
    const Scheme scheme = testScheme();
    const QImage image = drawScheme(scheme, view, asItIs, size, 1, {false, true});
    QCOMPARE(image.size(), size);
    const std::array<double, 3> measured = shares(image, scheme.colors);
    for (size_t i = 0; i < 3; ++i)
        QVERIFY2(std::abs(measured[i] - Shares[i]) <= 2.0, qPrintable(describe(measured)));
}

void tst_Drawing::everyColorGoesThroughTheMapping_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<bool>("scales");
    for (View view : Views)
        QTest::newRow(qPrintable(viewName(view))) << view << false;
    QTest::newRow("Interface with the scales") << View::Interface << true;
}

void tst_Drawing::everyColorGoesThroughTheMapping()
{
    QFETCH(View, view);
    QFETCH(bool, scales);
    // A mapping no color survives unchanged: the picture must hold only what it gave back.
    QSet<QRgb> given;
    int calls = 0;
    const ColorMapping inverted = [&](Rgb c) {
        ++calls;
        const Rgb out {255 - c.red, 255 - c.green, 255 - c.blue};
        given.insert(toQRgb(out));
        return out;
    };
    const QImage image
        = drawScheme(testScheme(), view, inverted, QSize(640, 400), 1, {false, true, scales});
    const QHash<QRgb, qint64> counts = histogram(image);
    for (auto c = counts.cbegin(); c != counts.cend(); ++c) {
        QVERIFY2(given.contains(c.key()),
            qPrintable(
                QStringLiteral("%1 was painted without the mapping").arg(QColor(c.key()).name())));
    }
    // The palette is mapped, not the pixels.
    QVERIFY2(calls < 40, qPrintable(QString::number(calls)));
}

void tst_Drawing::blankNotesAreCaptionedWithThePanelName()
{
    Scheme blank = testScheme();
    blank.notes = {QString(), QStringLiteral("  "), QString()};
    Scheme named = testScheme();
    named.notes = {QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Right")};
    const Scheme noted = testScheme();
    for (View view : Views) {
        const QImage fromBlank = drawScheme(blank, view, asItIs, QSize(640, 400), 1, {false, true});
        QCOMPARE(fromBlank, drawScheme(named, view, asItIs, QSize(640, 400), 1, {false, true}));
        QVERIFY(fromBlank != drawScheme(noted, view, asItIs, QSize(640, 400), 1, {false, true}));
        // The captions are really on the picture: without them it is another picture.
        QVERIFY(fromBlank != drawScheme(blank, view, asItIs, QSize(640, 400), 1, {false, false}));
    }
    QCOMPARE(caption(blank, Role::Left), QStringLiteral("Left"));
    QCOMPARE(caption(noted, Role::Right), QStringLiteral("Accent #2"));
}

void tst_Drawing::textIsBlackOrWhiteWhicheverReadsBetter_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<Rgb>("surface");
    QTest::addColumn<Rgb>("text");
    const Rgb black {0, 0, 0};
    const Rgb white {255, 255, 255};
    for (View view : Views) {
        const QString name = viewName(view);
        QTest::addRow("%s, navy", qPrintable(name)) << view << Rgb {0, 0, 128} << white;
        QTest::addRow("%s, pale yellow", qPrintable(name)) << view << Rgb {255, 255, 128} << black;
        // Luminance 0.2126: black gives 5.25, white 4.0.
        QTest::addRow("%s, pure red", qPrintable(name)) << view << Rgb {255, 0, 0} << black;
        QTest::addRow("%s, pure blue", qPrintable(name)) << view << Rgb {0, 0, 255} << white;
    }
}

void tst_Drawing::textIsBlackOrWhiteWhicheverReadsBetter()
{
    QFETCH(View, view);
    QFETCH(Rgb, surface);
    QFETCH(Rgb, text);
    // All three areas in shades of one surface, so every text stands on a surface like it.
    const Rgb near {surface.red ^ 1, surface.green ^ 1, surface.blue ^ 1};
    const Rgb nearer {surface.red ^ 2, surface.green ^ 2, surface.blue ^ 2};
    const QImage image = drawScheme(
        testScheme({surface, near, nearer}), view, asItIs, QSize(640, 400), 1, {false, true});
    const Rgb other = text == Rgb {0, 0, 0} ? Rgb {255, 255, 255} : Rgb {0, 0, 0};
    const QHash<QRgb, qint64> counts = histogram(image);
    QVERIFY2(counts.value(toQRgb(text)) > 100, "no text in the expected color");
    QCOMPARE(counts.value(toQRgb(other)), 0);
    QCOMPARE(textColorOn(surface), text);
}

void tst_Drawing::visionAndLightChangeWhatIsSeen_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Light>("light");
    QTest::addColumn<Rgb>("red");
    QTest::addColumn<Rgb>("gray");
    QTest::addColumn<Rgb>("white");
    const Rgb red {255, 0, 0};
    const Rgb gray {128, 128, 128};
    const Rgb white {255, 255, 255};
    QTest::newRow("normal vision in daylight")
        << Vision::Normal << Light::Daylight << red << gray << white;
    QTest::newRow("protanopia") << Vision::Protanopia << Light::Daylight << Rgb {0x6D, 0x5F, 0x00}
                                << gray << white;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia << Light::Daylight
                                  << Rgb {0xA3, 0x90, 0x00} << gray << white;
    QTest::newRow("tritanopia") << Vision::Tritanopia << Light::Daylight << Rgb {0xFF, 0x00, 0x4E}
                                << gray << white;
    QTest::newRow("warm light (2700 K)")
        << Vision::Normal << Light::Warm << Rgb {} << Rgb {} << Rgb {0xFF, 0xAD, 0x59};
}

// The strip's parts, above their texts: Top's at a quarter of the width, Left's at three
// quarters, Right's near the right edge.
void tst_Drawing::visionAndLightChangeWhatIsSeen()
{
    QFETCH(Vision, vision);
    QFETCH(Light, light);
    QFETCH(Rgb, red);
    QFETCH(Rgb, gray);
    QFETCH(Rgb, white);
    const Scheme scheme = testScheme({Rgb {255, 0, 0}, Rgb {128, 128, 128}, Rgb {255, 255, 255}});
    const QImage image
        = drawScheme(scheme, View::Proportions, vision, light, QSize(600, 400), 1, {false, true});
    const int y = image.height() / 5;
    // A color the row leaves black is not checked.
    if (red != Rgb {})
        QCOMPARE(pixelAt(image, image.width() / 4, y), red);
    if (gray != Rgb {})
        QCOMPARE(pixelAt(image, image.width() * 3 / 4, y), gray);
    QCOMPARE(pixelAt(image, image.width() * 93 / 100, y), white);
    // The thumbnails see as the drawing does.
    const QImage small
        = drawScheme(scheme, View::Proportions, vision, light, QSize(96, 60), 1, {false, false});
    QCOMPARE(pixelAt(small, small.width() * 93 / 100, small.height() / 2), white);
}

void tst_Drawing::descriptionsSayWhatGoesWhere()
{
    Scheme demo;
    demo.colors = {Rgb {0xFC, 0xFE, 0xCA}, Rgb {0xE6, 0xDA, 0x0C}, Rgb {0x99, 0x4E, 0x06}};
    demo.notes = {QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QString()};
    QCOMPARE(describeDrawing(demo, View::Room, asItIs),
        QStringLiteral("Walls (Main Color): #FCFECA, 60 %; Trim (Accent #1): #E6DA0C, 30 %; "
                       "Accents (Right): #994E06, 10 %"));
    demo.notes[2] = QStringLiteral("Brand %1");
    QVERIFY2(describeDrawing(demo, View::Room, asItIs)
                 .endsWith(QStringLiteral("Accents (Brand %1): #994E06, 10 %")),
        qPrintable(describeDrawing(demo, View::Room, asItIs)));
    demo.notes[2].clear();
    const ColorMapping darker = [](Rgb c) { return Rgb {c.red / 2, c.green / 2, c.blue / 2}; };
    QVERIFY(describeDrawing(demo, View::Interface, darker)
                .startsWith(
                    QStringLiteral("Background (Main Color): #FCFECA seen as #7E7F65, 60 %; ")));
    QCOMPARE(describeArrangement(demo, View::Room, 0),
        QStringLiteral("The current assignment. Walls: #FCFECA (Top), trim: #E6DA0C (Left), "
                       "accents: #994E06 (Right)"));
    QCOMPARE(describeArrangement(demo, View::Room, 3),
        QStringLiteral("Walls: #E6DA0C (Left), trim: #994E06 (Right), accents: #FCFECA (Top)"));
}

void tst_Drawing::scalesPaintThePageWithTheirSteps_data()
{
    QTest::addColumn<Colors>("colors");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("red, blue, green") << Colors {Red, Blue, Green} << qreal(1);
    QTest::newRow("red, blue, green at 2x") << Colors {Red, Blue, Green} << qreal(2);
    // The demo scheme's pale yellow makes a Top scale far from its own color, and its orange
    // Right a Left scale of another hue when moved there.
    QTest::newRow("demo colors, Right and Left swapped") << Colors {Rgb {0xFC, 0xFE, 0xCA},
        Rgb {0x99, 0x4E, 0x06}, Rgb {0xE6, 0xDA, 0x0C}} << qreal(1);
}

// The page at 640 x 400: a frame of 28 rows, the header's 40, then 16 rows, the heading's 38 and
// 8 more; the button spans rows 130 to 163 (0.325 to 0.41 of the height) and columns 32 (the
// 5 % margin, its edge) to 198. Twice the pixels put it in the same place.
void tst_Drawing::scalesPaintThePageWithTheirSteps()
{
    QFETCH(Colors, colors);
    QFETCH(qreal, ratio);
    const Scheme scheme = testScheme(colors);
    const QImage bare
        = drawScheme(scheme, View::Interface, asItIs, QSize(640, 400), ratio, {false, false, true});
    const int w = bare.width();
    const int h = bare.height();
    const Rgb neutral50 = stepColor(colors, 3, 50);
    QCOMPARE(pixelAt(bare, w / 40, h / 2), neutral50);
    QCOMPARE(pixelAt(bare, w / 10, h * 365 / 1000), stepColor(colors, 1, 500));
    QCOMPARE(pixelAt(bare, w / 20, h * 365 / 1000), stepColor(colors, 1, 600));
    QCOMPARE(pixelAt(bare, w / 10, h * 365 / 1000 - h / 20), neutral50);

    // Nothing but the steps a page takes and the browser's frame, every step shown.
    const QList<Rgb> steps = {neutral50, stepColor(colors, 0, 50), stepColor(colors, 0, 100),
        stepColor(colors, 3, 200), stepColor(colors, 3, 300), stepColor(colors, 1, 500),
        stepColor(colors, 1, 600), stepColor(colors, 2, 500), stepColor(colors, 2, 700)};
    const QList<Rgb> frame = {Rgb {214, 214, 214}, Rgb {242, 242, 242}, Rgb {51, 51, 51}};
    const QHash<QRgb, qint64> bareCounts = histogram(bare);
    for (Rgb step : steps) {
        QVERIFY2(bareCounts.value(toQRgb(step)) > 0, qPrintable(QLatin1Char('#') + step.hex()));
    }
    for (auto c = bareCounts.cbegin(); c != bareCounts.cend(); ++c) {
        const QRgb p = c.key();
        const auto is = [p](Rgb step) { return toQRgb(step) == p; };
        QVERIFY2(std::any_of(steps.begin(), steps.end(), is)
                || std::any_of(frame.begin(), frame.end(), is),
            qPrintable(QStringLiteral("stray color %1").arg(QColor(p).name())));
    }

    // The texts' ink: the cards' titles neutral 900, the heading Top 800, the links of the
    // header neutral 700, the button's black or white, whichever reads better on Left 500.
    const QImage captioned
        = drawScheme(scheme, View::Interface, asItIs, QSize(640, 400), ratio, {false, true, true});
    const QHash<QRgb, qint64> counts = histogram(captioned);
    for (Rgb ink : {stepColor(colors, 3, 900), stepColor(colors, 0, 800), stepColor(colors, 3, 700),
             textColorOn(stepColor(colors, 1, 500))}) {
        const qint64 written = counts.value(toQRgb(ink)) - bareCounts.value(toQRgb(ink));
        QVERIFY2(written > 20 * ratio * ratio,
            qPrintable(QStringLiteral("#%1: %2 pixels").arg(ink.hex()).arg(written)));
    }
}

void tst_Drawing::scalesLeaveTheOtherViewsAlone()
{
    const Scheme scheme = testScheme();
    for (View view : {View::Room, View::Proportions}) {
        QCOMPARE(drawScheme(scheme, view, asItIs, QSize(480, 300), 1, {false, true, true}),
            drawScheme(scheme, view, asItIs, QSize(480, 300), 1, {false, true, false}));
    }
    QVERIFY(drawScheme(scheme, View::Interface, asItIs, QSize(480, 300), 1, {false, true, true})
        != drawScheme(scheme, View::Interface, asItIs, QSize(480, 300), 1, {false, true, false}));
}

void tst_Drawing::scalesAreDescribedStepByStep()
{
    const Scheme scheme = testScheme();
    DrawingOptions scales;
    scales.scales = true;
    const QString described = describeDrawing(scheme, View::Interface, asItIs, scales);
    const auto said = [&](size_t scale, int name) {
        return QLatin1Char('#') + stepColor(scheme.colors, scale, name).hex();
    };
    QVERIFY2(
        described.startsWith(QStringLiteral("Drawn with the color scales. Background: Neutral 50, ")
            + said(3, 50) + QStringLiteral("; ")),
        qPrintable(described));
    for (const QString &part : {QStringLiteral("text: Neutral 900, ") + said(3, 900),
             QStringLiteral("headings: Top 800, ") + said(0, 800),
             QStringLiteral("button: Left 500, ") + said(1, 500),
             QStringLiteral("links: Right 700, ") + said(2, 700)}) {
        QVERIFY2(described.contains(part), qPrintable(part + QStringLiteral(" in ") + described));
    }
    const ColorMapping darker = [](Rgb c) { return Rgb {c.red / 2, c.green / 2, c.blue / 2}; };
    QVERIFY(describeDrawing(scheme, View::Interface, darker, scales)
                .contains(QStringLiteral(" seen as #")));
    // The other views have no page to draw with the scales: their areas keep their shares.
    QCOMPARE(describeDrawing(scheme, View::Room, asItIs, scales),
        describeDrawing(scheme, View::Room, asItIs));
}

QTEST_MAIN(tst_Drawing)
#include "tst_drawing.moc"
