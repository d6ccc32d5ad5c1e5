// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/hexlist.h"

#include "formats/fileformat.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// Plain hex lists: what we write, byte for byte, and the lists people and other programs keep.
class tst_HexList : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void readerGivesBackWhatTheWriterWrote_data();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesOtherLists_data();
    void readerTakesOtherLists();
    void alphaIsLeftOutWithARemark();
    void readerRefusesMalformedLines_data();
    void readerRefusesMalformedLines();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_HexList::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.hex";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.hex";
}

void tst_HexList::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    // Any change to the writer's output needs the golden files changed with it.
    QCOMPARE(writeHexList(document), fixture::golden(golden));
}

void tst_HexList::readerGivesBackWhatTheWriterWrote_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::newRow("the library") << fixture::library();
    QTest::newRow("awkward names") << fixture::awkwardLibrary();
    // The first line then holds a brace, as a style sheet's rule would.
    QList<Scheme> braces = fixture::library();
    braces[0].name = QStringLiteral("x {y}");
    QTest::newRow("braces in the first name") << braces;
}

void tst_HexList::readerGivesBackWhatTheWriterWrote()
{
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    const QByteArray bytes = writeHexList(document);
    // The bytes alone must still be detected as a hex list, braces in the first line included,
    // before they are read back.
    QCOMPARE(formatForContent(bytes), std::optional(Format::Hex));
    const ReadResult result = readHexList(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    // A list the writer wrote holds no alpha, so reading it back yields no remarks.
    QCOMPARE(result.palette().remarks, QStringList());
}

void tst_HexList::readerTakesOtherLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    const QList<NamedColor> two {{QStringLiteral("Sand"), Rgb {0xa0, 0xb1, 0xc2}},
        {QStringLiteral("Sky blue"), Rgb {0, 0x80, 0xff}}};
    // The name follows a space or a tab, and the hex is read in either letter case.
    QTest::newRow("names after a space or a tab")
        << QByteArray("#A0B1C2 Sand\n#0080ff\tSky blue\n") << two;
    // Six digits without a hash are accepted, and those colors get empty names.
    QTest::newRow("bare digits, as pixel-art sites give them, CRLF")
        << QByteArray("a0b1c2\r\n0080FF\r\n")
        << QList<NamedColor> {
               {QString(), Rgb {0xa0, 0xb1, 0xc2}}, {QString(), Rgb {0, 0x80, 0xff}}};
    // "//" and ";" start comments, the byte order mark is dropped, lone CRs end lines, and indents
    // and trailing spaces go.
    QTest::newRow("comments, blank lines, indents, lone CR, no last line end")
        << QByteArray("\xEF\xBB\xBF// mine\r\r  #a0b1c2   Sand  \r; old style\r\t#0080ff Sky blue")
        << two;
    // Each of three digits is doubled: f gives ff = 255, a gives aa = 170, 0 gives 00.
    QTest::newRow("three digits") << QByteArray(
        "#fa0 Orange\n") << QList<NamedColor> {{QStringLiteral("Orange"), Rgb {255, 170, 0}}};
    QTest::newRow("a Latin-1 name and a UTF-8 one, line by line")
        << QByteArray("#000000 Cr\xE8me\n#ffffff \xE6\x9D\xB1\xE4\xBA\xAC\n")
        << QList<NamedColor> {{QStringLiteral("Cr\u00e8me"), Rgb {0, 0, 0}},
               {QStringLiteral("\u6771\u4eac"), Rgb {255, 255, 255}}};
    // A list with no colors is read without error.
    QTest::newRow("nothing but comments") << QByteArray("// none yet\n\n") << QList<NamedColor> {};
}

void tst_HexList::readerTakesOtherLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    const ReadResult result = readHexList(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    // A hex list carries no palette name, so the name stays nullopt.
    QCOMPARE(result.palette().name, std::nullopt);
}

void tst_HexList::alphaIsLeftOutWithARemark()
{
    // 0x80 is 128 of 255, about 50%; the four digits "00f8" double to 00 00 ff 88, and 0x88 is 136
    // of 255, about 53%; ff is 100%, and fe is 254 of 255, which rounds to 100%.
    const ReadResult result
        = readHexList("#ff000080 Glass\n#00ff00ff Opaque\n#00f8 Half %1\n#123456fe Nearly\n");
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors.size(), 4);
    // The alpha is dropped and the color kept: #ff000080 gives 255, 0, 0.
    QCOMPARE(result.palette().colors[0].color, (Rgb {255, 0, 0}));
    QCOMPARE(result.palette().colors[2].color, (Rgb {0, 0, 255}));
    // Opacities that round to 100% are no loss worth a word.
    const QStringList remarks = result.palette().remarks;
    QCOMPARE(remarks.size(), 2);
    QVERIFY2(remarks[0].startsWith(QStringLiteral("\u201cGlass\u201d: its opacity of 50%")),
        qPrintable(remarks[0]));
    // A name is the user's text, never a place for the figures that follow it.
    QVERIFY2(remarks[1].startsWith(QStringLiteral("\u201cHalf %1\u201d: its opacity of 53%")),
        qPrintable(remarks[1]));
}

void tst_HexList::readerRefusesMalformedLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("line");
    // A GIMP palette fails on its first line, not as a list.
    QTest::newRow("a GIMP palette") << QByteArray("GIMP Palette\n1 2 3\n") << 1ll;
    QTest::newRow("five digits") << QByteArray("#000000\n#12345 x\n") << 2ll;
    QTest::newRow("seven digits") << QByteArray("\n\n#1234567\n") << 3ll;
    // Three or eight digits are taken only after a hash; bare ones must be six.
    QTest::newRow("bare digits, three of them") << QByteArray("fff\n") << 1ll;
    QTest::newRow("bare digits, eight of them") << QByteArray("ff00ff00\n") << 1ll;
    QTest::newRow("a name run into the color") << QByteArray("#ff0000red\n") << 1ll;
    // A hash with a space after it is no comment here, since only "//" and ";" begin one.
    QTest::newRow("a hash alone") << QByteArray("#ffffff\n# a heading\n") << 2ll;
    QTest::newRow("a CSS color") << QByteArray("rgb(1, 2, 3)\n") << 1ll;
}

void tst_HexList::readerRefusesMalformedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    const ReadResult result = readHexList(bytes);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().unit, ReadError::Unit::Line);
    QCOMPARE(result.error().position, line);
    const QString message = result.error().message();
    QVERIFY2(message.contains(QStringLiteral("does not begin with a color in hex")),
        qPrintable(message));
    // The message ends in exactly one period, even where the reason joins a sentence of its own.
    QVERIFY(message.endsWith(u'.') && !message.endsWith(QStringLiteral("..")));
}

void tst_HexList::inputsOver16MiBAreRefusedUnread()
{
    // "#ffffff\n" is 8 bytes, so the blank lines bring the input to exactly MaxInputSize, which is
    // still read.
    QByteArray bytes = "#ffffff\n" + QByteArray(MaxInputSize - 8, '\n');
    QVERIFY(readHexList(bytes).ok());
    bytes.append('\n');
    const ReadResult over = readHexList(bytes);
    QVERIFY(!over.ok());
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

QTEST_APPLESS_MAIN(tst_HexList)
#include "tst_hexlist.moc"
