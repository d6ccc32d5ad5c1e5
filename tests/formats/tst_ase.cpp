// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/ase.h"

#include "fixture.h"

#include <QtEndian>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

// The published example: one color named "A", RGB (1, 0, 0), normal.
const QByteArray SingleRed = QByteArray::fromHex("41 53 45 46 00 01 00 00 00 00 00 01 00 01 00 00"
                                                 "00 18 00 02 00 41 00 00 52 47 42 20 3F 80 00 00"
                                                 "00 00 00 00 00 00 00 00 00 02");

// Pieces of files for the reader's tables, big-endian.
QByteArray u16(quint16 v)
{
    // Two bytes, most significant first, as every number in the format is stored: 1 becomes 00 01.
    QByteArray bytes(2, Qt::Uninitialized);
    qToBigEndian(v, bytes.data());
    return bytes;
}

// The same for 32-bit values: 24 becomes 00 00 00 18.
QByteArray u32(quint32 v)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(v, bytes.data());
    return bytes;
}

QByteArray f32(float v)
{
    // The float's bit pattern is written unchanged as a big-endian 32-bit word. NaN and infinity
    // therefore reach the reader exactly as given.
    return u32(std::bit_cast<quint32>(v));
}

QByteArray header(quint32 blocks)
{
    // Twelve bytes: the four-letter signature, major version 1, minor 0 and the number of blocks
    // that follow. Some tests pass a wrong count on purpose to see how the reader takes it.
    return "ASEF" + u16(1) + u16(0) + u32(blocks);
}

QByteArray name(const QString &text)
{
    // The length counts UTF-16 code units plus the terminating 0, so "A" gives length 2 and six
    // bytes in all. A character beyond the basic plane counts as two units, since QString stores
    // it as a pair.
    QByteArray bytes = u16(quint16(text.size() + 1));
    for (QChar c : text)
        bytes += u16(c.unicode());
    return bytes + u16(0);
}

QByteArray block(quint16 type, const QByteArray &body)
{
    // A block is its type, the body's length (not counting these six bytes) and the body. "A" in
    // RGB makes a 24-byte body and a 30-byte block.
    return u16(type) + u32(quint32(body.size())) + body;
}

QByteArray colorBlock(
    const QString &text, const char *model, const QList<float> &values, quint16 type = 2)
{
    // QByteArray(model, 4) copies exactly four bytes, so a three-letter model must carry its
    // trailing space, as "RGB " does. The values follow with no count, so matching their number to
    // the model is up to the caller.
    QByteArray body = name(text) + QByteArray(model, 4);
    for (float v : values)
        body += f32(v);
    // The type defaults to 2; passing other values checks that the reader takes any type.
    return block(0x0001, body + u16(type));
}

QByteArray groupStart(const QString &text)
{
    // A group start carries nothing but its name.
    return block(0xC001, name(text));
}

// Six bytes with a length of 0: the end of a group has no body.
const QByteArray GroupEnd = block(0xC002, {});

} // namespace

// Adobe Swatch Exchange: the published bytes, our own files byte for byte, and the reader on
// other programs' files, color models and broken blocks.
class tst_Ase : public QObject
{
    Q_OBJECT
private slots:
    void writesThePublishedSingleColorFile();
    void writesAGroupAsTheLayoutDescribesIt();
    // Each _data slot builds a table, and QTest then runs the slot after it once per row.
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void longNamesAreCutWithoutSplittingACharacter();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesGroupsLooseColorsAndOtherBlocks();
    void colorModels_data();
    void colorModels();
    void labLightnessFrom0To100IsTakenFromTheFile_data();
    void labLightnessFrom0To100IsTakenFromTheFile();
    void conversionsAndEstimatesAreRemarked();
    void readerRefusesBrokenFiles_data();
    void readerRefusesBrokenFiles();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_Ase::writesThePublishedSingleColorFile()
{
    // A group without a name writes its colors loose, with no group blocks: a 12-byte header and
    // one 30-byte color block make the 42.
    const QByteArray bytes = writeAse(QList<AseGroup> {{std::nullopt, {{"A", Rgb {255, 0, 0}}}}});
    QCOMPARE(bytes.size(), 42);
    // Comparing hex text rather than raw bytes makes a failure print both files readably.
    QCOMPARE(bytes.toHex(' '), SingleRed.toHex(' '));

    // Reading the same bytes back must give the one color by name and value, and a palette with no
    // name.
    const ReadResult result = readAse(SingleRed);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette(), (Palette {std::nullopt, {{QStringLiteral("A"), Rgb {255, 0, 0}}}}));
}

