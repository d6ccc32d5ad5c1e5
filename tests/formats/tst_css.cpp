// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/css.h"
#include "formats/scss.h"
#include "formats/tokens.h"

#include "fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

// The text as a CSS parser sees it once comments are gone: a comment runs from "/*" to the
// first "*/" after it, whatever stands between.
QString withoutComments(const QString &css)
{
    // Text outside comments is copied piece by piece.
    QString text;
    qsizetype i = 0;
    while (i < css.size()) {
        // The search runs from i for the next opening; when none is left, the rest is copied
        // whole.
        const qsizetype open = css.indexOf(QStringLiteral("/*"), i);
        if (open < 0) {
            text += QStringView(css).sliced(i);
            break;
        }
        text += QStringView(css).sliced(i, open - i);
        const qsizetype close = css.indexOf(QStringLiteral("*/"), open + 2);
        // An unclosed comment leaves a marker that no expected shape matches, so the test fails
        // instead of quietly losing the rest.
        if (close < 0)
            return text + QStringLiteral("<unclosed comment>");
        i = close + 2;
    }
    return text;
}

// A custom property's name by the CSS Syntax tokenizer: "--", then name code points only
// (ASCII letters, digits, "_", "-", and everything from U+0080 on, which excludes nothing a
// QString can hold but the lone surrogate halves UTF-8 cannot carry).
bool isCustomPropertyName(const QString &name)
{
    // "--" alone is no custom property name: at least one character must follow it.
    if (!name.startsWith(QStringLiteral("--")) || name.size() < 3)
        return false;
    for (qsizetype i = 2; i < name.size(); ++i) {
        const QChar c = name[i];
        // A well-formed pair is a code point from U+10000 on, which is allowed, so both halves are
        // skipped.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool ascii = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        // Beyond ASCII letters, digits, "_" and "-", only units from 0x80 on pass, and a lone
        // surrogate half does not. Spaces, punctuation and control characters are refused.
        if (!ascii && (u < 0x80 || c.isSurrogate()))
            return false;
    }
    return true;
}

// Builds a document named "Test" with one scheme per name, numbered from 1.
Document documentOf(const QStringList &names, const QStringList &notes = {})
{
    Document document {QStringLiteral("Test"), {}};
    for (qsizetype i = 0; i < names.size(); ++i) {
        Scheme scheme;
        scheme.name = names[i];
        // Scheme i carries i in one channel of each of its three colors, so schemes differ in
        // value for up to 256 names.
        scheme.colors = {Rgb {int(i), 0, 0}, Rgb {0, int(i), 0}, Rgb {0, 0, int(i)}};
        // Every note of scheme i is notes[i], or empty where the list is shorter.
        scheme.notes.fill(notes.value(i));
        document.schemes.append({int(i) + 1, scheme});
    }
    return document;
}

} // namespace

// CSS custom properties: the golden files, names a style sheet can use, and notes that cannot
// break out of their comments.
class tst_Css : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void propertyNames_data();
    void propertyNames();
    void themeNamesAreAscii_data();
    void themeNamesAreAscii();
    void everyThemeNameMakesATailwindUtility();
    void everyPropertyIsAValidUniqueDeclaration_data();
    void everyPropertyIsAValidUniqueDeclaration();
    void readerGivesBackWhatTheWritersWrote_data();
    void readerGivesBackWhatTheWritersWrote();
    void readerTakesTheColorsOfAnyStyleSheet_data();
    void readerTakesTheColorsOfAnyStyleSheet();
    void aNameSetAgainStandsOnceWithItsLastValue_data();
    void aNameSetAgainStandsOnceWithItsLastValue();
    void noTextEndsAStyleOrScriptElement_data();
    void noTextEndsAStyleOrScriptElement();
    void convertedAndBrokenColorsAreRemarked();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_Css::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.css";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.css";
}

void tst_Css::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QCOMPARE(QString::fromUtf8(writeCss(document)), QString::fromUtf8(fixture::golden(golden)));
}

