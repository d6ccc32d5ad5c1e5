// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/soc.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// LibreOffice palettes: what we write, byte for byte, and what we read from other programs'.
class tst_Soc : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void readerGivesBackWhatTheWriterWrote_data();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesOtherProgramsFiles_data();
    void readerTakesOtherProgramsFiles();
    void readerRefusesMalformedFiles_data();
    void readerRefusesMalformedFiles();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_Soc::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    // Three documents are checked against three golden files: the whole fixture library, its first
    // scheme alone and the library of awkward names.
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.soc";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.soc";
    QTest::newRow("awkward names") << libraryDocument(fixture::awkwardLibrary()) << "awkward.soc";
}

void tst_Soc::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    // The written bytes must equal the golden file's exactly.
    QCOMPARE(writeSoc(document), fixture::golden(golden));
}

void tst_Soc::readerGivesBackWhatTheWriterWrote_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::newRow("the library") << fixture::library();
    QTest::newRow("awkward names") << fixture::awkwardLibrary();
}

void tst_Soc::readerGivesBackWhatTheWriterWrote()
{
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    // The output is written, then read back at once, so no outside file plays a part.
    const ReadResult result = readSoc(writeSoc(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // The colors must match fixture::colorsOf for the same document, in name, value and order.
    QCOMPARE(result.palette().colors, fixture::colorsOf(document));
    // No palette name comes back from what the writer writes.
    QCOMPARE(result.palette().name, std::nullopt);
}

void tst_Soc::readerTakesOtherProgramsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    // Both of the next two rows, written differently, must give these same two colors.
    const QList<NamedColor> two {
        {QStringLiteral("Black"), Rgb {0, 0, 0}}, {QStringLiteral("Sky & sea"), Rgb {0, 128, 255}}};
    // "&amp;" in an attribute is read as "&", so the second name is "Sky & sea".
    QTest::newRow("as LibreOffice writes it") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ooo:color-table xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:"
        "drawing:1.0\" xmlns:ooo=\"http://openoffice.org/2004/office\">\n"
        "  <draw:color draw:name=\"Black\" draw:color=\"#000000\"/>\n"
        "  <draw:color draw:name=\"Sky &amp; sea\" draw:color=\"#0080FF\"/>\n"
        "</ooo:color-table>\n") << two;
    // This row varies many things at once: other prefixes and namespace URIs, attributes in the
    // other order, a three-digit hex and spaces around a value. It also uses the character
    // reference "&#38;" for "&", an element closed by an end tag and comments between elements.
    // All of it gives the same two colors as the row above.
    QTest::newRow("as older office suites wrote it, other prefixes, comments") << QByteArray(
        "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
        "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
        "xmlns:d=\"http://openoffice.org/2000/drawing\">\n"
        "<d:color d:name=\"Black\" d:color=\"#000\"/><!-- x -->\n"
        "<d:color d:color=\" #0080ff \" d:name=\"Sky &#38; sea\"></d:color>\n"
        "</office:color-table>") << two;
    // A color inside another element is still read, other elements are passed over, and a color
    // without a name comes back with an empty name.
    QTest::newRow("a color without a name, other elements between") << QByteArray(
        "<ooo:color-table xmlns:draw=\"d\" xmlns:ooo=\"o\"><ooo:group>"
        "<draw:color draw:color=\"#010203\"/></ooo:group><draw:gradient/>"
        "</ooo:color-table>") << QList<NamedColor> {{QString(), Rgb {1, 2, 3}}};
    // An empty table gives a palette of no colors, not an error.
    QTest::newRow("an empty table")
        << QByteArray("<ooo:color-table xmlns:ooo=\"o\"/>") << QList<NamedColor> {};
    // The UTF-8 byte order mark is passed over. "&#10;" becomes a real line feed, which XML keeps
    // only when written as a reference, because a raw line end in an attribute value is read as a
    // space.
    QTest::newRow("a byte order mark, a line end in a name")
        << QByteArray("\xEF\xBB\xBF<t:color-table xmlns:t=\"t\"><t:color t:name=\"a&#10;b\" "
                      "t:color=\"#ffffff\"/></t:color-table>")
        << QList<NamedColor> {{QStringLiteral("a\nb"), Rgb {255, 255, 255}}};
}

void tst_Soc::readerTakesOtherProgramsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    const ReadResult result = readSoc(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
}

