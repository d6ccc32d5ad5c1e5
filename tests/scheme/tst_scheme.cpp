// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme.h"
#include "support/printers.h"

#include <QTest>

#include <algorithm>

using namespace tintara;
using tintara::color::Rgb;

// The scheme as a value: library rows in and out, and the six arrangements.
class tst_Scheme : public QObject
{
    Q_OBJECT
private slots:
    void rowRoundTrip();
    void fromRowReadsTextsAsTheValueFieldsDo_data();
    void fromRowReadsTextsAsTheValueFieldsDo();
    void rolesIndexTheirColorsAndNotes();
    void sixDistinctArrangementsIdentityFirst();
    void arrangementsMoveColorsNotNotes();
};

void tst_Scheme::rowRoundTrip()
{
    // A row has thirteen texts: the name, then red, green and blue for Top, Left and Right in that
    // order, then the three notes.
    const Scheme::Row demo = {"Demo Scheme", "252", "254", "202", "230", "218", "12", "153", "78",
        "6", "Main Color", "Accent #1", "Accent #2"};
    const Scheme scheme = Scheme::fromRow(demo);
    QCOMPARE(scheme.name, QStringLiteral("Demo Scheme"));
    QCOMPARE(scheme.color(Role::Top), (Rgb {252, 254, 202}));
    QCOMPARE(scheme.color(Role::Left), (Rgb {230, 218, 12}));
    QCOMPARE(scheme.color(Role::Right), (Rgb {153, 78, 6}));
    QCOMPARE(scheme.note(Role::Right), QStringLiteral("Accent #2"));
    // toRow gives back exactly the texts that were read, and reading its output again gives an
    // equal scheme.
    QCOMPARE(scheme.toRow(), demo);
    QCOMPARE(Scheme::fromRow(scheme.toRow()), scheme);
}

void tst_Scheme::fromRowReadsTextsAsTheValueFieldsDo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("component");
    // Each row is a text and the component it must give: the leading digits are read, the value is
    // clamped to 0..255, and text without a leading number counts as 0.
    QTest::newRow("plain") << "128" << 128;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("empty counts 0") << "" << 0;
    QTest::newRow("no number counts 0") << "abc" << 0;
    QTest::newRow("leading number") << "12abc" << 12;
    QTest::newRow("above 255 is held at 255") << "999" << 255;
    QTest::newRow("negative is held at 0") << "-5" << 0;
}

void tst_Scheme::fromRowReadsTextsAsTheValueFieldsDo()
{
    QFETCH(QString, text);
    QFETCH(int, component);
    Scheme::Row row;
    // Every column starts as "0", so the only component that can be nonzero is the one read from
    // the text under test.
    row.fill(QStringLiteral("0"));
    row[5] = text; // Left green
    QCOMPARE(Scheme::fromRow(row).color(Role::Left), (Rgb {0, component, 0}));
}

void tst_Scheme::rolesIndexTheirColorsAndNotes()
{
    Scheme scheme;
    scheme.color(Role::Left) = {1, 2, 3};
    scheme.note(Role::Right) = QStringLiteral("Door");
    // Roles index both colors and notes with Top at 0, Left at 1 and Right at 2.
    QCOMPARE(scheme.colors[1], (Rgb {1, 2, 3}));
    QCOMPARE(scheme.notes[2], QStringLiteral("Door"));
    Scheme other = scheme;
    QCOMPARE(other, scheme);
    // Equality covers notes as well as colors.
    other.note(Role::Top) = QStringLiteral("Walls");
    QVERIFY(other != scheme);
}

void tst_Scheme::sixDistinctArrangementsIdentityFirst()
{
    const std::array<Rgb, 3> colors = {Rgb {255, 0, 0}, Rgb {0, 255, 0}, Rgb {0, 0, 255}};
    // Three distinct colors have six orderings, so any duplicate among the arrangements shows up
    // as equal neighbours once they are sorted.
    auto all = arrangements(colors);
    QCOMPARE(all[0], colors);
    for (const auto &arrangement : all) {
        // Each arrangement uses every color once.
        for (const Rgb &c : colors)
            QCOMPARE(std::count(arrangement.begin(), arrangement.end(), c), 1);
    }
    // Rgb is ordered here by its hex text, which is enough to put equal arrangements next to each
    // other for adjacent_find.
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](Rgb x, Rgb y) { return x.hex() < y.hex(); });
    });
    QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
}

void tst_Scheme::arrangementsMoveColorsNotNotes()
{
    const std::array<Rgb, 3> colors = {Rgb {1, 1, 1}, Rgb {2, 2, 2}, Rgb {3, 3, 3}};
    // Top takes Right's color, Left takes Top's, Right takes Left's.
    const Arrangement turn = {Role::Right, Role::Top, Role::Left};
    // Each role in the arrangement names the panel whose color moves into that place, so the
    // result is colors[2], colors[0], colors[1].
    QCOMPARE(arranged(colors, turn), (std::array<Rgb, 3> {colors[2], colors[0], colors[1]}));
}

QTEST_APPLESS_MAIN(tst_Scheme)
#include "tst_scheme.moc"
