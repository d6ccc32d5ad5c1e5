// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/fandeck.h"
#include "formats/gpl.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;

namespace {

// "name #hex lrv" per paint, "-" for no LRV, to compare in one line.
QStringList listed(const std::vector<Paint> &paints)
{
    QStringList lines;
    for (const Paint &paint : paints)
        lines << QStringLiteral("%1 #%2 %3")
                     .arg(paint.name, paint.color.hex(),
                         paint.lrv ? QString::number(*paint.lrv) : QStringLiteral("-"));
    return lines;
}

} // namespace

// A maker's fan deck as its users have it: CSV in three languages and their habits, GIMP and ASE
// palettes; the rows that cannot be read are left out and said by line.
class tst_FanDeck : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data fills a table whose rows QTest feeds, one run per row, to the slot
    // of the same name without that suffix; the column names given to addColumn are the names
    // QFETCH reads.
    void csvDecks_data();
    void csvDecks();
    void filesThatAreNoDeck_data();
    void filesThatAreNoDeck();
    void aGimpPaletteIsADeckWithoutLrvs();
    void theNearestPaint();
};

// A single call to readFanDeck works out the separator, the decimal mark and which column holds
// what, whichever of the header words shown here the first row uses.
void tst_FanDeck::csvDecks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("paints");
    QTest::addColumn<QStringList>("skipped");
    // QString::number prints 58.0 as "58" and 86.5 as "86.5", so whole LRVs show without a decimal
    // part.
    QTest::newRow("English header")
        << QByteArray("Name,Hex,LRV\nHarbour Mist,#A9B8C0,58\nChalk,F4F1EA,86.5\n")
        << QStringList {"Harbour Mist #A9B8C0 58", "Chalk #F4F1EA 86.5"} << QStringList();
    // "58,2" is read with a decimal comma as 58.2, and the space and percent sign in "86 %" are
    // dropped to give 86; lower-case hex comes back upper case, and the CRLF line ends leave no
    // stray CR in the last field.
    QTest::newRow("German, semicolons, decimal commas")
        << QByteArray("Farbname;HBW;Hex\r\nNebelgrau;58,2;#a9b8c0\r\nKreide;86 %;#f4f1ea\r\n")
        << QStringList {"Nebelgrau #A9B8C0 58.2", "Kreide #F4F1EA 86"} << QStringList();
    // Columns are found by their header word, not their place: the hex sits first and the name
    // second here.
    QTest::newRow("French, columns in another order")
        << QByteArray("Couleur,Nom,VRL\n#A9B8C0,Brume du port,58\n")
        << QStringList {"Brume du port #A9B8C0 58"} << QStringList();
    // With no header the first row is a paint, taken as name then hex; a comma inside quotes does
    // not split the field, and a doubled quote becomes one quote.
    QTest::newRow("no header, no LRV, quoted names")
        << QByteArray("\"Harbour Mist, matt\",#A9B8C0\n\"Say \"\"Cheese\"\"\",#F4E3A1\n")
        << QStringList {"Harbour Mist, matt #A9B8C0 -", "Say \"Cheese\" #F4E3A1 -"}
        << QStringList();
    // An empty LRV field gives a paint without an LRV, shown as "-", rather than a skipped row.
    QTest::newRow("tabs and an empty LRV") << QByteArray("name\thex\tlrv\nChalk\t#F4F1EA\t\n")
                                           << QStringList {"Chalk #F4F1EA -"} << QStringList();
    QTest::newRow("bad rows are left out, by line")
        << QByteArray("Name,Hex,LRV\nGood,#A9B8C0,58\nNo color,#GGHHII,40\n\nToo bright,#FFFFFF,"
                      "101\nAlone\nAlso good,#112233,4\n")
        << QStringList {"Good #A9B8C0 58", "Also good #112233 4"}
        << QStringList {"Line 3: \u201c#GGHHII\u201d is not a color in hex.",
               "Line 5: \u201c101\u201d is not an LRV from 0 to 100.",
               "Line 6: the row has 1 fields, fewer than the 2 the columns ask."};
}

void tst_FanDeck::csvDecks()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, paints);
    QFETCH(QStringList, skipped);
    const auto read = readFanDeck(file);
    // QFAIL returns from the slot, so the std::get below only runs when the variant holds a
    // DeckRead.
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->message()));
    const DeckRead &deck = std::get<DeckRead>(read);
    QCOMPARE(listed(deck.paints), paints);
    // The skipped messages compare in order, one per refused line, with its number.
    QCOMPARE(deck.skipped, skipped);
}

void tst_FanDeck::filesThatAreNoDeck_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // A deck with no readable paint is an error, whether the file is empty or holds only a header.
    QTest::newRow("empty") << QByteArray() << "The file cannot be read: the file holds no paint.";
    QTest::newRow("only a header")
        << QByteArray("Name,Hex,LRV\n") << "The file cannot be read: the file holds no paint.";
    QTest::newRow("no color column") << QByteArray("Name,LRV\nChalk,86\n")
                                     << "Line 1: the first row names no column of colors in hex "
                                        "(\u201cHex\u201d).";
    // The length 16 is given because the bytes hold NULs, at which the C string would otherwise
    // end.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "The file cannot be read: the file is not text.";
    // One byte over MaxInputSize, which the message gives as 16 MiB, is refused even though every
    // byte is text.
    QTest::newRow("too large") << QByteArray(MaxInputSize + 1, 'a')
                               << "The file cannot be read: the file is larger than 16 MiB.";
}

void tst_FanDeck::filesThatAreNoDeck()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const auto read = readFanDeck(file);
    QVERIFY(std::holds_alternative<ReadError>(read));
    QCOMPARE(std::get<ReadError>(read).message(), message);
}

void tst_FanDeck::aGimpPaletteIsADeckWithoutLrvs()
{
    // The GIMP header is recognised from the content and read as a deck; 169 184 192 are 0xA9 0xB8
    // 0xC0, and a GIMP palette carries no LRV, hence "-".
    const auto read = readFanDeck("GIMP Palette\nName: Interiors\n#\n169 184 192\tHarbour Mist\n");
    QVERIFY(std::holds_alternative<DeckRead>(read));
    QCOMPARE(listed(std::get<DeckRead>(read).paints), QStringList {"Harbour Mist #A9B8C0 -"});
}

void tst_FanDeck::theNearestPaint()
{
    const std::vector<Paint> deck = {{"Chalk", {0xF4, 0xF1, 0xEA}, 86},
        {"Harbour Mist", {0xA9, 0xB8, 0xC0}, 58}, {"Ink", {0x1F, 0x2F, 0x4F}, 3}};
    // An exact match gives a deltaE of exactly 0.0.
    const std::optional<PaintMatch> same = nearestPaint(deck, {0xA9, 0xB8, 0xC0});
    QVERIFY(same);
    QCOMPARE(same->paint.name, "Harbour Mist");
    QCOMPARE(same->deltaE, 0.0);
    // The target differs from Ink by 6, 1 and 1 in its channels, so Ink is nearest with a small
    // deltaE that is still above zero.
    const std::optional<PaintMatch> near = nearestPaint(deck, {0x25, 0x30, 0x50});
    QVERIFY(near && near->paint.name == "Ink" && near->deltaE > 0 && near->deltaE < 5);
    // An empty deck has no nearest paint: nullopt, not a match.
    QVERIFY(!nearestPaint({}, {1, 2, 3}));
}

QTEST_GUILESS_MAIN(tst_FanDeck)
#include "tst_fandeck.moc"
