// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/names.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace tintara::color;

// Registering Rgb as a metatype lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Rgb)

namespace {

// Dereferences the optional from Rgb::fromHex without a check, so every caller passes exactly six
// hex digits, which fromHex accepts.
Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// The nearest entry found by looking at every one: the smallest difference, the earlier entry
// of two at the same.
const NamedColor &nearestOfAll(const ColorNames &names, Rgb color, double &deltaE)
{
    // The query is converted to Lab once, so each entry costs one deltaE2000 against its stored
    // Lab value, the same measure the tree is held to.
    const Lab lab = toLab(color);
    const NamedColor *best = nullptr;
    // Starting at HUGE_VAL makes the first entry always become the best so far.
    deltaE = HUGE_VAL;
    for (const NamedColor &entry : names.entries()) {
        const double d = deltaE2000(lab, entry.lab);
        // Strict less-than means an entry at the same difference as the current best never
        // replaces it, so of equal entries the first in entries() order is kept.
        if (d < deltaE) {
            deltaE = d;
            best = &entry;
        }
    }
    return *best;
}

} // namespace

// Tests the nearest-name lookup over the shipped lists and over lists built from text in the test.
class tst_Names : public QObject
{
    Q_OBJECT
private slots:
    void shippedListsAreRead();
    void listColorsAreNamedExactly_data();
    void listColorsAreNamedExactly();
    void nearMissesTakeTheNearestName_data();
    void nearMissesTakeTheNearestName();
    void treeFindsWhatASearchOfEveryColorFinds_data();
    void treeFindsWhatASearchOfEveryColorFinds();
    void earlierEntryWinsATie();
    void linesOfAnotherShapeArePassedOver();
    void textsSayNameListAndDifference();
};

void tst_Names::shippedListsAreRead()
{
    const ColorNames &names = ColorNames::shipped();
    // The order of lists() decides ties: the rows with a color in several lists expect the list
    // that comes first here.
    QCOMPARE(names.lists(), (QStringList {"CSS", "xkcd", "ISCC-NBS", "color-name-list"}));
    std::array<int, 4> counts {};
    for (const NamedColor &entry : names.entries())
        ++counts[size_t(entry.list)];
    QCOMPARE(counts, (std::array<int, 4> {139, 949, 267, 4909}));
}

void tst_Names::listColorsAreNamedExactly_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("list");

    QTest::newRow("a CSS keyword") << hex("F0F8FF") << "aliceblue"
                                   << "CSS";
    QTest::newRow("the last CSS keyword") << hex("9ACD32") << "yellowgreen"
                                          << "CSS";
    // Every copy of the color is at difference 0, so the list reported comes from the tie rule
    // alone.
    QTest::newRow("black, in three lists: CSS first") << hex("000000") << "black"
                                                      << "CSS";
    QTest::newRow("gray, in CSS and color-name-list: CSS first") << hex("808080") << "gray"
                                                                 << "CSS";
    QTest::newRow("sage, in xkcd and color-name-list: xkcd first") << hex("87AE73") << "sage"
                                                                   << "xkcd";
    QTest::newRow("an xkcd name") << hex("88B378") << "sage green"
                                  << "xkcd";
    QTest::newRow("an ISCC-NBS centroid") << hex("FFB5BA") << "Vivid Pink"
                                          << "ISCC-NBS";
    QTest::newRow("a name of color-name-list") << hex("F6EED1") << "Mayonnaise"
                                               << "color-name-list";
    // Compared with a QString made from a UTF-8 source literal, so the name must come out of the
    // list text decoded as UTF-8.
    QTest::newRow("a name outside ASCII") << hex("FFE19D") << "Peach Crème Brûlée"
                                          << "color-name-list";
}

void tst_Names::listColorsAreNamedExactly()
{
    QFETCH(Rgb, color);
    QFETCH(QString, name);
    QFETCH(QString, list);
    const ColorName found = nearestName(color);
    QCOMPARE(found.name, name);
    QCOMPARE(found.list, list);
    QCOMPARE(found.rgb, color);
    // An exact hit must give a difference of exactly zero, not merely a small one.
    QCOMPARE(found.deltaE, 0.0);
}

void tst_Names::nearMissesTakeTheNearestName_data()
{
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("named");
    QTest::addColumn<QString>("name");

    // A step or two off a list color that has no other list color close by.
    QTest::newRow("one step of blue off aliceblue")
        << hex("F0F8FE") << hex("F0F8FF") << "aliceblue";
    // Each channel is one step above the named color.
    QTest::newRow("a step of each off sage green")
        << hex("89B479") << hex("88B378") << "sage green";
    QTest::newRow("two steps of red off Vivid Pink")
        << hex("FDB5BA") << hex("FFB5BA") << "Vivid Pink";
    QTest::newRow("one step of green off pure red") << hex("FF0100") << hex("FF0000") << "red";
}

void tst_Names::nearMissesTakeTheNearestName()
{
    QFETCH(Rgb, color);
    QFETCH(Rgb, named);
    QFETCH(QString, name);
    const ColorName found = nearestName(color);
    QCOMPARE(found.name, name);
    QCOMPARE(found.rgb, named);
    // QCOMPARE on doubles is a fuzzy compare, so this holds the reported difference to the one
    // between the query's Lab and the named color's Lab.
    QCOMPARE(found.deltaE, deltaE2000(toLab(color), toLab(named)));
    // Above zero shows it is not an exact hit; below 1.5 keeps the rows to small misses. The
    // message prints the value when the check fails.
    QVERIFY2(found.deltaE > 0 && found.deltaE < 1.5, qPrintable(QString::number(found.deltaE)));
}

