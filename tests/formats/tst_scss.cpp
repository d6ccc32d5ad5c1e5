// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/scss.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// SCSS variables and Tailwind themes: what we write, byte for byte, and the SCSS we read.
class tst_Scss : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data builds a table of rows, and QTest runs the slot of the same name
    // once per row, fetching the columns by name; convertedColorsAreRemarked and
    // inputsOver16MiBAreRefusedUnread have no table and run once.
    void writersMatchTheGoldenFiles_data();
    void writersMatchTheGoldenFiles();
    void scssNamesAreSassNames_data();
    void scssNamesAreSassNames();
    void readerGivesBackWhatTheWriterWrote_data();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesOtherStyleSheets_data();
    void readerTakesOtherStyleSheets();
    void sassMapsGiveEveryColor_data();
    void sassMapsGiveEveryColor();
    void convertedColorsAreRemarked();
    void inputsOver16MiBAreRefusedUnread();
};

using Writer = QByteArray (*)(const Document &);
// Declaring the function pointer type as a metatype lets a QTest column hold a writer, so one test
// body checks all three writers against their golden files.
Q_DECLARE_METATYPE(Writer)

void tst_Scss::writersMatchTheGoldenFiles_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    // The library document is made once and shared by the rows that write the whole library; demo
    // is the fixture's first scheme alone.
    const Document library = libraryDocument(fixture::library());
    const Document demo = schemeDocument(fixture::library()[0]);
    // The golden column holds only a file name; fixture::golden is given that name and returns the
    // bytes the writer's output is compared with.
    QTest::newRow("SCSS, the library") << Writer(writeScss) << library << "library.scss";
    QTest::newRow("SCSS, one scheme") << Writer(writeScss) << demo << "demo.scss";
    // sassc compiles this file, every variable giving its own color: no two names are one.
    QTest::newRow("SCSS, awkward names")
        << Writer(writeScss) << libraryDocument(fixture::awkwardLibrary()) << "awkward.scss";
    QTest::newRow("Tailwind configuration, the library")
        << Writer(writeTailwindConfig) << library << "library.tailwind.config.js";
    QTest::newRow("Tailwind configuration, one scheme")
        << Writer(writeTailwindConfig) << demo << "demo.tailwind.config.js";
    // node loads this file and finds every scheme in theme.extend.colors.
    QTest::newRow("Tailwind configuration, awkward names")
        << Writer(writeTailwindConfig) << libraryDocument(fixture::awkwardLibrary())
        << "awkward.tailwind.config.js";
    // Only the library goes through the Tailwind 4 theme writer here; no one-scheme or
    // awkward-name row checks it.
    QTest::newRow("Tailwind 4 theme, the library")
        << Writer(writeTailwindTheme) << library << "library.tailwind.css";
}

void tst_Scss::writersMatchTheGoldenFiles()
{
    QFETCH(Writer, writer);
    QFETCH(Document, document);
    QFETCH(QString, golden);
    // QCOMPARE of two QByteArrays matches byte for byte, so a change to a writer's spacing, order
    // or line ends fails here until its golden file holds the same change.
    QCOMPARE(writer(document), fixture::golden(golden));
}

void tst_Scss::scssNamesAreSassNames_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");
    // Traced: "Café «Noir»" is lower-cased, its space becomes a dash and its guillemets are
    // dropped, while the accented letter stays, giving "café-noir". In the row beneath, "_x_"
    // loses both underscores to give "x", and "a_b" and "a-b", one name to Sass, are told apart by
    // the suffixes 1 and 2.
    QTest::newRow("as CSS names them") << QStringList {"Demo Scheme", "Caf\u00e9 \u00abNoir\u00bb"}
                                       << QStringList {"demo-scheme", "caf\u00e9-noir"};
    // Sass takes "_" and "-" for one character: kept apart, they would be one variable.
    QTest::newRow("an underscore is a dash, and told apart")
        << QStringList {"a_b", "a-b", "_x_"} << QStringList {"a-b-1", "a-b-2", "x"};
    // A Sass name cannot begin with a digit, so a name that would is prefixed "scheme-": "2024
    // Kitchen" gives "scheme-2024-kitchen", and "#1", its "#" dropped, gives "scheme-1".
    QTest::newRow("a digit first is no Sass name")
        << QStringList {"2024 Kitchen", "#1"} << QStringList {"scheme-2024-kitchen", "scheme-1"};
}

