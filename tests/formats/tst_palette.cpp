// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/cliptext.h"
#include "formats/fileformat.h"
#include "formats/palette.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// What every format shares: which schemes an export takes and the names it gives them, the
// formats by file name, and the clipboard's plain texts.
class tst_Palette : public QObject
{
    Q_OBJECT
private slots:
    void usedSchemes_data();
    void usedSchemes();
    void libraryExportKeepsTheNumbersOfUsedSchemes();
    void oneSchemeIsNamedAfterItself_data();
    void oneSchemeIsNamedAfterItself();
    void colorLabels_data();
    void colorLabels();
    void formatForFileName_data();
    void formatForFileName();
    void everyFormatReadsBackThroughTheDispatcher();
    void formatForContent_data();
    void formatForContent();
    void suggestedFileNames_data();
    void suggestedFileNames();
    void schemeText();
    void colorFromText_data();
    void colorFromText();
};

void tst_Palette::usedSchemes_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<bool>("used");
    QTest::newRow("nothing") << Scheme {} << false;
    // A blank name, all-black colors and a note still count as unused, so notes alone never make a
    // scheme used.
    QTest::newRow("blank name, black, notes")
        << Scheme {QStringLiteral(" \t "), {}, {QStringLiteral("note"), {}, {}}} << false;
    // Any name that is not blank makes the scheme used.
    QTest::newRow("a name") << Scheme {QStringLiteral("x"), {}, {}} << true;
    // A single color other than black in the third panel is enough.
    QTest::newRow("a color in the last panel")
        << Scheme {QString(), {{Rgb {}, Rgb {}, Rgb {0, 0, 1}}}, {}} << true;
}

void tst_Palette::usedSchemes()
{
    QFETCH(Scheme, scheme);
    QFETCH(bool, used);
    QCOMPARE(isUsed(scheme), used);
}

void tst_Palette::libraryExportKeepsTheNumbersOfUsedSchemes()
{
    const QList<Scheme> library = fixture::library();
    // Only used schemes are kept, each with its 1-based place in the library.
    const Document document = libraryDocument(library);
    QCOMPARE(document.name, QStringLiteral("Tintara library"));
    QList<int> numbers;
    for (const NumberedScheme &scheme : document.schemes) {
        numbers.append(scheme.number);
        // number is 1-based, so library[number - 1] is the scheme it came from.
        QCOMPARE(scheme.scheme, library[scheme.number - 1]);
    }
    // The fixture's schemes 2, 7 and 9 are unused and dropped; the survivors keep their library
    // numbers.
    QCOMPARE(numbers, (QList<int> {1, 3, 4, 5, 6, 8, 10}));
    // The third kept scheme is number 4. Its title is the numbered fallback that the rows below
    // show for a blank name.
    QCOMPARE(schemeTitle(document.schemes[2]), QStringLiteral("Scheme 4"));
}

void tst_Palette::oneSchemeIsNamedAfterItself_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    // The name is trimmed.
    QTest::newRow("named") << "  Demo Scheme " << 0 << "Demo Scheme";
    // With number 0 (not from a library), an empty name falls back to "Untitled".
    QTest::newRow("empty") << "" << 0 << "Untitled";
    QTest::newRow("only spaces") << "   " << 0 << "Untitled";
    // Each line end becomes a space and the trailing one is trimmed: "Two\nlines\r\n" gives "Two
    // lines".
    QTest::newRow("line ends become spaces") << "Two\nlines\r\n" << 0 << "Two lines";
    // As the library's export names it, so that one scheme exported alone is named the same.
    QTest::newRow("blank, scheme 11 of the library") << " " << 11 << "Scheme 11";
    // A real name wins over the number.
    QTest::newRow("named, scheme 11 of the library") << "Porch" << 11 << "Porch";
}

void tst_Palette::oneSchemeIsNamedAfterItself()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, title);
    Scheme scheme;
    scheme.name = name;
    // One color other than black makes the scheme used whatever its name; without it,
    // libraryDocument would drop the blank-named rows' scheme.
    scheme.colors[0] = {1, 2, 3};
    const Document document = schemeDocument(scheme, number);
    QCOMPARE(document.name, title);
    QCOMPARE(document.schemes.size(), 1);
    QCOMPARE(schemeTitle(document.schemes[0]), title);
    if (number > 0) {
        // The other 27 default schemes are unused, so the library document keeps only this one.
        // value(0) yields a default instead of failing if nothing is kept.
        QList<Scheme> library(28);
        library[number - 1] = scheme;
        QCOMPARE(schemeTitle(libraryDocument(library).schemes.value(0)), title);
    }
}

