// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/aco.h"

#include "fixture.h"

#include <QtEndian>
#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

// Writes v most significant byte first, the order every number in these hand-built files uses; 258
// gives the bytes 0x01 0x02.
QByteArray u16(quint16 v)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToBigEndian(v, bytes.data());
    return bytes;
}

// The four-byte form, used for a name's length.
QByteArray u32(quint32 v)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(v, bytes.data());
    return bytes;
}

// A swatch's ten bytes: its color space and four values.
QByteArray swatch(quint16 space, quint16 w, quint16 x = 0, quint16 y = 0, quint16 z = 0)
{
    // The space comes first, then the values in order; values a space does not use stay 0, so
    // swatch(8, 5000) is a gray with three zeros after it.
    return u16(space) + u16(w) + u16(x) + u16(y) + u16(z);
}

// The length counts UTF-16 units plus the closing 0, and each unit is two big-endian bytes, so "A"
// gives 00 00 00 02 00 41 00 00. A character outside the basic plane adds two units to the count.
QByteArray name(const QString &text)
{
    QByteArray bytes = u32(quint32(text.size() + 1));
    for (QChar c : text)
        bytes += u16(c.unicode());
    return bytes + u16(0);
}

} // namespace

// Adobe Color Swatch files: what we write, byte for byte, and what we read from Photoshop's.
class tst_Aco : public QObject
{
    Q_OBJECT
private slots:
    void writesVersion1ThenVersion2AsPhotoshopDoes();
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void readerGivesBackWhatTheWriterWrote_data();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesEitherVersion_data();
    void readerTakesEitherVersion();
    void colorSpaces_data();
    void colorSpaces();
    void readerRefusesBrokenFiles_data();
    void readerRefusesBrokenFiles();
    void inputsOver16MiBAreRefusedUnread();
};

// Each 8-bit value is widened by 257, so 255 becomes 65535, 128 becomes 32896, and 1, 2, 3 become
// 257, 514, 771. The same colors appear twice: first bare in version 1, then in version 2, each
// followed by the scheme's name, an en dash and the panel's label.
void tst_Aco::writesVersion1ThenVersion2AsPhotoshopDoes()
{
    Scheme scheme;
    scheme.name = QStringLiteral("A");
    scheme.colors = {Rgb {255, 0, 128}, Rgb {1, 2, 3}, Rgb {0, 0, 0}};
    const QByteArray bytes = writeAco(schemeDocument(scheme));
    const QByteArray version1 = u16(1) + u16(3) + swatch(0, 65535, 0, 128 * 257)
        + swatch(0, 257, 514, 771) + swatch(0, 0, 0, 0);
    // Only the version 1 part is compared here; the slice below must then match the rest of the
    // file exactly.
    QVERIFY(bytes.startsWith(version1));
    QCOMPARE(bytes.sliced(version1.size()),
        u16(2) + u16(3) + swatch(0, 65535, 0, 128 * 257) + name(QStringLiteral("A \u2013 Top"))
            + swatch(0, 257, 514, 771) + name(QStringLiteral("A \u2013 Left")) + swatch(0, 0, 0, 0)
            + name(QStringLiteral("A \u2013 Right")));
}

void tst_Aco::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    // The whole library and a single scheme are separate golden files, since the writer's output
    // for each differs.
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.aco";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.aco";
}

void tst_Aco::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QCOMPARE(writeAco(document), fixture::golden(golden));
}

void tst_Aco::readerGivesBackWhatTheWriterWrote_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::newRow("the library") << fixture::library();
    QTest::newRow("awkward names") << fixture::awkwardLibrary();
}