void tst_Scss::scssNamesAreSassNames()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    Document document;
    // Each title becomes a scheme with nothing set but its name, numbered from 1 in the order of
    // the titles.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        Scheme scheme;
        scheme.name = titles[i];
        document.schemes.append({int(i) + 1, scheme});
    }
    // scssNames gives one name per scheme in the document's order, so the list compares index by
    // index with the titles.
    QCOMPARE(scssNames(document), names);
}

void tst_Scss::readerGivesBackWhatTheWriterWrote_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::newRow("the library") << fixture::library();
    QTest::newRow("awkward names") << fixture::awkwardLibrary();
}

void tst_Scss::readerGivesBackWhatTheWriterWrote()
{
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    // The reader is fed exactly what the writer gives, so any difference here lies between those
    // two alone.
    const ReadResult result = readScss(writeScss(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // The expected names come from scssNames rather than from a golden file, so this test follows
    // any change to the naming rule.
    const QStringList names = scssNames(document);
    QList<NamedColor> expected;
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        // Each scheme gives one color per role. Its name is the scheme's Sass name, a dash and the
        // lower-cased panel name, and it carries the scheme's title and the role's note, so the
        // reader must recover all four from the written SCSS.
        for (Role role : Roles)
            expected.append({names[s] + u'-' + panelName(role).toLower(), scheme.scheme.color(role),
                schemeTitle(scheme), noteText(scheme.scheme, role)});
    }
    // Whole NamedColor lists are compared, so order counts too: schemes in document order, and
    // roles in the order of Roles.
    QCOMPARE(result.palette().colors, expected);
    // No remarks are expected: the reader converts, drops or notes nothing that the writer puts
    // out.
    QCOMPARE(result.palette().remarks, QStringList());
}

void tst_Scss::readerTakesOtherStyleSheets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    // Traced through the reader: "@use", "$gap: 4px", "$font" and the ".a" rule give nothing. The
    // "!default" and "!global" flags and a trailing "//" comment are passed by. The indented
    // "$accent:$brand" takes $brand's color by reference, and "rgb(0 0 255)" is read.
    // "darken(...)" is not evaluated and gives nothing, and "white" is read as a named color.
    QTest::newRow("colors among other variables, flags, references")
        << QByteArray("@use 'sass:math';\n$gap: 4px;\n$brand: #FF8000 !default;\n"
                      "$font: \"Inter\", sans-serif;\n  $accent:$brand;\n$ink: rgb(0 0 255);\n"
                      "$text: darken($brand, 10%);\n.a { color: $brand; }\n$bg: white !global; "
                      "// page\n")
        << QList<NamedColor> {{QStringLiteral("brand"), Rgb {255, 128, 0}},
               {QStringLiteral("accent"), Rgb {255, 128, 0}},
               {QStringLiteral("ink"), Rgb {0, 0, 255}},
               {QStringLiteral("bg"), Rgb {255, 255, 255}}};
    // References are looked up in file order. When $a is read, $b does not exist yet, so $a is
    // dropped without a remark and only $b, #000, remains.
    QTest::newRow("a reference to a variable not yet given is passed over")
        << QByteArray("$a: $b;\n$b: #000;\n") << QList<NamedColor> {{QStringLiteral("b"), Rgb {}}};
    // A comment heading does not group the variables beneath it: each keeps its whole name,
    // whatever prefixes they share.
    QTest::newRow("a heading over other variables makes no scheme")
        << QByteArray("// Walls\n$x-top: #010101;\n$x-left: #020202;\n$y-right: #030303;\n")
        << QList<NamedColor> {{QStringLiteral("x-top"), Rgb {1, 1, 1}},
               {QStringLiteral("x-left"), Rgb {2, 2, 2}},
               {QStringLiteral("y-right"), Rgb {3, 3, 3}}};
    // A file without variables is read without error and gives an empty palette.
    QTest::newRow("nothing but rules")
        << QByteArray(".a { color: red; }\n") << QList<NamedColor> {};
}

void tst_Scss::readerTakesOtherStyleSheets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    const ReadResult result = readScss(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // Only the colors are checked; these rows set no expectation on remarks.
    QCOMPARE(result.palette().colors, expected);
}