void tst_Css::propertyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // Spaces become hyphens, and letters go to lower case.
    QTest::newRow("words") << "Demo Scheme" << 1 << "demo-scheme";
    // Runs of spaces and punctuation fold into one hyphen and are trimmed at both ends, so the
    // "--" in the name gives no double hyphen.
    QTest::newRow("punctuation and runs of it") << "  Sun & Sand!! -- (2) " << 1 << "sun-sand-2";
    QTest::newRow("underscore stays") << "dark_mode" << 1 << "dark_mode";
    // Accented letters stay, in lower case.
    QTest::newRow("accented letters kept, lower case")
        << "CAF\u00c9 \u00c0 LA CR\u00c8ME" << 1 << "caf\u00e9-\u00e0-la-cr\u00e8me";
    // A letter followed by a combining acute is composed into the single precomposed letter.
    QTest::newRow("decomposed accent composed") << "Cafe\u0301" << 1 << "caf\u00e9";
    // Where no precomposed form exists, the combining mark stays after its letter.
    QTest::newRow("combining mark without a composed form kept") << "q\u0307" << 1 << "q\u0307";
    QTest::newRow("other scripts") << "\u6771\u4eac \u041c\u043e\u0441\u043a\u0432\u0430 "
                                      "\u0627\u0644\u0642\u0627\u0647\u0631\u0629"
                                   << 1
                                   << "\u6771\u4eac-\u043c\u043e\u0441\u043a\u0432\u0430-"
                                      "\u0627\u0644\u0642\u0627\u0647\u0631\u0629";
    // A letter outside the basic plane, stored as a surrogate pair, is kept.
    QTest::newRow("letter beyond the basic plane") << "\U00020000x" << 1 << "\U00020000x";
    // Symbols and emoji count as punctuation and fold away.
    QTest::newRow("symbols and emoji fold")
        << "\u00abNoir\u00bb \U0001F3A8 \u2013 1" << 1 << "noir-1";
    // When nothing is left after folding, the name becomes "scheme-" and the scheme's number.
    QTest::newRow("nothing but symbols") << "\u00ab*/}\u00bb" << 7 << "scheme-7";
    QTest::newRow("blank in the library") << "   " << 4 << "scheme-4";
    // Number 0 with a blank name gives "untitled", not "scheme-0".
    QTest::newRow("blank alone") << "" << 0 << "untitled";
    // A lone surrogate half is dropped, since UTF-8 could not carry it.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << 1 << "a";
    // A leading digit is kept.
    QTest::newRow("leading digit") << "2024 Spring" << 1 << "2024-spring";
}

void tst_Css::propertyNames()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, expected);
    Scheme scheme;
    scheme.name = name;
    // cssName takes the number and the scheme together, as a document holds them.
    QCOMPARE(cssName({number, scheme}), expected);
}

void tst_Css::themeNamesAreAscii_data()
{
    // Tailwind 4 makes utilities only of names in ASCII.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("words") << "Demo Scheme" << 1 << "demo-scheme";
    QTest::newRow("underscore stays") << "dark_mode" << 1 << "dark_mode";
    // For theme names, accents are removed rather than kept: "CAFÉ" gives "cafe".
    QTest::newRow("accents left out") << "CAF\u00c9 \u00c0 LA CR\u00c8ME" << 1 << "cafe-a-la-creme";
    QTest::newRow("decomposed accent left out") << "Cafe\u0301" << 1 << "cafe";
    // Letters with no decomposition are spelled out in ASCII: "ß" gives "ss" and "Æ" gives "ae".
    QTest::newRow("letters of no decomposition")
        << "Stra\u00dfe \u00c6ther \u0152uvre \u00d8l \u0141\u00f3d\u017a" << 1
        << "strasse-aether-oeuvre-ol-lodz";
    // Full-width letters and the "fi" ligature are taken to their plain forms.
    QTest::newRow("full width and ligature")
        << "\uff26\uff55\uff4c\uff4c \ufb01ne" << 1 << "full-fine";
    // A name with no Latin letters falls back to "scheme-" and the number, 3 here.
    QTest::newRow("other scripts alone")
        << "\u0644\u0648\u062d\u0629 \u05e2\u05e8\u05db\u05ea" << 3 << "scheme-3";
    // Letters of other scripts drop out among Latin words, and the folding joins what remains.
    QTest::newRow("other scripts among Latin")
        << "mixed \u05e2\u05d1 RTL \u6771\u4eac 2" << 1 << "mixed-rtl-2";
    QTest::newRow("emoji") << "\U0001F3A8 Palette" << 1 << "palette";
    QTest::newRow("blank alone") << "" << 0 << "untitled";
}

