// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/gpl.h"

#include "formats/detail.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// GIMP palettes: what we write, byte for byte, and what we read from other programs' files.
class tst_Gpl : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void everyLineFitsAReaderOfFixedLines();
    void namesAreCutBetweenCharacters_data();
    void namesAreCutBetweenCharacters();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesOtherProgramsFiles_data();
    void readerTakesOtherProgramsFiles();
    void readerRefusesMalformedLines_data();
    void readerRefusesMalformedLines();
    void inputsOver16MiBAreRefusedUnread();
};

// The golden files are compared byte for byte, so any change to the writer's output, even
// whitespace, needs them changed with it.
void tst_Gpl::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.gpl";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.gpl";
    QTest::newRow("awkward names, the longest cut")
        << libraryDocument(fixture::awkwardLibrary()) << "awkward.gpl";
}

void tst_Gpl::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QCOMPARE(writeGpl(document), fixture::golden(golden));
}

void tst_Gpl::everyLineFitsAReaderOfFixedLines()
{
    Document document = libraryDocument(fixture::awkwardLibrary());
    // A palette's own name as long as a scheme's in 4-byte characters, and longer.
    document.name = QStringLiteral("\U0001F3A8").repeated(400);
    // It starts at -1 so the count can only match if writeGpl stores one through the pointer.
    int shortened = -1;
    const QByteArray bytes = writeGpl(document, &shortened);
    // The 3-byte and the 2-byte scheme, each on its three lines, and the name line.
    QCOMPARE(shortened, 7);
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &line : lines)
        QVERIFY2(line.size() + 1 <= GplLineLimit, qPrintable(QString::number(line.size())));

    // The numbers stay, and the cut names still begin with the scheme's name.
    const ReadResult read = readGpl(bytes);
    QVERIFY2(read.ok(), qPrintable(fixture::failure(read)));
    // Each scheme reads back as three colors, one per role.
    QCOMPARE(read.palette().colors.size(), 3 * document.schemes.size());
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        for (Role role : Roles) {
            // The colors are laid out scheme by scheme in Roles order, so with a role's cast as
            // its place among the three, the second scheme's second role sits at 3 * 1 + 1 = 4.
            const NamedColor &color = read.palette().colors[3 * s + qsizetype(role)];
            QCOMPARE(color.color, document.schemes[s].scheme.color(role));
            QVERIFY(color.name.startsWith(schemeTitle(document.schemes[s])));
        }
    }
    // The optional name is dereferenced here; the 1600-byte name of 400 four-byte characters came
    // back shortened, ending in U+2026.
    QVERIFY(read.palette().name->endsWith(u'\u2026'));

    // Nothing is cut from a library whose lines all fit.
    writeGpl(libraryDocument(fixture::library()), &shortened);
    QCOMPARE(shortened, 0);
}

void tst_Gpl::namesAreCutBetweenCharacters_data()
{
    // bytes is the most UTF-8 the result may take, the ellipsis included, and the ellipsis U+2026
    // itself takes 3 bytes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("fits exactly") << "abc" << 3 << "abc";
    // "abcd" needs 4 bytes; once it is cut, the ellipsis alone fills the 3, so no letter is left.
    QTest::newRow("one byte over") << "abcd" << 3 << "\u2026";
    // 3 ASCII bytes plus the 3-byte ellipsis make exactly 6.
    QTest::newRow("ASCII cut") << "abcdefgh" << 6 << "abc\u2026";
    // "ab   " plus the ellipsis would make 8, but the spaces before the ellipsis are dropped,
    // giving 5 bytes.
    QTest::newRow("no space before the ellipsis") << "ab   cdefgh" << 8 << "ab\u2026";
    // Each U+6771 takes 3 bytes: two of them and the ellipsis make 9 of the 11 bytes, while three
    // would make 12.
    QTest::newRow("3-byte characters whole")
        << QString(10, QChar(0x6771)) << 11 << QString(2, QChar(0x6771)) + u'\u2026';
    // Each "e" with U+0301 takes 3 bytes; "e", its accent and a bare "e" plus the ellipsis would
    // fit in 7, but the cut falls between whole clusters, so one cluster and the ellipsis make 6.
    QTest::newRow("an accent stays with its letter")
        << "e\u0301e\u0301e\u0301" << 8 << "e\u0301\u2026";
    // The family is 4 + 3 + 4 + 3 + 4 = 18 bytes of one cluster; "a" with it already takes 19,
    // leaving no room for the ellipsis, so it goes whole.
    QTest::newRow("a joined emoji stays whole")
        << "a\U0001F469\u200D\U0001F469\u200D\U0001F467b" << 19 << "a\u2026";
    // Hand and tone take 8 bytes together, so one pair and the ellipsis make 11 of the 12, and the
    // tone is never parted from its hand.
    QTest::newRow("a skin tone stays with its hand")
        << "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD" << 12 << "\U0001F44D\U0001F3FD\u2026";
    // The lone surrogate is measured as the 3-byte U+FFFD, so with "a" the text takes 4 bytes and
    // fits unchanged, the surrogate still in the QString.
    QTest::newRow("a lone surrogate counts as its replacement, fitting")
        << QString(QChar(0xD800)) + u'a' << 4 << QString(QChar(0xD800)) + u'a';
    // With 3 bytes the 4-byte text no longer fits, and the surrogate with the ellipsis would take
    // 6.
    QTest::newRow("a lone surrogate counts as its replacement, cut")
        << QString(QChar(0xD800)) + u'a' << 3 << "\u2026";
    // Below 3 bytes not even the ellipsis fits, and the result is empty rather than over the
    // budget.
    QTest::newRow("no room even for the ellipsis") << "abcd" << 2 << "";
}