void tst_Ase::writesAGroupAsTheLayoutDescribesIt()
{
    // A group "S" with three one-letter colors and its end: 120 bytes. 128/255 is 3F 00 80 81.
    const QByteArray expected
        = QByteArray::fromHex("41 53 45 46 00 01 00 00 00 00 00 05" // ASEF 1.0, five blocks
                              "C0 01 00 00 00 06 00 02 00 53 00 00" // group start "S"
                              "00 01 00 00 00 18 00 02 00 52 00 00 52 47 42 20" // "R", RGB
                              "3F 00 80 81 00 00 00 00 3F 80 00 00 00 02" // 128, 0, 255, normal
                              "00 01 00 00 00 18 00 02 00 47 00 00 52 47 42 20" // "G"
                              "00 00 00 00 3F 80 00 00 00 00 00 00 00 02" // 0, 255, 0
                              "00 01 00 00 00 18 00 02 00 42 00 00 52 47 42 20" // "B"
                              "3F 00 80 81 3F 00 80 81 3F 00 80 81 00 02" // 128, 128, 128
                              "C0 02 00 00 00 00"); // group end
    // 12 for the header, 12 for the group start, 3 × 30 for the colors and 6 for the end make 120.
    QCOMPARE(expected.size(), 120);
    const AseGroup group {QStringLiteral("S"),
        {{"R", Rgb {128, 0, 255}}, {"G", Rgb {0, 255, 0}}, {"B", Rgb {128, 128, 128}}}};
    QCOMPARE(writeAse(QList<AseGroup> {group}).toHex(' '), expected.toHex(' '));
}

void tst_Ase::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    // Both rows compare against files stored with the tests, so any change in the writer's output
    // shows here.
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.ase";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.ase";
}

void tst_Ase::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QCOMPARE(writeAse(document).toHex(' '), fixture::golden(golden).toHex(' '));
}

void tst_Ase::longNamesAreCutWithoutSplittingACharacter()
{
    // 65 533 letters and a character beyond the basic plane: the pair would pass the 65 534
    // code units a name may have, so both halves go.
    const QString longName = QString(65533, u'a') + QStringLiteral("\U0001F3A8");
    // Rgb {} as the color: only the name matters here.
    const QByteArray bytes = writeAse(QList<AseGroup> {{std::nullopt, {{longName, Rgb {}}}}});
    // Offset 18 lies past the 12-byte header, the block type (2) and the block length (4), where
    // the name's length sits. 65 533 letters plus the terminator give 65 534, so neither half of
    // the pair was written.
    QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 18), quint16(65534));
    const ReadResult result = readAse(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // The name comes back as the letters alone, with no lone surrogate half left over.
    QCOMPARE(result.palette().colors.value(0).name, QString(65533, u'a'));
}