void tst_Css::themeNamesAreAscii()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, expected);
    Scheme scheme;
    scheme.name = name;
    // themeName takes the same pair as cssName.
    QCOMPARE(themeName({number, scheme}), expected);
}

void tst_Css::everyThemeNameMakesATailwindUtility()
{
    const Document document = libraryDocument(fixture::awkwardLibrary());
    // Only declarations are looked at; names inside comments do not count.
    const QString css = withoutComments(QString::fromUtf8(writeTailwindTheme(document)));
    // A declaration line is a name starting with "--" followed by ": #"; the name is captured.
    static const QRegularExpression property(QStringLiteral("^\\s*(--\\S+): #"));
    QSet<QString> names;
    for (const QString &line : css.split(u'\n')) {
        const QRegularExpressionMatch match = property.match(line);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        // Each name must start with "--color-" and go on in lower-case ASCII letters, digits, "_"
        // and "-".
        QVERIFY2(QRegularExpression(QStringLiteral("^--color-[a-z0-9_-]+$")).match(name).hasMatch(),
            qPrintable(name));
        // Names must be unique across the whole theme, not just within each scheme.
        QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" twice")));
        names.insert(name);
    }
    // Three properties per scheme, so every scheme and color got a name of its own.
    QCOMPARE(names.size(), 3 * document.schemes.size());
}

void tst_Css::everyPropertyIsAValidUniqueDeclaration_data()
{
    QTest::addColumn<Document>("document");
    QTest::newRow("the fixture library") << libraryDocument(fixture::library());
    QTest::newRow("comment ends in names and notes")
        << documentOf({QStringLiteral("a */ b"), QStringLiteral("*/}"), QStringLiteral("**/"),
                          QStringLiteral("/*/"), QStringLiteral("*")},
               {QStringLiteral("*/"), QStringLiteral("} :root { color: red; } /*"),
                   QStringLiteral("*/*/*/"), QStringLiteral("ends with a star *"),
                   QStringLiteral("line\n*/ break\r\n}")});
    // "kitchen-2" is a name of its own, so the two "kitchen"s must find others.
    QTest::newRow("names that fold alike") << documentOf({QStringLiteral("Kitchen"),
        QStringLiteral("kitchen!"), QStringLiteral("KITCHEN"), QStringLiteral("Kitchen 2")});
    // "***" is scheme 1 and would fall back to "scheme-1", the same name that "Scheme 1" folds to,
    // so one of them must find another.
    QTest::newRow("names that fold to nothing")
        << documentOf({QStringLiteral("***"), QStringLiteral(""), QStringLiteral("Scheme 1")});
}

void tst_Css::everyPropertyIsAValidUniqueDeclaration()
{
    QFETCH(Document, document);
    // css keeps its comments so notes can be found in it; rules has them removed so its shape can
    // be checked.
    const QString css = QString::fromUtf8(writeCss(document));
    const QString rules = withoutComments(css);
    // One :root block, nothing after it, and inside it one declaration per line.
    static const QRegularExpression shape(
        QStringLiteral("^@charset \"UTF-8\";\\s*:root \\{\\n((?:[ \\t]*(?:\\S+: #[0-9a-f]{6};)?[ "
                       "\\t]*\\n)*)\\}\\n$"));
    const QRegularExpressionMatch match = shape.match(rules);
    QVERIFY2(match.hasMatch(), qPrintable(rules));

    QSet<QString> names;
    QStringList values;
    for (const QString &line : match.captured(1).split(u'\n', Qt::SkipEmptyParts)) {
        const QString declaration = line.trimmed();
        if (declaration.isEmpty())
            continue;
        // The name is everything before the first ": ".
        const QString name = declaration.section(QStringLiteral(": "), 0, 0);
        QVERIFY2(isCustomPropertyName(name), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" twice")));
        names.insert(name);
        // The value is what follows the first ": ", with the closing ";" cut off.
        values.append(declaration.section(QStringLiteral(": "), 1).chopped(1));
    }
    QStringList expected;
    // Expected values follow scheme order and, within each scheme, Roles order, as lower-case hex
    // with "#".
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles)
            expected.append(u'#' + scheme.scheme.color(role).hex().toLower());
    }
    QCOMPARE(values, expected);
    // Every note still stands in the file, in a comment of its own.
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles) {
            // Each non-empty note must appear in the form cssCommentText gives it: it may be
            // escaped, but never dropped.
            const QString note = noteText(scheme.scheme, role);
            if (!note.isEmpty())
                QVERIFY2(css.contains(cssCommentText(note)), qPrintable(note));
        }
    }
}