void tst_Gpl::namesAreCutBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, fitted);
    const QString result = detail::fittedUtf8(text, bytes);
    QCOMPARE(result, fitted);
    // Whatever the expected string, the result's own UTF-8 must stay within the budget.
    QVERIFY(result.toUtf8().size() <= bytes);
}

void tst_Gpl::readerGivesBackWhatTheWriterWrote()
{
    const Document document = libraryDocument(fixture::library());
    const ReadResult result = readGpl(writeGpl(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().name, QStringLiteral("Tintara library"));
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    // The tab inside the third scheme's name survives as part of the color's name.
    QVERIFY(result.palette().colors[3].name.contains(u'\t'));
}

void tst_Gpl::readerTakesOtherProgramsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Palette>("expected");
    const Palette twoColors {QStringLiteral("Two"),
        {{QStringLiteral("Red"), Rgb {255, 0, 0}},
            {QStringLiteral("Sky blue"), Rgb {0, 128, 255}}}};
    // GIMP pads the numbers to three places and adds a Columns line and a "#" line; the reader
    // takes the padding and skips both lines.
    QTest::newRow("as GIMP writes it") << QByteArray("GIMP Palette\nName: Two\nColumns: 4\n#\n"
                                                     "255   0   0\tRed\n  0 128 255\tSky blue\n")
                                       << twoColors;
    // After the three numbers the name may follow a space instead of a tab, and the spaces inside
    // "Sky blue" stay.
    QTest::newRow("CRLF lines") << QByteArray(
        "GIMP Palette\r\nName: Two\r\n255 0 0 Red\r\n0 128 255 Sky blue\r\n")
                                << twoColors;
    // A lone CR ends a line too, and the last line needs no line end.
    QTest::newRow("lone CR lines")
        << QByteArray("GIMP Palette\rName: Two\r255 0 0 Red\r0 128 255 Sky blue") << twoColors;
    // Only the byte order mark before the header is dropped; a "#" line, even indented or holding
    // numbers, is a comment, and the Name value is trimmed.
    QTest::newRow("byte order mark, comments, blank lines, no last line end")
        << QByteArray("\xEF\xBB\xBFGIMP Palette\n# made by hand\nName:   Two  \n\n   \n"
                      "# 1 2 3 not a color\n255 0 0 Red\n\t# indented comment\n0 128 255 Sky blue")
        << twoColors;
    // Any mix of tabs and spaces separates the numbers, and the name is trimmed at both ends.
    QTest::newRow("tabs and runs of spaces between the numbers")
        << QByteArray("GIMP Palette\nName: Two\n255\t0\t\t0\t  Red  \n 0  128    255 Sky blue\t\n")
        << twoColors;
    // Without a Name line the palette name is nullopt, and a color with no name gets an empty
    // string.
    QTest::newRow("colors without names")
        << QByteArray("GIMP Palette\n1 2 3\n4 5 6   \n")
        << Palette {std::nullopt, {{QString(), Rgb {1, 2, 3}}, {QString(), Rgb {4, 5, 6}}}};
    // After the third number the rest of the line is the name, numbers and tabs included.
    QTest::newRow("a name that holds numbers and tabs")
        << QByteArray("GIMP Palette\n10 20 30 40 50\tsixty\n")
        << Palette {std::nullopt, {{QStringLiteral("40 50\tsixty"), Rgb {10, 20, 30}}}};
    // Leading zeros and a plus sign are accepted, so 0255 reads as 255.
    QTest::newRow("leading zeros and a plus sign")
        << QByteArray("GIMP Palette\n007 +8 0255 x\n")
        << Palette {std::nullopt, {{QStringLiteral("x"), Rgb {7, 8, 255}}}};
    // Each line is decoded on its own: valid UTF-8 as UTF-8, and a line such as "Cr\xE8me", which
    // is not valid UTF-8, as Latin-1.
    QTest::newRow("UTF-8 and Latin-1 names, line by line")
        << QByteArray("GIMP Palette\nName: Caf\xC3\xA9\n1 1 1 \xE6\x9D\xB1\xE4\xBA\xAC\n"
                      "2 2 2 Cr\xE8me\n")
        << Palette {QStringLiteral("Caf\u00e9"),
               {{QStringLiteral("\u6771\u4eac"), Rgb {1, 1, 1}},
                   {QStringLiteral("Cr\u00e8me"), Rgb {2, 2, 2}}}};
    // Only a byte order mark at the start of the file is dropped; U+FEFF later in a line stays in
    // the name.
    QTest::newRow("U+FEFF inside a line is a character")
        << QByteArray("\xEF\xBB\xBFGIMP Palette\nName: \xEF\xBB\xBFx\n1 2 3 \xEF\xBB\xBF\n")
        << Palette {QStringLiteral("\uFEFFx"), {{QStringLiteral("\uFEFF"), Rgb {1, 2, 3}}}};
    // Unlike a fan deck, a palette with no colors is read without error.
    QTest::newRow("a header and nothing else")
        << QByteArray("GIMP Palette\nName: Empty\nColumns: 0\n")
        << Palette {QStringLiteral("Empty"), {}};
    // A blank Name line is passed over; the first one with text wins and any later one is ignored.
    QTest::newRow("the first name counts, a blank one does not")
        << QByteArray("GIMP Palette\nName:\nName: Second\nName: Third\n")
        << Palette {QStringLiteral("Second"), {}};
}