void tst_Palette::colorLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("label");
    // An en dash separates the scheme's title from the role, and ": note" follows when there is a
    // note.
    QTest::newRow("with a note") << "Demo Scheme"
                                 << "Main Color" << int(Role::Top)
                                 << "Demo Scheme \u2013 Top: Main Color";
    // A note that is only spaces adds nothing after the role.
    QTest::newRow("blank note left out") << "Demo Scheme"
                                         << "  " << int(Role::Left) << "Demo Scheme \u2013 Left";
    // The note is trimmed and its line end becomes a space.
    QTest::newRow("padded note, line ends")
        << "A"
        << "  Door\nframe  " << int(Role::Right) << "A \u2013 Right: Door frame";
    // Tabs are kept, unlike line ends.
    QTest::newRow("tabs stay") << "Tab\there"
                               << "x\ty" << int(Role::Top) << "Tab\there \u2013 Top: x\ty";
    // The title falls back to "Untitled" here as well.
    QTest::newRow("blank name alone") << ""
                                      << "" << int(Role::Top) << "Untitled \u2013 Top";
}

void tst_Palette::colorLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(int, role);
    QFETCH(QString, label);
    Scheme scheme;
    scheme.name = name;
    // note(Role) returns a reference, so this assigns the note in place.
    scheme.note(Role(role)) = note;
    // Number 0: the scheme is not from a library.
    QCOMPARE(colorLabel({0, scheme}, Role(role)), label);
}

void tst_Palette::formatForFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("format");
    QTest::newRow("gpl") << "/home/u/My Palette.gpl" << int(Format::Gpl);
    // Suffixes match regardless of case and of the path before them.
    QTest::newRow("upper case") << "C:\\PALETTE.ASE" << int(Format::Ase);
    QTest::newRow("css") << "theme.Css" << int(Format::Css);
    // The two-part suffix must match whole; "brand.json" below matches no format.
    QTest::newRow("tokens") << "brand.Tokens.JSON" << int(Format::Tokens);
    QTest::newRow("LibreOffice") << "colors.soc" << int(Format::Soc);
    QTest::newRow("Photoshop") << "Swatches.ACO" << int(Format::Aco);
    QTest::newRow("hex list") << "pixels.hex" << int(Format::Hex);
    QTest::newRow("SCSS") << "_colors.scss" << int(Format::Scss);
    QTest::newRow("Krita") << "Swatches.kpl" << int(Format::Kpl);
    QTest::newRow("a Tailwind configuration") << "tailwind.config.js" << int(Format::TailwindJs);
    QTest::newRow("plain json is not a token file") << "brand.json" << -1;
    // The suffix must begin with its dot.
    QTest::newRow("suffix without the dot") << "mygpl" << -1;
    QTest::newRow("other") << "notes.txt" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_Palette::formatForFileName()
{
    QFETCH(QString, fileName);
    QFETCH(int, format);
    const std::optional<Format> found = formats::formatForFileName(fileName);
    // -1 stands for no format in the data column.
    QCOMPARE(found ? int(*found) : -1, format);
    if (found)
        QVERIFY(fileName.endsWith(suffix(*found), Qt::CaseInsensitive));
}

void tst_Palette::everyFormatReadsBackThroughTheDispatcher()
{
    const Document document = schemeDocument(fixture::library()[0]);
    // Filters for one scheme: 14, the last two for the SVG sheet and the PNG card.
    QStringList filters = saveFilters(1);
    QCOMPARE(filters.size(), 14);
    QCOMPARE(filters[12], QStringLiteral("SVG swatch sheet (*.svg)"));
    QCOMPARE(filters[13], QStringLiteral("PNG scheme card (*.png)"));
    // A card shows one scheme; a library's filters stop before it.
    QCOMPARE(saveFilters(2), filters.first(13));
    QCOMPARE(filters[0], QStringLiteral("GIMP palette (*.gpl)"));
    QCOMPARE(filters[3], QStringLiteral("Design tokens (2025) (*.tokens.json)"));
    // Both token formats share one suffix, so only the filter text tells them apart.
    QCOMPARE(filters[4], QStringLiteral("Design tokens (hex) (*.tokens.json)"));
    for (Format format : Formats) {
        QVERIFY2(fileDialogFilter(format).endsWith(QStringLiteral("(*") + suffix(format) + u')'),
            qPrintable(fileDialogFilter(format)));
        // The filter chosen in a save dialog is the one way to tell the two token forms apart.
        QCOMPARE(formatForFilter(fileDialogFilter(format)), format);
        // Writing and reading every format through the dispatcher must succeed exactly for the
        // formats that canRead reports.
        const ReadResult result = read(format, write(format, document));
        QCOMPARE(result.ok(), canRead(format));
        if (result.ok())
            QCOMPARE(result.palette().colors.value(2).color, (Rgb {153, 78, 6}));
    }
    // The open dialog's first filter gathers every readable suffix.
    QCOMPARE(openFilters().value(0),
        QStringLiteral(
            "Palettes (*.gpl *.ase *.css *.json *.json5 *.soc *.aco *.hex *.scss *.kpl)"));
    // One open filter covers both token suffixes; since it names no single format, formatForFilter
    // gives nullopt for it.
    QCOMPARE(openFilters().value(4), QStringLiteral("Design tokens (*.json *.json5)"));
    QCOMPARE(openFilters().size(), 10);
    QCOMPARE(formatForFilter(QStringLiteral("Design tokens (*.json *.json5)")), std::nullopt);
    // A Tailwind theme is offered as the style sheet it is, once.
    QCOMPARE(openFilters().join(u' ').count(QStringLiteral("*.css")), 2);
    // No open filter ends in "*.js", so a Tailwind configuration is never offered for opening.
    QVERIFY(!openFilters().join(u' ').contains(QStringLiteral("*.js)")));
}