using Writer = QByteArray (*)(const Document &);
// Registering the function-pointer type lets a writer travel in a data column.
Q_DECLARE_METATYPE(Writer)

void tst_Css::readerGivesBackWhatTheWritersWrote_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<Scheme>>("library");
    // An empty prefix means the expected names come from cssNames; "color-" means themeNames, with
    // that prefix in front.
    QTest::newRow("CSS, the library") << Writer(writeCss) << "" << fixture::library();
    QTest::newRow("CSS, awkward names") << Writer(writeCss) << "" << fixture::awkwardLibrary();
    QTest::newRow("Tailwind 4 theme, awkward names")
        << Writer(writeTailwindTheme) << "color-" << fixture::awkwardLibrary();
    // The markup library's texts put "</" into names and notes.
    QTest::newRow("CSS, end tags") << Writer(writeCss) << "" << fixture::markupLibrary();
}

void tst_Css::readerGivesBackWhatTheWritersWrote()
{
    QFETCH(Writer, writer);
    QFETCH(QString, prefix);
    QFETCH(QList<Scheme>, library);
    const Document document = libraryDocument(library);
    // Whichever writer made the text, the CSS reader must take back what was written.
    const ReadResult result = readCss(writer(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QStringList names = prefix.isEmpty() ? cssNames(document) : themeNames(document);
    QList<NamedColor> expected;
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        // A comment holds one line; "*/" and "</" come back as they were written.
        for (Role role : Roles)
            expected.append(
                {prefix + names[s] + u'-' + panelName(role).toLower(), scheme.scheme.color(role),
                    singleLine(schemeTitle(scheme)), singleLine(noteText(scheme.scheme, role))});
    }
    QCOMPARE(result.palette().colors, expected);
    // A faithful round trip raises no remarks.
    QCOMPARE(result.palette().remarks, QStringList());
}

void tst_Css::readerTakesTheColorsOfAnyStyleSheet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    // Only colors are kept: "4px" and "var(--brand)" are not colors, "!important" is passed over,
    // and a named color such as rebeccapurple counts. Custom properties lose their "--", and
    // colors inside a rule are named by selector and property.
    QTest::newRow("custom properties and colors in rules")
        << QByteArray(":root {\n  --brand: #FF8000;\n  --gap: 4px;\n  --ink: rebeccapurple "
                      "!important;\n}\n.button:hover, a { border: 1px solid #000; color: "
                      "var(--brand); background: url(\"x.png\") white; }\n")
        << QList<NamedColor> {{QStringLiteral("brand"), Rgb {255, 128, 0}},
               {QStringLiteral("ink"), Rgb {102, 51, 153}},
               {QStringLiteral(".button:hover, a border"), Rgb {0, 0, 0}},
               {QStringLiteral(".button:hover, a background"), Rgb {255, 255, 255}}};
    // Inside @media the rule's own selector names the color. Each color of a two-part shadow gives
    // an entry under the same name, and the gradient's colors are not taken.
    QTest::newRow("nested blocks, a shadow's color, a gradient passed over")
        << QByteArray("@media (prefers-color-scheme: dark) { body { box-shadow: 0 0 2px "
                      "rgb(0 0 0 / 100%), inset 0 1px hsl(120 100% 25%); background: "
                      "linear-gradient(red, blue); } }")
        << QList<NamedColor> {{QStringLiteral("body box-shadow"), Rgb {0, 0, 0}},
               {QStringLiteral("body box-shadow"), Rgb {0, 128, 0}}};
    // Braces and semicolons inside comments and strings leave the rules as they are, so "red"
    // inside the string is no color.
    QTest::newRow("braces and semicolons in comments and strings are no part of the sheet")
        << QByteArray("/* } { ; */ a::after { content: \"}; color: red; {\"; color: #010203; }")
        << QList<NamedColor> {{QStringLiteral("a::after color"), Rgb {1, 2, 3}}};
    QTest::newRow("an unclosed comment ends the sheet")
        << QByteArray(":root { --a: #111111; /* to the end --b: #222222; }")
        << QList<NamedColor> {{QStringLiteral("a"), Rgb {17, 17, 17}}};
    // The string runs to the next ";" and swallows the first color; the second one is read.
    QTest::newRow("an unclosed string spoils its declaration up to the semicolon")
        << QByteArray("a { content: \"open;\n color: #000000; color: #333333; }")
        << QList<NamedColor> {{QStringLiteral("a color"), Rgb {51, 51, 51}}};
    // Stray closing braces are passed over. --a, outside any block, is named "a", and a
    // declaration with no ";" before "}" still counts.
    QTest::newRow("more closing braces than opening ones")
        << QByteArray("} } --a: #444444; a { color: #555555 } }")
        << QList<NamedColor> {{QStringLiteral("a"), Rgb {68, 68, 68}},
               {QStringLiteral("a color"), Rgb {85, 85, 85}}};
    // A block left open at the end still gives its colors, named by the innermost selector.
    QTest::newRow("a block never closed")
        << QByteArray("a { b { color: #666666;")
        << QList<NamedColor> {{QStringLiteral("b color"), Rgb {102, 102, 102}}};
    // A comment over properties that share no single prefix gives none of them a scheme title.
    QTest::newRow("a heading over other properties makes no scheme")
        << QByteArray("/* Walls */\n--x-top: #010101;\n--x-left: #020202;\n--y-right: #030303;\n")
        << QList<NamedColor> {{QStringLiteral("x-top"), Rgb {1, 1, 1}},
               {QStringLiteral("x-left"), Rgb {2, 2, 2}},
               {QStringLiteral("y-right"), Rgb {3, 3, 3}}};
    // An empty sheet is no error; it simply gives no colors.
    QTest::newRow("empty") << QByteArray() << QList<NamedColor> {};
}