void tst_Scss::sassMapsGiveEveryColor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    QTest::addColumn<QStringList>("remarks");
    // A map's entries are named by the variable and the key: "$c-gray-list" with key "0" gives
    // "c-gray-list-0". "map-get" is not evaluated, so "$c-gray-0" gives nothing. "$c-color-list",
    // a list whose items are maps, also gives nothing, and "$c-after" shows that reading goes on
    // after both.
    QTest::newRow("maps of shades beside variables, map-get and lists of maps passed over")
        << QByteArray(
               "// General\n$c-white: #ffffff;\n$c-black: #000000;\n\n// Gray\n"
               "$c-gray-list: (\n  \"0\": #f8f9fa,\n  \"1\": #f1f3f5,\n  \"9\": #212529\n);\n"
               "$c-gray-0: map-get($c-gray-list, \"0\");\n"
               "$c-color-list: (\n  $c-gray-list,\n  $c-gray-list\n);\n$c-after: #010203;\n")
        << QList<NamedColor> {{QStringLiteral("c-white"), Rgb {255, 255, 255}},
               {QStringLiteral("c-black"), Rgb {0, 0, 0}},
               {QStringLiteral("c-gray-list-0"), Rgb {0xF8, 0xF9, 0xFA}},
               {QStringLiteral("c-gray-list-1"), Rgb {0xF1, 0xF3, 0xF5}},
               {QStringLiteral("c-gray-list-9"), Rgb {0x21, 0x25, 0x29}},
               {QStringLiteral("c-after"), Rgb {1, 2, 3}}}
        << QStringList {};
    // Nested keys join with dashes, as in "theme-light-bg", and quotes come off keys. "$brand" is
    // resolved inside a map. The block comment's ")" and ";" and the "//" comment end nothing. The
    // commas inside "rgb(13, 17, 23)" and inside the quoted "a, b" split no entries. Non-color
    // entries give nothing, and trailing commas and a "!default" after the map are accepted.
    QTest::newRow("nested maps, keys bare and quoted, comments, references, a trailing comma")
        << QByteArray("$brand: #0969da;\n$theme: (\n  light: (bg: #fff, \"fg\": $brand), // day\n"
                      "  /* night ) ; */ 'dark': (bg: rgb(13, 17, 23), fg: #c9d1d9,),\n"
                      "  radius: 4px, font: (\"a, b\", serif),\n) !default;\n$after: #010203;\n")
        << QList<NamedColor> {{QStringLiteral("brand"), Rgb {0x09, 0x69, 0xDA}},
               {QStringLiteral("theme-light-bg"), Rgb {255, 255, 255}},
               {QStringLiteral("theme-light-fg"), Rgb {0x09, 0x69, 0xDA}},
               {QStringLiteral("theme-dark-bg"), Rgb {13, 17, 23}},
               {QStringLiteral("theme-dark-fg"), Rgb {0xC9, 0xD1, 0xD9}},
               {QStringLiteral("after"), Rgb {1, 2, 3}}}
        << QStringList {};
    // "hsl(0 0% 20%)" is a gray at 20% lightness: 0.2 × 255 = 51, giving 51, 51, 51. The empty map
    // gives nothing and does not stop "$n" from being read.
    QTest::newRow("a map on one line, and an empty one")
        << QByteArray("$m: (a: #111111, b: hsl(0 0% 20%));\n$e: ();\n$n: #444444;\n")
        << QList<NamedColor> {{QStringLiteral("m-a"), Rgb {17, 17, 17}},
               {QStringLiteral("m-b"), Rgb {51, 51, 51}}, {QStringLiteral("n"), Rgb {68, 68, 68}}}
        << QStringList {};
    // Parentheses alone do not make a map. "$l" is a list of colors, "$e" is arithmetic and "$k"
    // is a map added to a number, and all three give nothing, with no remark.
    QTest::newRow("lists and expressions in parentheses give nothing")
        << QByteArray("$l: (#ffffff, #000000);\n$e: (1 + 2) * 3;\n$k: (a: #fff) + 1;\n"
                      "$x: #123456;\n")
        << QList<NamedColor> {{QStringLiteral("x"), Rgb {0x12, 0x34, 0x56}}} << QStringList {};
    // The remark names the entry by its full dashed name, "m-bad", and quotes the value as
    // written.
    QTest::newRow("a broken color in a map is left out with a remark, the rest kept")
        << QByteArray("$m: (\n  bad: rgb(1 2),\n  ok: #ffffff\n);\n")
        << QList<NamedColor> {{QStringLiteral("m-ok"), Rgb {255, 255, 255}}}
        << QStringList {QStringLiteral("\u201cm-bad\u201d is left out: \u201crgb(1 2)\u201d is "
                                       "not a well-formed CSS color.")};
    // The "(" after "$m" is never closed, so the reader takes the following "$x" line as part of
    // the map. Neither gives anything, with no remark and no error, while "$a" before them is
    // kept.
    QTest::newRow("a map never closed takes the rest of the file and gives nothing")
        << QByteArray("$a: #0a0a0a;\n$m: (a: #111111,\n$x: #222222;\n")
        << QList<NamedColor> {{QStringLiteral("a"), Rgb {10, 10, 10}}} << QStringList {};
    // Unlike a broken color, a malformed entry loses the whole map. "$m" gives nothing, not even
    // its good "a", and likewise "$n" and "$o"; only "$x" remains.
    QTest::newRow("a map with a key but no value, or a value but no key")
        << QByteArray("$m: (a: #111111, b);\n$n: (: #222222);\n$o: (c #333333);\n$x: #444444;\n")
        << QList<NamedColor> {{QStringLiteral("x"), Rgb {68, 68, 68}}} << QStringList {};
    // For example, nested(2) is "$m: (a: (a: #0000ff));" followed by the "$x" line.
    const auto nested = [](int depth) {
        return "$m: " + QByteArray("(a: ").repeated(depth) + "#0000ff"
            + QByteArray(")").repeated(depth) + ";\n$x: #444444;\n";
    };
    // At 32 levels the color is read, named "m" with "-a" once for each level.
    QTest::newRow("maps 32 levels deep")
        << nested(32)
        << QList<NamedColor> {{QStringLiteral("m") + QStringLiteral("-a").repeated(32),
                                  Rgb {0, 0, 255}},
               {QStringLiteral("x"), Rgb {68, 68, 68}}}
        << QStringList {};
    // One level more and the whole of "$m" is passed over without a remark, yet the reader finds
    // its end and still reads "$x".
    QTest::newRow("maps 33 levels deep are passed over")
        << nested(33) << QList<NamedColor> {{QStringLiteral("x"), Rgb {68, 68, 68}}}
        << QStringList {};
    // Far past the depth limit and never closed, this input must still come back ok and empty.
    QTest::newRow("a hundred thousand levels deep, never closed")
        << "$m: " + QByteArray("(a: ").repeated(100000) << QList<NamedColor> {} << QStringList {};
}

