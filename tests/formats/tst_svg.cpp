// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/svg.h"

#include "formats/detail.h"
#include "fixture.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace tintara;
using namespace tintara::formats;

namespace {

// What a sheet must survive in the words a person types: every character XML gives a meaning,
// the end of a character data section, a comment's opening, emoji joined and modified, and
// right-to-left text beside left-to-right.
Scheme awkwardScheme()
{
    // The name holds XML's special characters, a CDATA end, an emoji and Arabic. The second member
    // holds three colors. The three texts after it hold a comment opener and a CDATA end; Hebrew
    // beside Latin with emoji joined by zero-width joiners; and a written "&amp;" and "%1" that
    // must come out as typed, not as an entity or an argument.
    return {QStringLiteral("\"Quotes\" & <b>bold</b> ]]> \U0001F3A8 \u0644\u0648\u062D\u0629"),
        {{{250, 240, 230}, {12, 34, 56}, {200, 0, 100}}},
        {QStringLiteral("]]><!-- & \"x\" 'y' <svg>"),
            QStringLiteral("\u05E2\u05E8\u05DB\u05EA mixed RTL \U0001F469\u200D\U0001F469\u200D"
                           "\U0001F467"),
            QStringLiteral("&amp; is not an entity; %1 is not an argument")}};
}

} // namespace

// The SVG swatch sheet: what we write, byte for byte, and that what we write is a picture whose
// texts and colors are the scheme's whatever the scheme holds.
class tst_Svg : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void sheetIsWellFormedWithTheSchemesTextsAndFills_data();
    void sheetIsWellFormedWithTheSchemesTextsAndFills();
};

void tst_Svg::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    // The golden files fix the sheet for the fixture library and for the awkward scheme alone.
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.svg";
    QTest::newRow("awkward texts") << schemeDocument(awkwardScheme()) << "awkward.svg";
}

void tst_Svg::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    // The sheet is compared byte for byte.
    QCOMPARE(writeSvg(document), fixture::golden(golden));
}

void tst_Svg::sheetIsWellFormedWithTheSchemesTextsAndFills_data()
{
    QTest::addColumn<Document>("document");
    // Each document's sheet is parsed back: the awkward scheme, the awkward library and the plain
    // library.
    QTest::newRow("awkward texts") << schemeDocument(awkwardScheme());
    QTest::newRow("the awkward library") << libraryDocument(fixture::awkwardLibrary());
    QTest::newRow("the library") << libraryDocument(fixture::library());
}

void tst_Svg::sheetIsWellFormedWithTheSchemesTextsAndFills()
{
    QFETCH(Document, document);
    // QXmlStreamReader reads the sheet as written; text it cannot parse ends the loop with
    // hasError set.
    QXmlStreamReader xml(writeSvg(document));
    QStringList fills;
    QStringList titles;
    QStringList texts;
    QXmlStreamAttributes root;
    // Only start elements matter here; everything else is passed by.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Once root holds attributes, any later svg element is not taken for the root.
        if (xml.name() == u"svg" && root.isEmpty())
            root = xml.attributes();
        else if (xml.name() == u"rect"
            && xml.attributes().value(QLatin1String("class")) == u"swatch")
            fills.append(xml.attributes().value(QLatin1String("fill")).toString());
        else if (xml.name() == u"title")
            titles.append(xml.readElementText());
        else if (xml.name() == u"text")
            texts.append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // The sheet is 960 units wide and 40 units plus SheetHeight per scheme tall; with two schemes,
    // for example, 40 + 2 × SheetHeight. Width and height in px match the viewBox, so one unit is
    // one pixel.
    const int height = 40 + int(document.schemes.size()) * SheetHeight;
    QCOMPARE(root.value(QLatin1String("viewBox")), QStringLiteral("0 0 960 %1").arg(height));
    QCOMPARE(root.value(QLatin1String("width")), QStringLiteral("960px"));
    QCOMPARE(root.value(QLatin1String("height")), QStringLiteral("%1px").arg(height));
    // Whatever fonts come first, the list must end with the generic sans-serif.
    QVERIFY(root.value(QLatin1String("font-family")).endsWith(u", sans-serif"));

    QStringList expectedFills;
    // Titles are expected in order: the document's name first, then each scheme's title.
    QStringList expectedTitles {document.name};
    for (const NumberedScheme &scheme : document.schemes) {
        expectedTitles.append(schemeTitle(scheme));
        // Each scheme's title must also appear as visible text.
        QVERIFY2(texts.contains(schemeTitle(scheme)), qPrintable(schemeTitle(scheme)));
        for (Role role : Roles) {
            // Each scheme gives three fills, in the order of Roles, checked in hexLower's form;
            // the printed value below is checked as "#" followed by hex().
            expectedFills.append(detail::hexLower(scheme.scheme.color(role)));
            const QString note = noteText(scheme.scheme, role);
            // A role with an empty note needs no text of its own.
            QVERIFY2(note.isEmpty() || texts.contains(note), qPrintable(note));
            QVERIFY(texts.contains(u'#' + scheme.scheme.color(role).hex()));
        }
    }
    // The swatch fills must match in number and order, not only in content.
    QCOMPARE(fills, expectedFills);
    QCOMPARE(titles, expectedTitles);
}

QTEST_APPLESS_MAIN(tst_Svg)
#include "tst_svg.moc"