void tst_Palette::formatForContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    QTest::newRow("GIMP palette") << QByteArray("GIMP Palette\n") << int(Format::Gpl);
    QTest::newRow("GIMP palette, byte order mark")
        << QByteArray("\xEF\xBB\xBFGIMP Palette") << int(Format::Gpl);
    QTest::newRow("swatches") << QByteArray("ASEF\0\1", 6) << int(Format::Ase);
    // The first non-space character "{" marks a token file.
    QTest::newRow("tokens after white space") << QByteArray("\r\n\t {}") << int(Format::Tokens);
    QTest::newRow("tokens, byte order mark") << QByteArray("\xEF\xBB\xBF{") << int(Format::Tokens);
    QTest::newRow("a JSON array is no token file") << QByteArray("[{}]") << -1;
    // JSON5 sources often open with a word on what they hold.
    QTest::newRow("JSON5 after line comments")
        << QByteArray("// Brand colors\n// generated\n{\n  red: '#f00',\n}") << int(Format::Tokens);
    QTest::newRow("JSON5 after a block comment")
        << QByteArray("/**\n * Colors { of the brand }\n */\n{ a: 1 }") << int(Format::Tokens);
    // Braces inside a leading block comment are skipped, so the ":root" rule after it decides.
    QTest::newRow("CSS after a block comment")
        << QByteArray("/* theme { } */\n:root { --a: red; }") << int(Format::Css);
    // An unclosed block comment still yields a style sheet.
    QTest::newRow("a block comment never closed") << QByteArray("/* {\n{") << int(Format::Css);
    // An XML declaration followed by a color-table root marks a LibreOffice palette.
    QTest::newRow("LibreOffice palette")
        << QByteArray("<?xml version=\"1.0\"?>\n<ooo:color-table xmlns:ooo=\"o\"/>")
        << int(Format::Soc);
    QTest::newRow("Adobe Color Swatch, version 1")
        << QByteArray::fromHex("0001 0001 0000 ffff 0000 0000 0000") << int(Format::Aco);
    QTest::newRow("Adobe Color Swatch, version 2 alone")
        << QByteArray::fromHex("0002 0001 0000 ffff 0000 0000 0000 00000001 0000")
        << int(Format::Aco);
    // This row differs from the first only in its count, so the size the count calls for decides.
    QTest::newRow("a version and a count the file has no room for")
        << QByteArray::fromHex("0001 0002 0000 ffff 0000 0000 0000") << -1;
    QTest::newRow("hex list") << QByteArray("\n  #a0b1c2 Sand\n#fff\n") << int(Format::Hex);
    QTest::newRow("hex list of bare digits") << QByteArray("a0b1c2\r\nffffff") << int(Format::Hex);
    // Two hex digits make no color.
    QTest::newRow("a hex word that is too short") << QByteArray("#ab Sand\n") << -1;
    QTest::newRow("SCSS after comments")
        << QByteArray("// Brand\n\n// more\n$brand: #ff8000;\n") << int(Format::Scss);
    // Lines beginning with ";" are skipped as comments before the hex color.
    QTest::newRow("a hex list after comments")
        << QByteArray("; paint.net\n#ff8000\n") << int(Format::Hex);
    QTest::newRow("comments alone") << QByteArray("// nothing\n") << -1;
    // "main" is not hex, so the brace rule is CSS.
    QTest::newRow("a CSS rule") << QByteArray("#main { color: red; }") << int(Format::Css);
    // An id of hex digits, which a hex list's first line would otherwise be taken for.
    QTest::newRow("a CSS rule for an id of hex digits")
        << QByteArray("#fade {\n  color: #abc;\n}\n") << int(Format::Css);
    QTest::newRow("a CSS rule for an id of hex digits on one line")
        << QByteArray("#fade { color: #abc; }\n") << int(Format::Css);
    QTest::newRow("a CSS rule for an id of hex digits, then another")
        << QByteArray("#fade {\n}\n#bad {\n}\n") << int(Format::Css);
    // A brace after a color and a tab is part of a name, not a rule.
    QTest::newRow("a hex list whose first name holds braces")
        << QByteArray("#112233\tx {y}\n#445566\tplain\n#778899\tz\n") << int(Format::Hex);
    QTest::newRow("a hex list whose names are braces alone")
        << QByteArray("#112233 {\n#445566 }\n") << int(Format::Hex);
    QTest::newRow("XML of another kind") << QByteArray("<?xml version=\"1.0\"?>\n<svg/>") << -1;
    QTest::newRow("CSS") << QByteArray(":root { --a: red; }") << int(Format::Css);
    QTest::newRow("CSS as the export writes it")
        << QByteArray("@charset \"UTF-8\";\n/* x */\n") << int(Format::Css);
    // Any zip signature is taken as a Krita palette.
    QTest::newRow("a zip") << QByteArray("PK\x03\x04\x14\0", 6) << int(Format::Kpl);
    QTest::newRow("a script is no style sheet") << QByteArray("module.exports = {\n") << -1;
    QTest::newRow("a style sheet's rule") << QByteArray("\nbody.dark {\n") << int(Format::Css);
    // The GIMP magic text is matched case-sensitively.
    QTest::newRow("a GIMP palette in other letters") << QByteArray("gimp palette") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("white space alone") << QByteArray(" \n ") << -1;
}