void tst_Css::readerTakesTheColorsOfAnyStyleSheet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    const ReadResult result = readCss(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    // CSS carries no palette name.
    QCOMPARE(result.palette().name, std::nullopt);
}

void tst_Css::aNameSetAgainStandsOnceWithItsLastValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<NamedColor>>("expected");
    QTest::addColumn<QStringList>("remarks");
    // The dark value replaces the light one in place, so "bg" stays first, and the remark names
    // the @media rule that holds the last value.
    QTest::newRow("a dark theme in @media")
        << QByteArray(":root {\n  --bg: #ffffff;\n  --ink: #000000;\n}\n"
                      "@media (prefers-color-scheme: dark) {\n  :root {\n    --bg: #111111;\n"
                      "  }\n}\n")
        << QList<NamedColor> {{QStringLiteral("bg"), Rgb {17, 17, 17}},
               {QStringLiteral("ink"), Rgb {0, 0, 0}}}
        << QStringList {QStringLiteral(
               "\u201cbg\u201d is set more than once: its last value, in \u201c@media "
               "(prefers-color-scheme: dark)\u201d, is taken and the others are overridden.")};
    // The P3 red keeps its converted value, and the conversion remark comes before the override
    // remark.
    QTest::newRow("a wider color in @supports, converted")
        << QByteArray(":root { --accent: #ff0000; --x: #010101; }\n"
                      "@supports (color: color(display-p3 1 0 0)) {\n"
                      "  :root { --accent: color(display-p3 1 0 0); }\n}\n")
        << QList<NamedColor> {{QStringLiteral("accent"), Rgb {0xFF, 0x0B, 0x0C}},
               {QStringLiteral("x"), Rgb {1, 1, 1}}}
        << QStringList {QStringLiteral("\u201caccent\u201d is converted from Display P3 and "
                                       "brought into the sRGB gamut: the screen cannot show it "
                                       "as it is."),
               QStringLiteral("\u201caccent\u201d is set more than once: its last value, in "
                              "\u201c@supports (color: color(display-p3 1 0 0))\u201d, is taken "
                              "and the others are overridden.")};
    // However many times a name is set, one remark names the last setting. A custom property in
    // ".x" is still named "c".
    QTest::newRow("set three times, one remark naming the last")
        << QByteArray(":root { --c: #111111; }\n@media print { :root { --c: #222222; } }\n"
                      "@media (min-width: 1px) { .x { --c: #333333; } }\n")
        << QList<NamedColor> {{QStringLiteral("c"), Rgb {51, 51, 51}}}
        << QStringList {QStringLiteral("\u201cc\u201d is set more than once: its last value, in "
                                       "\u201c@media (min-width: 1px)\u201d, is taken and the "
                                       "others are overridden.")};
    // The overriding value keeps the first place in the list, so "a color" stands before "a
    // background".
    QTest::newRow("set twice in one rule")
        << QByteArray("a { color: #010101; background: #020202; color: #030303; }")
        << QList<NamedColor> {{QStringLiteral("a color"), Rgb {3, 3, 3}},
               {QStringLiteral("a background"), Rgb {2, 2, 2}}}
        << QStringList {QStringLiteral("\u201ca color\u201d is set more than once: its last "
                                       "value, in \u201ca\u201d, is taken and the others are "
                                       "overridden.")};
    // Outside every block there is no rule to name, so the remark leaves out the "in" part.
    QTest::newRow("outside every block")
        << QByteArray("--a: #010101;\n--a: #020202;\n")
        << QList<NamedColor> {{QStringLiteral("a"), Rgb {2, 2, 2}}}
        << QStringList {QStringLiteral("\u201ca\u201d is set more than once: its last value is "
                                       "taken and the others are overridden.")};
    // Both colors of the first shadow make one setting, and the later shadow replaces both.
    QTest::newRow("a shadow's two colors are one setting, and a later one has one")
        << QByteArray("b { box-shadow: 0 0 #010101, 0 0 #020202; }\n"
                      "@media print { b { box-shadow: 0 0 #030303; } }")
        << QList<NamedColor> {{QStringLiteral("b box-shadow"), Rgb {3, 3, 3}}}
        << QStringList {QStringLiteral("\u201cb box-shadow\u201d is set more than once: its last "
                                       "value, in \u201c@media print\u201d, is taken and the "
                                       "others are overridden.")};
    // var(--d) is no color, so the first value stands and no remark is made.
    QTest::newRow("a setting that is no color overrides no color")
        << QByteArray(":root { --c: #111111; }\n@media print { :root { --c: var(--d); } }\n")
        << QList<NamedColor> {{QStringLiteral("c"), Rgb {17, 17, 17}}} << QStringList {};
    // The title "Porch" comes from the first block's comment and stays. The note is the later
    // setting's, "Night door", and the other roles have none.
    QTest::newRow("a scheme set again keeps its title, and its note is the last one's")
        << QByteArray(":root {\n  /* Porch */\n  --porch-top: #010101; /* Door */\n"
                      "  --porch-left: #020202;\n  --porch-right: #030303;\n}\n"
                      "@media (prefers-color-scheme: dark) { :root {\n"
                      "  --porch-top: #040404; /* Night door */\n} }\n")
        << QList<NamedColor> {{QStringLiteral("porch-top"), Rgb {4, 4, 4}, QStringLiteral("Porch"),
                                  QStringLiteral("Night door")},
               {QStringLiteral("porch-left"), Rgb {2, 2, 2}, QStringLiteral("Porch"), QString()},
               {QStringLiteral("porch-right"), Rgb {3, 3, 3}, QStringLiteral("Porch"), QString()}}
        << QStringList {QStringLiteral(
               "\u201cporch-top\u201d is set more than once: its last value, in \u201c@media "
               "(prefers-color-scheme: dark)\u201d, is taken and the others are overridden.")};
}