// The reader is expected to return exactly what colorsOf builds from the same document, with
// labels, titles and notes, and no remarks. A lost or garbled name, such as an emoji's surrogate
// pair or a 255-character name, shows up as a mismatch.
void tst_Aco::readerGivesBackWhatTheWriterWrote()
{
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    const ReadResult result = readAco(writeAco(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    QCOMPARE(result.palette().remarks, QStringList());
}

void tst_Aco::readerTakesEitherVersion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    const QByteArray red = swatch(0, 65535, 0, 0);
    // 32896 is 128 × 257, so this gray reads back as exactly 128.
    const QByteArray gray = swatch(0, 32896, 32896, 32896);
    QTest::newRow("version 1 alone: no names")
        << u16(1) + u16(2) + red + gray
        << QList<NamedColor> {{QString(), Rgb {255, 0, 0}}, {QString(), Rgb {128, 128, 128}}};
    QTest::newRow("version 2 alone") << u16(2) + u16(2) + red + name("Red") + gray + name("Gray")
                                     << QList<NamedColor> {{QStringLiteral("Red"), Rgb {255, 0, 0}},
                                            {QStringLiteral("Gray"), Rgb {128, 128, 128}}};
    // When both versions are present, the colors come once, with the names from version 2.
    QTest::newRow("version 1, then version 2 with the names")
        << u16(1) + u16(2) + red + gray + u16(2) + u16(2) + red + name("Red") + gray + name("Gray")
        << QList<NamedColor> {{QStringLiteral("Red"), Rgb {255, 0, 0}},
               {QStringLiteral("Gray"), Rgb {128, 128, 128}}};
    // Three zero bytes are too short for a version 2 header, so the reader ignores them rather
    // than failing.
    QTest::newRow("bytes after version 1 that are no version 2 are left alone") << u16(1) + u16(1)
            + red + QByteArray("\0\0\0", 3) << QList<NamedColor> {{QString(), Rgb {255, 0, 0}}};
    // The length 4 covers A, 0, B and 0, but the name stops at the first 0, so it reads as "A". A
    // length of 0 gives an empty name, not an error.
    QTest::newRow("a name's length counts its 0; what follows a 0 is no part of it")
        << u16(2) + u16(2) + red + u32(4) + u16('A') + u16(0) + u16('B') + u16(0) + gray + u32(0)
        << QList<NamedColor> {
               {QStringLiteral("A"), Rgb {255, 0, 0}}, {QString(), Rgb {128, 128, 128}}};
    QTest::newRow("an empty file of either version")
        << u16(1) + u16(0) + u16(2) + u16(0) << QList<NamedColor> {};
    // 128/257 ≈ 0.498 gives 0, 386/257 ≈ 1.502 gives 2, and 65407/257 ≈ 254.502 gives 255.
    QTest::newRow("values between the steps of 257 round to the nearest")
        << u16(1) + u16(1) + swatch(0, 128, 129 + 257, 65535 - 128)
        << QList<NamedColor> {{QString(), Rgb {0, 2, 255}}};
}

void tst_Aco::readerTakesEitherVersion()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    const ReadResult result = readAco(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    // An ACO file has no place for a palette name, so none may be invented.
    QCOMPARE(result.palette().name, std::nullopt);
}

void tst_Aco::colorSpaces_data()
{
    QTest::addColumn<QByteArray>("color");
    QTest::addColumn<int>("count");
    QTest::addColumn<Rgb>("expected");
    QTest::addColumn<QString>("remark");
    QTest::newRow("HSB red") << swatch(1, 0, 65535, 65535) << 1 << Rgb {255, 0, 0} << "";
    // 43690 is two thirds of 65535, which is 240°. Brightness near half gives 128 for blue, and
    // half saturation gives 128 × (1 − 0.5) = 64 for red and green.
    QTest::newRow("HSB at 240 degrees, half saturated, half bright")
        << swatch(1, 43690, 32768, 32768) << 1 << Rgb {64, 64, 128} << "";
    // Ink values run backward in this space: cyan and black at 65535 put down nothing, while
    // magenta and yellow at 0 are full, which gives red.
    QTest::newRow("CMYK: 65535 is no ink")
        << swatch(2, 65535, 0, 0, 65535) << 1 << Rgb {255, 0, 0} << "is a CMYK color";
    QTest::newRow("CMYK, full black")
        << swatch(2, 65535, 65535, 65535, 0) << 1 << Rgb {0, 0, 0} << "is a CMYK color";
    QTest::newRow("wide CMYK: 10000 is full ink")
        << swatch(9, 0, 10000, 10000, 0) << 1 << Rgb {255, 0, 0} << "is a CMYK color";
    QTest::newRow("Lab white") << swatch(7, 10000, 0, 0) << 1 << Rgb {255, 255, 255}
                               << "is converted from CIELAB to sRGB";
    // L 50, a 60 and b −20 are in hundredths; b's two's-complement form checks that the value is
    // read as signed.
    QTest::newRow("Lab red, D50, negative b as two's complement") << swatch(7, 5000, 6000,
        quint16(qint16(-2000))) << 1 << Rgb {199, 65, 155} << "is converted from CIELAB to sRGB";
    QTest::newRow("grayscale 0 is white") << swatch(8, 0) << 1 << Rgb {255, 255, 255} << "";
    QTest::newRow("grayscale 10000 is black") << swatch(8, 10000) << 1 << Rgb {0, 0, 0} << "";
    QTest::newRow("grayscale half") << swatch(8, 5000) << 1 << Rgb {128, 128, 128} << "";
    // A swatch in a space that cannot be converted is dropped; only a remark with the space's name
    // in quotes is left.
    QTest::newRow("a Pantone color") << swatch(3, 1, 2, 3) << 0 << Rgb {} << "\u201cPantone\u201d";
    QTest::newRow("a space no one knows") << swatch(42, 1) << 0 << Rgb {} << "\u201c42\u201d";
}

void tst_Aco::colorSpaces()
{
    QFETCH(QByteArray, color);
    QFETCH(int, count);
    QFETCH(Rgb, expected);
    QFETCH(QString, remark);
    // Each case is a one-color version 2 file whose color is named "C", so any remark can be
    // checked against that name.
    const ReadResult result = readAco(u16(2) + u16(1) + color + name("C"));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors.size(), count);
    if (count > 0)
        QCOMPARE(result.palette().colors[0].color, expected);
    const QStringList remarks = result.palette().remarks;
    if (remark.isEmpty()) {
        QCOMPARE(remarks, QStringList());
        return;
    }
    QCOMPARE(remarks.size(), 1);
    QVERIFY2(remarks[0].startsWith(QStringLiteral("\u201cC\u201d")) && remarks[0].contains(remark),
        qPrintable(remarks[0]));
    // The remark must end in exactly one period, so a period after text that already has one would
    // fail.
    QVERIFY(remarks[0].endsWith(u'.') && !remarks[0].endsWith(QStringLiteral("..")));
}