void tst_Scss::sassMapsGiveEveryColor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    QFETCH(QStringList, remarks);
    const ReadResult result = readScss(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    QCOMPARE(result.palette().remarks, remarks);
}

void tst_Scss::convertedColorsAreRemarked()
{
    // Four variables give three colors. "$broken" is left out, while "$plain", an sRGB color in
    // another notation, is kept and draws no remark.
    const ReadResult result = readScss("$p3: color(display-p3 1 0 0);\n$glass: #ff000080;\n"
                                       "$broken: rgb(1 2);\n$plain: hsl(0 100% 50%);\n");
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors.size(), 3);
    const QStringList remarks = result.palette().remarks;
    QCOMPARE(remarks.size(), 3);
    // Remarks come in file order. For the first two only the opening words are fixed, so their
    // endings may change without failing here.
    QVERIFY2(remarks[0].startsWith(QStringLiteral("\u201cp3\u201d is converted from Display P3 "
                                                  "and brought into the sRGB gamut")),
        qPrintable(remarks[0]));
    // The alpha byte 0x80 is 128 of 255, about 50%, the figure this remark gives.
    QVERIFY2(remarks[1].startsWith(QStringLiteral("\u201cglass\u201d: its opacity of 50%")),
        qPrintable(remarks[1]));
    QCOMPARE(remarks[2],
        QStringLiteral("\u201cbroken\u201d is left out: \u201crgb(1 2)\u201d is not a well-formed "
                       "CSS color."));
}

void tst_Scss::inputsOver16MiBAreRefusedUnread()
{
    // "$a: #fff;\n" is 10 bytes, so padding it with MaxInputSize − 10 spaces makes an input of
    // exactly MaxInputSize bytes, which must be read.
    QByteArray bytes = "$a: #fff;\n" + QByteArray(MaxInputSize - 10, ' ');
    QVERIFY(readScss(bytes).ok());
    // One byte over the limit must be refused.
    bytes.append(' ');
    const ReadResult over = readScss(bytes);
    QVERIFY(!over.ok());
    // The error concerns the whole file, not a line in it.
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

// QTEST_APPLESS_MAIN gives a main that runs the tests without creating an application object; the
// moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_Scss)
#include "tst_scss.moc"