void tst_Css::aNameSetAgainStandsOnceWithItsLastValue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<NamedColor>, expected);
    QFETCH(QStringList, remarks);
    const ReadResult result = readCss(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().colors, expected);
    QCOMPARE(result.palette().remarks, remarks);
}

QByteArray writeTokensObject(const Document &document)
{
    // Fits the token writer to the one-argument Writer type, with colors in object form.
    return writeTokens(document, TokenColorForm::Object);
}

QByteArray writeTokensHex(const Document &document)
{
    // The same with hex colors.
    return writeTokens(document, TokenColorForm::Hex);
}

void tst_Css::noTextEndsAStyleOrScriptElement_data()
{
    // A style sheet goes into a page's <style>, a configuration into a <script>; Style
    // Dictionary and Terrazzo copy a token's description into the CSS they make.
    QTest::addColumn<Writer>("writer");
    // Each writer whose output may end up inside a page element.
    QTest::newRow("CSS") << Writer(writeCss);
    QTest::newRow("Tailwind 4 theme") << Writer(writeTailwindTheme);
    QTest::newRow("Tailwind configuration") << Writer(writeTailwindConfig);
    QTest::newRow("design tokens") << Writer(writeTokensObject);
    QTest::newRow("design tokens, hex") << Writer(writeTokensHex);
}