void tst_Ase::readerGivesBackWhatTheWriterWrote()
{
    const Document document = libraryDocument(fixture::library());
    // The whole library goes through writer and reader: the colors must come back in order, and
    // the palette's name stays empty.
    const ReadResult result = readAse(writeAse(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    QCOMPARE(result.palette().name, std::nullopt);
}

void tst_Ase::readerTakesGroupsLooseColorsAndOtherBlocks()
{
    // Loose colors before, between and after groups, a group without its end, an empty group, a
    // block of a type no one knows, a color of an unknown model, spot and global colors, a name
    // without its terminating 0 and data after the last counted block.
    const QByteArray bytes = header(10) + colorBlock("loose", "RGB ", {0, 0, 1}) + groupStart("G")
        + colorBlock("in G", "RGB ", {1, 1, 1}, 0) + GroupEnd + block(0x0042, QByteArray(7, 'z'))
        + groupStart("empty") + GroupEnd + colorBlock("hsv", "HSV ", {0.5f, 0.5f, 0.5f})
        + block(0x0001, u16(2) + u16('N') + u16('T') + "RGB " + f32(0) + f32(1) + f32(0) + u16(1))
        + groupStart("unended") + "trailing bytes";
    // The header counts exactly the ten blocks here, so "trailing bytes" lies beyond them and must
    // not be read as an eleventh block.
    const ReadResult result = readAse(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // Group markers and the 0x0042 block give no colors, and a group adds nothing to its colors'
    // names. Types 0 and 1 are taken like type 2, and "NT", two code units with no terminating 0,
    // is read whole.
    QCOMPARE(result.palette().colors,
        (QList<NamedColor> {
            {"loose", Rgb {0, 0, 255}}, {"in G", Rgb {255, 255, 255}}, {"NT", Rgb {0, 255, 0}}}));
    // The color left out is said, never dropped in silence.
    QCOMPARE(result.palette().remarks,
        QStringList {QStringLiteral(
            "\u201chsv\u201d is in a color model Tintara does not know (HSV) and is left out.")});
}

void tst_Ase::colorModels_data()
{
    // The model is given as the four raw bytes the file holds.
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<Rgb>("expected");
    QTest::addColumn<int>("tolerance");
    // 0.5 × 255 = 127.5 rounds up to 128, and 0.2 × 255 = 51.
    QTest::newRow("RGB rounds to the nearest")
        << QByteArray("RGB ") << QList<float> {0.5f, 0.2f, 1} << Rgb {128, 51, 255} << 0;
    // Values outside 0 to 1 are clamped, not refused: 1.5 goes to 255, -0.25 to 0, and the float
    // just above 1 to 255.
    QTest::newRow("RGB out of range is held")
        << QByteArray("RGB ") << QList<float> {1.5f, -0.25f, 1.0000001f} << Rgb {255, 0, 255} << 0;
    // One gray value is spread to all three channels.
    QTest::newRow("Gray") << QByteArray("Gray") << QList<float> {0.5f} << Rgb {128, 128, 128} << 0;
    // Both spellings of the gray model are taken.
    QTest::newRow("GRAY in capitals")
        << QByteArray("GRAY") << QList<float> {1} << Rgb {255, 255, 255} << 0;
    QTest::newRow("CMYK magenta and yellow make red")
        << QByteArray("CMYK") << QList<float> {0, 1, 1, 0} << Rgb {255, 0, 0} << 0;
    // Full black ink gives black, whatever the other inks.
    QTest::newRow("CMYK black ink")
        << QByteArray("CMYK") << QList<float> {0.2f, 0.3f, 0.4f, 1} << Rgb {0, 0, 0} << 0;
    // Each channel is 255 × (1 − ink) × (1 − black). Red is 255 × 0.5 × 0.5 = 63.75 → 64; green
    // and blue are 255 × 1 × 0.5 = 127.5 → 128.
    QTest::newRow("CMYK half cyan, half black")
        << QByteArray("CMYK") << QList<float> {0.5f, 0, 0, 0.5f} << Rgb {64, 128, 128} << 0;
    // D50's white taken to sRGB without adapting it would be #FFFCDD.
    QTest::newRow("LAB white") << QByteArray("LAB ") << QList<float> {1, 0, 0}
                               << Rgb {255, 255, 255} << 0;
    // L* here is in the 0-to-1 form, so 0 and 1 are the ends of the scale.
    QTest::newRow("LAB black") << QByteArray("LAB ") << QList<float> {0, 0, 0} << Rgb {0, 0, 0}
                               << 0;
    // #808080: Y = 0.2158605, L* = 116 Y^(1/3) - 16 = 53.585, a* = b* = 0.
    QTest::newRow("LAB mid gray") << QByteArray("LAB ") << QList<float> {0.53585f, 0, 0}
                                  << Rgb {128, 128, 128} << 0;
    // sRGB red through XYZ (section 3) and Bradford D65 -> D50 (section 6): L*a*b* D50
    // (54.29, 80.81, 69.89). Read as if its white were D65 it would come out as #FF0500.
    QTest::newRow("LAB red, white D50")
        << QByteArray("LAB ") << QList<float> {0.5429f, 80.81f, 69.89f} << Rgb {255, 0, 0} << 1;
}

void tst_Ase::colorModels()
{
    QFETCH(QByteArray, model);
    QFETCH(QList<float>, values);
    QFETCH(Rgb, expected);
    QFETCH(int, tolerance);
    // One color block named "c" after a header that counts one.
    const ReadResult result = readAse(header(1) + colorBlock("c", model.constData(), values));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors.size(), 1);
    const Rgb got = result.palette().colors[0].color;
    // Each channel may differ from the expected one by up to the row's tolerance; only the LAB red
    // row allows 1.
    QVERIFY2(std::abs(got.red - expected.red) <= tolerance
            && std::abs(got.green - expected.green) <= tolerance
            && std::abs(got.blue - expected.blue) <= tolerance,
        qPrintable(QStringLiteral("got #%1, expected #%2").arg(got.hex(), expected.hex())));
}

void tst_Ase::labLightnessFrom0To100IsTakenFromTheFile_data()
{
    // Each row is the list of colors held by one file.
    QTest::addColumn<QList<QList<float>>>("labs");
    QTest::addColumn<QList<Rgb>>("expected");
    // Adobe writes L* from 0 to 1, some programs from 0 to 100: held to 1, their red would come
    // out as white. A near-black of L* 0.5 in such a file is near black too, not mid gray.
    QTest::newRow("red and a near-black, 0 to 100") << QList<QList<float>> {
        {54.29f, 80.81f, 69.89f}, {0.5f, 0, 0}} << QList<Rgb> {{255, 0, 0}, {2, 2, 2}};
    // 100 is the top of the scale, which is white.
    QTest::newRow("white and mid gray, 0 to 100") << QList<QList<float>> {
        {100, 0, 0}, {53.585f, 0, 0}} << QList<Rgb> {{255, 255, 255}, {128, 128, 128}};
    // With no value above 1, the same 0.5 reads as L* 50, a gray of 119, not the 2 it gives in the
    // first row. The scale is settled for the whole file, not per color.
    QTest::newRow("mid gray and the same near-black, 0 to 1") << QList<QList<float>> {
        {0.53585f, 0, 0}, {0.5f, 0, 0}} << QList<Rgb> {{128, 128, 128}, {119, 119, 119}};
}

void tst_Ase::labLightnessFrom0To100IsTakenFromTheFile()
{
    QFETCH(QList<QList<float>>, labs);
    QFETCH(QList<Rgb>, expected);
    // One file holds every color of the row, so the reader judges the scale from all of them
    // together.
    QByteArray bytes = header(quint32(labs.size()));
    for (const QList<float> &lab : labs)
        bytes += colorBlock("c", "LAB ", lab);
    const ReadResult result = readAse(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QList<Rgb> colors;
    for (const NamedColor &color : result.palette().colors)
        colors.append(color.color);
    QCOMPARE(colors, expected);
    // A remark about the lightness scale must lead the list exactly when the row's first L* is
    // above 1.
    QCOMPARE(result.palette().remarks.front().startsWith(QStringLiteral("The file gives the "
                                                                        "lightness")),
        labs.front().front() > 1);
}

void tst_Ase::conversionsAndEstimatesAreRemarked()
{
    // Of the five colors, the CMYK one, the LAB one and the out-of-gamut LAB one each bring a
    // remark. The RGB and gray colors bring none.
    const QByteArray bytes = header(5) + colorBlock("screen", "RGB ", {1, 0, 0})
        + colorBlock("ink", "CMYK", {0, 1, 1, 0}) + colorBlock("", "LAB ", {0.5f, 10, 10})
        + colorBlock("vivid", "LAB ", {0.5f, -120, 100}) + colorBlock("gray", "Gray", {0.5f});
    const ReadResult result = readAse(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // The unnamed third color is called by its place, "Color 3", counted from 1.
    QCOMPARE(result.palette().remarks,
        (QStringList {QStringLiteral("\u201cink\u201d is a CMYK color: its sRGB is an estimate, as "
                                     "printed it may differ."),
            QStringLiteral("Color 3 is converted from CIELAB to sRGB."),
            QStringLiteral("\u201cvivid\u201d is converted from CIELAB and brought into the sRGB "
                           "gamut: the screen cannot show it as it is.")}));
}

void tst_Ase::readerRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    // red is the 30-byte block used throughout, so the header and red together make 42 bytes.
    const QByteArray red = colorBlock("A", "RGB ", {1, 0, 0});
    // The offset is where the reader must report the fault, in bytes from the start of the file.
    QTest::newRow("empty") << QByteArray() << 0ll;
    QTest::newRow("another kind of file") << QByteArray("GIMP Palette\n") << 0ll;
    // Seven bytes: the header runs out at the end of what there is.
    QTest::newRow("header cut short") << QByteArray("ASEF\0\1\0", 7) << 7ll;
    // The version is the first field after the four-letter signature.
    QTest::newRow("version 2") << QByteArray("ASEF" + u16(2) + u16(0) + u32(0)) << 4ll;
    // The second counted block would start at 42, which is the end of the file.
    QTest::newRow("fewer blocks than counted") << header(2) + red << 42ll;
    // A count far above what the file holds fails at the first missing block, not before it.
    QTest::newRow("a huge count") << header(0xFFFFFFFF) + red << 42ll;
    // Four bytes cannot hold the six-byte block header that would start at 42.
    QTest::newRow("block header cut short") << header(2) + red + u16(1) + u16(0) << 42ll;
    // The block's stated 24-byte body is one byte longer than what remains, and the fault is put
    // at the block's start.
    QTest::newRow("block longer than the file") << header(1) + red.chopped(1) << 12ll;
    // red.left(6) is red's header, promising 24 bytes, but only 10 follow, so the fault lies at
    // that second block's start, 42.
    QTest::newRow("second block longer than the file")
        << header(2) + red + red.left(6) + red.mid(6, 10) << 42ll;
    // The length alone exceeds anything the file holds; the fault is put at the block's start, 12.
    QTest::newRow("length near 4 GiB") << header(1) + u16(1) + u32(0xFFFFFFFF) << 12ll;
    // A name length of 40 code units needs 80 bytes, but the body has 4. The fault is put at the
    // name's length, 18.
    QTest::newRow("name longer than its block")
        << header(1) + block(0x0001, u16(40) + u16('A') + u16(0)) << 18ll;
    // One byte cannot hold the two-byte name length.
    QTest::newRow("name length cut off") << header(1) + block(0x0001, QByteArray(1, 0)) << 18ll;
    // After 42 bytes of header and red, the group block's header takes six more, so its name
    // starts at 48.
    QTest::newRow("group name longer than its block")
        << header(2) + red + block(0xC001, u16(3) + u16('S')) << 48ll;
    // name("A") takes six bytes from 18, so the model would start at 24.
    QTest::newRow("model cut off") << header(1) + block(0x0001, name("A") + "RG") << 24ll;
    // The values start at 28, after the name and the model; two floats are too few for RGB.
    QTest::newRow("values cut off")
        << header(1) + block(0x0001, name("A") + "RGB " + f32(1) + f32(0)) << 28ll;
    // Three values are too few for CMYK; the fault is put where the values start.
    QTest::newRow("CMYK with three values")
        << header(1) + block(0x0001, name("A") + "CMYK" + f32(1) + f32(0) + f32(0) + u16(2))
        << 28ll;
    // The NaN is the second value, at 28 + 4 = 32.
    QTest::newRow("a value that is not a number")
        << header(1) + colorBlock("A", "RGB ", {1, std::numeric_limits<float>::quiet_NaN(), 0})
        << 32ll;
    // The single gray value, at 28, is infinite.
    QTest::newRow("an infinite value")
        << header(1) + colorBlock("A", "Gray", {std::numeric_limits<float>::infinity()}) << 28ll;
}

void tst_Ase::readerRefusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const ReadResult result = readAse(bytes);
    // Every row must fail with a position counted in bytes, and the message must open with that
    // same position.
    QVERIFY(!result.ok());
    QCOMPARE(result.error().unit, ReadError::Unit::Byte);
    QCOMPARE(result.error().position, offset);
    QVERIFY(result.error().message().startsWith(QStringLiteral("At byte %1: ").arg(offset)));
}

void tst_Ase::inputsOver16MiBAreRefusedUnread()
{
    // The header counts one block too many: read, that is an error at the end of the file, but
    // a file over the limit is refused before the header is looked at.
    QByteArray bytes = header(2) + block(0x0042, QByteArray(MaxInputSize - 12 - 6, 0));
    QCOMPARE(bytes.size(), MaxInputSize);
    // At the limit the file is read, and the missing second block gives an error at a byte
    // position.
    QCOMPARE(readAse(bytes).error().unit, ReadError::Unit::Byte);
    // One byte more puts the input over the limit.
    bytes.append('\0');
    const ReadResult over = readAse(bytes);
    QVERIFY(!over.ok());
    // The error concerns the file as a whole, so the header's wrong count was never reached.
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

// The tests run without an application object.
QTEST_APPLESS_MAIN(tst_Ase)
#include "tst_ase.moc"