void tst_Soc::readerRefusesMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row gives the input line the error must be placed on and a part of its message.
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << 1ll << "not well-formed XML";
    // A plain-text palette fails as XML on its first line.
    QTest::newRow("a GIMP palette")
        << QByteArray("GIMP Palette\n1 2 3\n") << 1ll << "not well-formed XML";
    QTest::newRow("another XML file")
        << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << 2ll
        << "not a LibreOffice palette";
    QTest::newRow("cut off inside the table") << QByteArray(
        "<c:color-table xmlns:c=\"c\">\n<c:color c:name=\"A\" c:color=\"#000000\"/>\n")
                                              << 3ll << "not well-formed XML";
    QTest::newRow("a color without a value")
        << QByteArray("<c:color-table xmlns:c=\"c\">\n\n<c:color c:name=\"A\"/></c:color-table>")
        << 3ll << "has no value";
    // A color given by name is refused in this format, and the message quotes the value.
    QTest::newRow("a value that is a name")
        << QByteArray("<c:color-table xmlns:c=\"c\">\n<c:color c:color=\"red\"/></c:color-table>")
        << 2ll << "\u201cred\u201d is not a color in hex";
    // Only three- or six-digit hex is taken: five digits fail, and so do the eight digits of a
    // color with alpha in the next row.
    QTest::newRow("five hex digits")
        << QByteArray("<c:color-table xmlns:c=\"c\"><c:color c:color=\"#12345\"/></c:color-table>")
        << 1ll << "not a color in hex";
    QTest::newRow("an alpha") << QByteArray(
        "<c:color-table xmlns:c=\"c\"><c:color c:color=\"#11223344\"/></c:color-table>")
                              << 1ll << "not a color in hex";
    // A prefix never bound to a namespace makes the XML ill-formed.
    QTest::newRow("an undeclared prefix")
        << QByteArray("<c:color-table><c:color c:color=\"#000000\"/></c:color-table>") << 1ll
        << "not well-formed XML";
    QTest::newRow("an entity that is not declared") << QByteArray(
        "<c:color-table xmlns:c=\"c\"><c:color c:name=\"&x;\" c:color=\"#000000\"/>"
        "</c:color-table>") << 1ll << "not well-formed XML";
    // An entity that grows to millions of characters is stopped before it takes the memory.
    QByteArray bomb
        = "<?xml version=\"1.0\"?>\n<!DOCTYPE t [\n<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">\n";
    for (char e = 'b'; e <= 'h'; ++e) {
        bomb += "<!ENTITY " + QByteArray(1, e) + " \"";
        for (int i = 0; i < 10; ++i)
            bomb += '&' + QByteArray(1, char(e - 1)) + ';';
        bomb += "\">\n";
    }
    bomb += "]>\n<c:color-table xmlns:c=\"c\"><c:color c:name=\"&h;\" c:color=\"#000000\"/>"
            "</c:color-table>";
    QTest::newRow("an entity that grows without end") << bomb << 12ll << "not well-formed XML";
}

void tst_Soc::readerRefusesMalformedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    QFETCH(QString, reason);
    const ReadResult result = readSoc(bytes);
    // Every refusal here must concern a line, not the whole file.
    QVERIFY(!result.ok());
    QCOMPARE(result.error().unit, ReadError::Unit::Line);
    QVERIFY2(result.error().message().contains(reason), qPrintable(result.error().message()));
    QCOMPARE(result.error().position, line);
    // The message must end in exactly one full stop.
    QVERIFY(result.error().message().endsWith(u'.'));
    QVERIFY(!result.error().message().endsWith(QStringLiteral("..")));
}

void tst_Soc::inputsOver16MiBAreRefusedUnread()
{
    const QByteArray head("<c:color-table xmlns:c=\"c\">");
    const QByteArray tail("</c:color-table>");
    // The head, MaxInputSize minus the length of both tags in spaces, and the tail make exactly
    // MaxInputSize bytes, the largest input taken.
    QByteArray bytes = head + QByteArray(MaxInputSize - head.size() - tail.size(), ' ') + tail;
    // The second readSoc call only builds the message shown if the first one fails.
    QVERIFY2(readSoc(bytes).ok(), qPrintable(fixture::failure(readSoc(bytes))));
    bytes.append(' ');
    const ReadResult over = readSoc(bytes);
    QVERIFY(!over.ok());
    // One byte over the limit, the refusal concerns the whole file rather than a line.
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

QTEST_APPLESS_MAIN(tst_Soc)
#include "tst_soc.moc"