void tst_Names::treeFindsWhatASearchOfEveryColorFinds_data()
{
    // The region picks how the test draws its random colors.
    QTest::addColumn<int>("region");
    QTest::newRow("anywhere in the cube") << 0;
    // Where CIEDE2000's rotation term is largest: saturated blues and violets.
    QTest::newRow("blues and violets") << 1;
    QTest::newRow("near the gray axis") << 2;
    QTest::newRow("very dark and very light") << 3;
}

void tst_Names::treeFindsWhatASearchOfEveryColorFinds()
{
    QFETCH(int, region);
    const ColorNames &names = ColorNames::shipped();
    // Seeding with the region gives each row its own fixed sequence, so a failing color comes back
    // on every run.
    QRandomGenerator random(25 + quint32(region));
    for (int i = 0; i < 750; ++i) {
        const auto component
            = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
        Rgb color;
        switch (region) {
        case 0:
            color = {component(0, 255), component(0, 255), component(0, 255)};
            break;
        case 1:
            // Red at most 160, green at most 90 and blue at least 120.
            color = {component(0, 160), component(0, 90), component(120, 255)};
            break;
        case 2: {
            const int gray = component(0, 255);
            // The offsets can leave 0 to 255, e.g. gray 3 with -6 gives -3, so the color goes
            // through Rgb::clamped.
            color = Rgb::clamped(
                gray + component(-6, 6), gray + component(-6, 6), gray + component(-6, 6));
            break;
        }
        default: {
            // Either a dark base of 0 to 24 or a light one of 232 to 255, each half the time, then
            // up to 20 off per channel.
            const int base = random.bounded(2) ? component(0, 24) : component(232, 255);
            color = Rgb::clamped(
                base + component(-20, 20), base + component(-20, 20), base + component(-20, 20));
            break;
        }
        }
        double deltaE = 0;
        // The search over every entry is the reference that the tree search must match.
        const NamedColor &expected = nearestOfAll(names, color, deltaE);
        const ColorName found = names.nearest(color);
        // Both name and rgb are compared because different entries can share a name; the message
        // gives both results and their differences.
        QVERIFY2(found.name == expected.name && found.rgb == expected.rgb,
            qPrintable(QStringLiteral("#%1: found %2 at %3, every color gives %4 at %5")
                           .arg(color.hex(), found.name)
                           .arg(found.deltaE)
                           .arg(expected.name)
                           .arg(deltaE)));
        QCOMPARE(found.deltaE, deltaE);
    }
}

void tst_Names::earlierEntryWinsATie()
{
    // The same color twice in a list and again in a second list, among others that make a tree
    // of several levels.
    QByteArray first = "list: first\n";
    QByteArray second = "list: second\n";
    for (int i = 0; i < 40; ++i) {
        // The multipliers spread the channels over 0 to 255; i = 0 gives black.
        const Rgb color {(i * 37) % 256, (i * 91) % 256, (i * 53) % 256};
        first += color.hex().toLatin1() + " first " + QByteArray::number(i) + '\n';
    }
    // The same color twice in the first list, "one" before "two", and once more in the second as
    // "three".
    first += "336699 one\n336699 two\n";
    second += "336699 three\n";
    const ColorNames names({first, second});
    // Of three equal entries, the earliest in list order and line order wins.
    QCOMPARE(names.nearest(hex("336699")).name, QStringLiteral("one"));
    QCOMPARE(names.nearest(hex("336699")).list, QStringLiteral("first"));
    // With the lists swapped, "three" becomes the earliest copy.
    const ColorNames reversed({second, first});
    QCOMPARE(reversed.nearest(hex("336699")).name, QStringLiteral("three"));
    // One step off, all three copies tie at the same nonzero difference, and the earliest still
    // wins.
    QCOMPARE(reversed.nearest(hex("346699")).name, QStringLiteral("three"));
}

void tst_Names::linesOfAnotherShapeArePassedOver()
{
    // Only "FF0000 red" and the cyan line have six hex digits, one space and a name. The others
    // are empty, have no name or only a space, start with a hash, use non-hex letters or have no
    // space.
    const ColorNames names({QByteArray("list: some\n"
                                       "FF0000 red\n"
                                       "\n"
                                       "00FF00\n"
                                       "00FF00 \n"
                                       "#0000FF blue\n"
                                       "GG0000 not hex\n"
                                       "0000FFblue\n"
                                       "00FFFF cyan with spaces  \r\n")});
    QCOMPARE(names.entries().size(), size_t(2));
    QCOMPARE(names.entries()[0].name, QStringLiteral("red"));
    // Trailing spaces and the carriage return are cut off while the spaces inside the name stay.
    QCOMPARE(names.entries()[1].name, QStringLiteral("cyan with spaces"));
    QCOMPARE(names.lists(), QStringList {"some"});
    // With no lists at all, nearest returns a ColorName with an empty name.
    QCOMPARE(ColorNames({}).nearest(hex("FF0000")).name, QString());
}

void tst_Names::textsSayNameListAndDifference()
{
    // A difference of 1.84 is shown with one decimal, as 1.8.
    const ColorName name {
        QStringLiteral("sage green"), QStringLiteral("xkcd"), hex("88B378"), 1.84};
    QCOMPARE(colorNameText(name), QStringLiteral("sage green (xkcd), ΔE00 1.8"));
    QCOMPARE(colorNameSentence(name),
        QStringLiteral("sage green, from the xkcd list, color difference 1.8"));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Names)
#include "tst_names.moc"