void tst_Css::noTextEndsAStyleOrScriptElement()
{
    QFETCH(Writer, writer);
    // The markup library's names and notes hold text that could end a style or script element.
    const QString text = QString::fromUtf8(writer(libraryDocument(fixture::markupLibrary())));
    // "</" could end the element and "<!" could start a comment inside a script, so neither may
    // appear anywhere.
    QVERIFY2(!text.contains(QStringLiteral("</")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("<!")), qPrintable(text));
    // A "<" that begins no tag stays as it is.
    QVERIFY2(text.contains(QStringLiteral("a < b")), qPrintable(text));
}

void tst_Css::convertedAndBrokenColorsAreRemarked()
{
    // Four properties: a P3 color, an eight-digit hex with alpha, a malformed rgb() and a lab()
    // color.
    const ReadResult result = readCss(":root { --p3: color(display-p3 1 0 0); --glass: #ff000080; "
                                      "--broken: rgb(1 2); --lab: lab(50 0 0); }");
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // Only the malformed color is left out; the others are kept after conversion.
    QCOMPARE(result.palette().colors.size(), 3);
    const QStringList remarks = result.palette().remarks;
    // One remark per property, in the order of the sheet.
    QCOMPARE(remarks.size(), 4);
    QVERIFY2(remarks[0].startsWith(QStringLiteral("\u201cp3\u201d is converted from Display P3 "
                                                  "and brought into the sRGB gamut")),
        qPrintable(remarks[0]));
    // Alpha 0x80 is 128 of 255 and is reported as 50%; the color itself is kept.
    QVERIFY2(remarks[1].startsWith(QStringLiteral("\u201cglass\u201d: its opacity of 50%")),
        qPrintable(remarks[1]));
    QCOMPARE(remarks[2],
        QStringLiteral("\u201cbroken\u201d is left out: \u201crgb(1 2)\u201d is not a well-formed "
                       "CSS color."));
    QCOMPARE(remarks[3], QStringLiteral("\u201clab\u201d is converted from CIELAB to sRGB."));
}

void tst_Css::inputsOver16MiBAreRefusedUnread()
{
    // The 20-byte rule plus spaces makes exactly MaxInputSize bytes, which is still read.
    QByteArray bytes = ":root { --a: #fff; }" + QByteArray(MaxInputSize - 20, ' ');
    QCOMPARE(readCss(bytes).palette().colors.size(), 1);
    // One more byte puts the input over the limit.
    bytes.append(' ');
    const ReadResult over = readCss(bytes);
    QVERIFY(!over.ok());
    // The input is refused as a whole file, not at a position.
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

QTEST_APPLESS_MAIN(tst_Css)
#include "tst_css.moc"
