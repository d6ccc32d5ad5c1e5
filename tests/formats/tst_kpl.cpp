// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/kpl.h"

#include "fixture.h"

#include <QTest>

#include <zip.h>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

struct Entry
{
    const char *name;
    // Points into storage the caller keeps alive; the static name list in
    // readerRefusesBrokenFiles_data is there so that each pointer stays valid.
    QByteArray bytes;
    // Content of the entry. zipOf hands these bytes to libzip without a copy, so they must stay
    // valid until zip_close has written the archive.
    bool stored = false;
};

// A zip of the entries, as other programs might make one.
QByteArray zipOf(const QList<Entry> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty in-memory buffer source that receives the finished archive.
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // ZIP_TRUNCATE starts from an empty archive rather than reading one from the buffer.
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    // The archive owns its source and frees it on close; keeping an extra reference lets the bytes
    // be read back after zip_close.
    zip_source_keep(target);
    for (const Entry &entry : entries) {
        // freep 0: libzip reads the caller's bytes when the archive is closed and does not free
        // them.
        zip_source_t *source = zip_source_buffer(
            archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        // Entries are added in list order, so a "mimetype" entry given first is also first in the
        // archive.
        const zip_int64_t index = zip_file_add(archive, entry.name, source, 0);
        zip_set_file_compression(
            archive, zip_uint64_t(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    // Writes every entry and the central directory into target.
    zip_close(archive);
    zip_stat_t stat;
    // The stat taken after closing gives the archive's final size, which sizes the result.
    zip_source_stat(target, &stat);
    zip_source_open(target);
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    // Drops the reference taken by zip_source_keep.
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Wraps entries in a colorset.xml root as Krita writes it; the "Mine" set here is the palette name
// readerTakesKritasColors expects back.
QByteArray colorset(const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?>\n<Colorset version=\"1.0\" name=\"Mine\" columns=\"4\">\n"
        + entries + "</Colorset>\n";
}

} // namespace

// Krita palettes: what we write, byte for byte, and what we read of Krita's.
class tst_Kpl : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void mimetypeComesFirstAndStored();
    void readerGivesBackWhatTheWriterWrote_data();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesKritasColors_data();
    void readerTakesKritasColors();
    void readerRefusesBrokenFiles_data();
    void readerRefusesBrokenFiles();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_Kpl::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.kpl";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.kpl";
}

void tst_Kpl::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    // The whole output is compared byte for byte, so any change to the writer's bytes also needs a
    // matching golden file.
    QCOMPARE(writeKpl(document), fixture::golden(golden));
}

void tst_Kpl::mimetypeComesFirstAndStored()
{
    // As ODF files begin: a reader that looks at the first bytes finds the type there.
    const QByteArray bytes = writeKpl(schemeDocument(fixture::library()[0]));
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    // Offset 8 of a local file header holds the compression method's low byte; 0 means stored.
    QCOMPARE(bytes[8], '\0'); // the compression method, stored
    // Offset 26 is the little-endian file name length: 8, the length of "mimetype".
    QCOMPARE(bytes.mid(26, 2), QByteArray("\x08\0", 2));
    // The name follows the 30-byte fixed header.
    QCOMPARE(bytes.mid(30, 8), QByteArray("mimetype"));
    // Byte 28 is the low byte of the extra field's length. The content starts after the name and
    // the extra field, and it reads as plain text only because it is stored.
    QCOMPARE(bytes.mid(30 + 8 + quint8(bytes[28]), 16), QByteArray("krita/x-colorset"));
}

void tst_Kpl::readerGivesBackWhatTheWriterWrote_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::newRow("the library") << fixture::library();
    QTest::newRow("awkward names") << fixture::awkwardLibrary();
}

void tst_Kpl::readerGivesBackWhatTheWriterWrote()
{
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    // Writes the library, then reads the bytes back.
    const ReadResult result = readKpl(writeKpl(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    QCOMPARE(result.palette().name, QStringLiteral("Tintara library"));
    // The writer's own file needs no conversion, so the reader makes no remarks.
    QCOMPARE(result.palette().remarks, QStringList());
}

void tst_Kpl::readerTakesKritasColors_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QList<NamedColor>>("expected");
    QTest::addColumn<int>("remarks");
    // The float component r="1" scales to 255, and gray 0.5 gives 127.5, which rounds to 128. The
    // Position element leaves the colors unchanged, and neither entry is remarked.
    QTest::newRow("sRGB in 8 and 32 bits, gray, a position") << QByteArray(
        "<ColorSetEntry name=\"Red\" bitdepth=\"U8\"><RGB space=\"sRGB-elle-V2-srgbtrc.icc\" "
        "r=\"1\" g=\"0\" b=\"0\"/><Position row=\"0\" column=\"0\"/></ColorSetEntry>\n"
        "<ColorSetEntry name=\"Gray\"><Gray space=\"Gray-D50\" g=\"0.5\"/></ColorSetEntry>\n")
                                                             << QList<NamedColor> {{QStringLiteral(
                                                                                        "Red"),
                                                                                       Rgb {255, 0,
                                                                                           0}},
                                                                    {QStringLiteral("Gray"),
                                                                        Rgb {128, 128, 128}}}
                                                             << 0;
    // Linear 0.21586 encodes to sRGB as about 1.055 × 0.21586^(1/2.4) − 0.055 ≈ 0.502, which gives
    // 128. Lab L=100 gives white, CMYK with full magenta and yellow gives red, and XYZ zero gives
    // black. The row expects three remarks.
    QTest::newRow("linear light, Lab, CMYK, XYZ: converted and remarked")
        << QByteArray(
               "<ColorSetEntry name=\"Lin\"><RGB space=\"sRGB-elle-V2-g10.icc\" r=\"0.21586\" "
               "g=\"0.21586\" b=\"0.21586\"/></ColorSetEntry>\n"
               "<ColorSetEntry name=\"Lab\"><Lab space=\"Lab\" L=\"100\" a=\"0\" b=\"0\"/>"
               "</ColorSetEntry>\n<ColorSetEntry name=\"Ink\"><CMYK space=\"c\" c=\"0\" m=\"1\" "
               "y=\"1\" k=\"0\"/></ColorSetEntry>\n<ColorSetEntry name=\"XYZ\"><XYZ space=\"x\" "
               "x=\"0\" y=\"0\" z=\"0\"/></ColorSetEntry>\n")
        << QList<NamedColor> {{QStringLiteral("Lin"), Rgb {128, 128, 128}},
               {QStringLiteral("Lab"), Rgb {255, 255, 255}},
               {QStringLiteral("Ink"), Rgb {255, 0, 0}}, {QStringLiteral("XYZ"), Rgb {0, 0, 0}}}
        << 3;
    // Entries nested in a Group are read like top-level ones. The HSV entry is left out of the
    // colors, and the row expects no remark for it.
    QTest::newRow("groups, and an entry of a space no one knows") << QByteArray(
        "<Group name=\"Warm\" rows=\"1\"><ColorSetEntry name=\"A\"><sRGB r=\"0\" g=\"0\" "
        "b=\"1\"/></ColorSetEntry></Group><ColorSetEntry name=\"B\"><HSV h=\"1\"/>"
        "</ColorSetEntry>\n") << QList<NamedColor> {{QStringLiteral("A"), Rgb {0, 0, 255}}}
                                                                  << 0;
}

void tst_Kpl::readerTakesKritasColors()
{
    QFETCH(QByteArray, entries);
    QFETCH(QList<NamedColor>, expected);
    QFETCH(int, remarks);
    // Lays the archive out as Krita does: a stored "mimetype" first, then colorset.xml and
    // profiles.xml.
    const ReadResult result = readKpl(zipOf({{"mimetype", "krita/x-colorset", true},
        {"colorset.xml", colorset(entries)}, {"profiles.xml", "<Profiles/>"}}));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    QCOMPARE(result.palette().name, QStringLiteral("Mine"));
    QCOMPARE(result.palette().remarks.size(), remarks);
}

void tst_Kpl::readerRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // One valid entry, the base that the broken rows below cut or alter.
    const QByteArray good
        = colorset("<ColorSetEntry name=\"A\"><sRGB r=\"0\" g=\"0\" b=\"1\"/></ColorSetEntry>\n");
    QTest::newRow("no zip") << QByteArray("GIMP Palette\n") << "no zip";
    QTest::newRow("empty") << QByteArray() << "no zip";
    // The end-of-central-directory record sits in the archive's last 22 bytes, so cutting 30
    // leaves the archive unopenable.
    QTest::newRow("a zip cut short") << zipOf({{"colorset.xml", good}}).chopped(30) << "no zip";
    // An archive lacking colorset.xml is reported with the same "no zip" reason.
    QTest::newRow("a zip without a color set") << zipOf({{"mimetype", "x", true}}) << "no zip";
    QList<Entry> many;
    // Static so that the constData pointers stored in each Entry outlive the zipOf call.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> list;
        // 65 entries, one more than the 64 that the expected message allows.
        for (int i = 0; i < 65; ++i)
            list.append("e" + QByteArray::number(i));
        return list;
    }();
    for (const QByteArray &name : names)
        many.append(Entry {name.constData(), "x"});
    QTest::newRow("more entries than a palette has") << zipOf(many) << "more than 64 entries";
    // A megabyte of spaces deflates to about a kilobyte: far past the ratio a palette has.
    QTest::newRow("a color set that would inflate a thousandfold")
        << zipOf({{"colorset.xml", colorset(QByteArray(1 << 20, ' '))}}) << "200 times";
    // The message names the failing entry in curly quotes.
    QTest::newRow("a component that is no number") << zipOf({{"colorset.xml",
        colorset("<ColorSetEntry name=\"A\"><sRGB r=\"x\" g=\"0\" b=\"1\"/></ColorSetEntry>")}})
                                                   << "\u201cA\u201d is not a number";
    // Cutting 14 bytes removes "</Colorset>\n" and the last two bytes of "</ColorSetEntry>\n",
    // leaving a tag unclosed.
    QTest::newRow("XML cut off") << zipOf({{"colorset.xml", good.chopped(14)}})
                                 << "not well-formed XML";
}

void tst_Kpl::readerRefusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const ReadResult result = readKpl(bytes);
    QVERIFY(!result.ok());
    const QString message = result.error().message();
    // The reason only has to appear somewhere in the message, so the wording around it is free.
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The message must end with exactly one period; this rejects a reason that ends in its own
    // period before the reader adds another.
    QVERIFY(message.endsWith(u'.') && !message.endsWith(QStringLiteral("..")));
}

void tst_Kpl::inputsOver16MiBAreRefusedUnread()
{
    QByteArray bytes = writeKpl(schemeDocument(fixture::library()[0]));
    // Zero padding makes the input exactly MaxInputSize + 1 bytes with a valid archive in front,
    // so the size alone triggers the refusal.
    bytes.append(QByteArray(MaxInputSize + 1 - bytes.size(), '\0'));
    const ReadResult over = readKpl(bytes);
    QVERIFY(!over.ok());
    // The error is pinned to the file as a whole rather than to any entry in it.
    QCOMPARE(over.error().unit, ReadError::Unit::File);
    QVERIFY(over.error().message().contains(QStringLiteral("16 MiB")));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(tst_Kpl)
#include "tst_kpl.moc"