void tst_Palette::formatForContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    const std::optional<Format> found = formats::formatForContent(bytes);
    QCOMPARE(found ? int(*found) : -1, format);
}

void tst_Palette::suggestedFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Demo Scheme"
                           << "Demo Scheme.gpl";
    QTest::newRow("separators and wildcards") << "a/b\\c:d*e?f\"g<h>i|j"
                                              << "a_b_c_d_e_f_g_h_i_j.gpl";
    QTest::newRow("tab") << "x\ty"
                         << "x_y.gpl";
    // A name of dots alone would make no usable file name, so "Untitled" is used.
    QTest::newRow("dots alone") << ".."
                                << "Untitled.gpl";
    QTest::newRow("blank") << "  "
                           << "Untitled.gpl";
}

void tst_Palette::suggestedFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    // No schemes are needed; only the document's name and the format's suffix shape the file name.
    QCOMPARE(suggestedFileName(Document {name, {}}, Format::Gpl), fileName);
}

void tst_Palette::schemeText()
{
    // A row holds the name, nine components (three colors), then three notes.
    Scheme scheme = Scheme::fromRow({"Demo Scheme", "252", "254", "202", "230", "218", "12", "153",
        "78", "6", "Main Color", " ", "two\nlines"});
    // One line per color, in upper-case hex. The blank note drops its ": " part, and the note's
    // line end becomes a space.
    QCOMPARE(formats::schemeText(scheme),
        QStringLiteral("#FCFECA\tTop: Main Color\n#E6DA0C\tLeft\n#994E06\tRight: two lines"));
    // Each line's color reads back on its own, as a paste of that line would.
    const QStringList lines = formats::schemeText(scheme).split(u'\n');
    // Three lines prove the note's line end did not split a line.
    QCOMPARE(lines.size(), 3);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(formats::colorFromText(lines[p].section(u'\t', 0, 0)), scheme.colors[p]);
}

void tst_Palette::colorFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("#RRGGBB") << "#FF8000"
                             << "FF8000";
    QTest::newRow("lower case, no #") << "ff8000"
                                      << "FF8000";
    QTest::newRow("white space around") << " \t#0a0B0c\r\n"
                                        << "0A0B0C";
    // Each digit of #RGB is doubled: f80 gives FF8800.
    QTest::newRow("#RGB") << "#f80"
                          << "FF8800";
    // Three digits without "#" could be a word, so they are refused.
    QTest::newRow("RGB without # is a word") << "fed"
                                             << "";
    // Only 3 or 6 digits are taken.
    QTest::newRow("seven digits") << "#FF80001"
                                  << "";
    QTest::newRow("five digits") << "#FF800"
                                 << "";
    QTest::newRow("not hex") << "#GG0000"
                             << "";
    QTest::newRow("two #") << "##FF8000"
                           << "";
    QTest::newRow("space inside") << "#FF 8000"
                                  << "";
    QTest::newRow("two colors") << "#FF8000\n#000000"
                                << "";
    // The whole trimmed text must be one color, with nothing else around it.
    QTest::newRow("a color in a sentence") << "use #FF8000"
                                           << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("# alone") << "#"
                             << "";
}

void tst_Palette::colorFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<Rgb> color = formats::colorFromText(text);
    // hex() gives upper-case digits without "#"; an empty string stands for no color.
    QCOMPARE(color ? color->hex() : QString(), expected);
}

QTEST_APPLESS_MAIN(tst_Palette)
#include "tst_palette.moc"