void tst_Gpl::readerTakesOtherProgramsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Palette, expected);
    const ReadResult result = readGpl(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette(), expected);
}

void tst_Gpl::readerRefusesMalformedLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty file") << QByteArray() << 1ll << "GIMP Palette";
    // The length 8 is given because the bytes hold NULs.
    QTest::newRow("another kind of file") << QByteArray("ASEF\0\1\0\0", 8) << 1ll << "GIMP Palette";
    // The header must match in letter case.
    QTest::newRow("header in other letter case")
        << QByteArray("gimp palette\n") << 1ll << "GIMP Palette";
    QTest::newRow("component above 255")
        << QByteArray("GIMP Palette\nName: x\n1 2 3 fine\n0 256 0 too green\n") << 4ll << "256";
    QTest::newRow("negative component") << QByteArray("GIMP Palette\n-1 0 0\n") << 2ll << "-1";
    // A number too big for any integer is quoted as the file writes it, not as an overflowed
    // value.
    QTest::newRow("huge component")
        << QByteArray("GIMP Palette\n0 0 99999999999999999999\n") << 2ll << "99999999999999999999";
    QTest::newRow("word where a number belongs")
        << QByteArray("GIMP Palette\r\n\r\n12 abc 3 name\r\n") << 3ll << "abc";
    QTest::newRow("fraction") << QByteArray("GIMP Palette\n0.5 1 2\n") << 2ll << "0.5";
    QTest::newRow("number glued to a word") << QByteArray("GIMP Palette\n1 2 3x\n") << 2ll << "3x";
    QTest::newRow("two components") << QByteArray("GIMP Palette\n#\n1 2\n") << 3ll << "2";
    QTest::newRow("one component after lone CRs")
        << QByteArray("GIMP Palette\r\r7\r") << 3ll << "1";
    QTest::newRow("a line of text") << QByteArray("GIMP Palette\nHello world\n") << 2ll << "Hello";
    // A word in the message is cut to 24 characters and an ellipsis.
    QTest::newRow("a long word is cut in the message")
        << QByteArray("GIMP Palette\n" + QByteArray(1000, 'x') + "\n") << 2ll
        << QString(24, u'x') + u'\u2026';
}

void tst_Gpl::readerRefusesMalformedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    QFETCH(QString, quoted);
    const ReadResult result = readGpl(bytes);
    QVERIFY(!result.ok());
    // A bad line is reported by Unit::Line with its number, and a size error by Unit::File.
    QCOMPARE(result.error().unit, ReadError::Unit::Line);
    QCOMPARE(result.error().position, line);
    // The message names what is wrong, as the file writes it.
    QVERIFY2(result.error().reason.contains(quoted), qPrintable(result.error().reason));
    // message() puts "Line N: " before the reason.
    QVERIFY(result.error().message().startsWith(QStringLiteral("Line %1: ").arg(line)));
}

void tst_Gpl::inputsOver16MiBAreRefusedUnread()
{
    // Exactly the limit is still read: a palette padded with a comment to 16 MiB.
    QByteArray bytes("GIMP Palette\n1 2 3 last\n#");
    // The padding makes the input exactly MaxInputSize bytes, its last line a comment with no line
    // end.
    bytes.append(MaxInputSize - bytes.size(), 'x');
    const ReadResult atLimit = readGpl(bytes);
    QVERIFY2(atLimit.ok(), qPrintable(fixture::failure(atLimit)));
    QCOMPARE(atLimit.palette().colors.size(), 1);

    // One byte more is refused as a whole file.
    bytes.append('x');
    const ReadResult over = readGpl(bytes);
    QVERIFY(!over.ok());
    QCOMPARE(over.error().unit, ReadError::Unit::File);
    QVERIFY(over.error().reason.contains(QStringLiteral("16 MiB")));
}

QTEST_APPLESS_MAIN(tst_Gpl)
#include "tst_gpl.moc"