void tst_Aco::readerRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    const QByteArray red = swatch(0, 65535, 0, 0);
    QTest::newRow("empty") << QByteArray() << 0ll;
    QTest::newRow("a GIMP palette") << QByteArray("GIMP Palette\n") << 0ll;
    QTest::newRow("version 3") << u16(3) + u16(0) << 0ll;
    QTest::newRow("a header cut short") << u16(1) + QByteArray(1, 0) << 0ll;
    // The 4-byte header plus one 10-byte color puts the missing second color at byte 14.
    QTest::newRow("fewer colors than counted") << u16(1) + u16(2) + red << 14ll;
    // The error points to where the short color starts, just after the header.
    QTest::newRow("a color cut off") << u16(1) + u16(1) + red.chopped(1) << 4ll;
    QTest::newRow("a name's length cut off") << u16(2) + u16(1) + red + u16(0) << 14ll;
    QTest::newRow("a name longer than the file")
        << u16(2) + u16(1) + red + u32(3) + u16('A') + u16(0) << 14ll;
    // A length this large must be refused at the length's own position, before anything that size
    // is allocated or read.
    QTest::newRow("a name's length near 4 GiB") << u16(2) + u16(1) + red + u32(0xFFFFFFFF) << 14ll;
    // Version 1 takes 14 bytes and the next header 4 more, and the color 10 after that, so the
    // missing name belongs at byte 28.
    QTest::newRow("a broken version 2 after version 1")
        << u16(1) + u16(1) + red + u16(2) + u16(1) + red << 28ll;
}

void tst_Aco::readerRefusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const ReadResult result = readAco(bytes);
    QVERIFY(!result.ok());
    // Every structural failure here is reported as a byte offset, and the message opens with that
    // same offset.
    QCOMPARE(result.error().unit, ReadError::Unit::Byte);
    QCOMPARE(result.error().position, offset);
    QVERIFY(result.error().message().startsWith(QStringLiteral("At byte %1: ").arg(offset)));
    QVERIFY(!result.error().message().endsWith(QStringLiteral("..")));
}

void tst_Aco::inputsOver16MiBAreRefusedUnread()
{
    // Version 1 and its colors, the rest of the bytes after them left alone.
    QByteArray bytes = u16(1) + u16(1) + swatch(0, 65535, 0, 0);
    // This pads the input to exactly the limit, which is still read.
    bytes.append(QByteArray(MaxInputSize - bytes.size(), 0));
    QVERIFY(readAco(bytes).ok());
    // One byte over the limit must fail as a whole-file error, not at any byte, even though the
    // first colors are valid.
    bytes.append('\0');
    const ReadResult over = readAco(bytes);
    QVERIFY(!over.ok());
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

// Runs the test class without creating an application object, since these tests need no event loop
// or widgets.
QTEST_APPLESS_MAIN(tst_Aco)
#include "tst_aco.moc"
