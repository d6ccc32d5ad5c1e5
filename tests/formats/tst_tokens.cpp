// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/fileformat.h"
#include "formats/json.h"
#include "formats/tokens.h"

#include "fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

// A name no tool's name conversion folds into another: lower case, words joined by single dashes.
bool isSlug(const QString &name)
{
    // The pattern takes runs of lower-case letters, letters without case, modifier letters,
    // digits, marks and "_", joined by single dashes. So "café-noir-東京-1" matches, while
    // "Kitchen", "a--b" and "-a" do not. Being static, it is compiled once for all calls.
    static const QRegularExpression slug(QStringLiteral(
        "^[\\p{Ll}\\p{Lo}\\p{Lm}\\p{N}\\p{M}_]+(-[\\p{Ll}\\p{Lo}\\p{Lm}\\p{N}\\p{M}_]+)*$"));
    return slug.match(name).hasMatch();
}

// Every text of a JSON value, member names included.
void collectTexts(const QJsonValue &value, QStringList &texts)
{
    // Strings and member names are gathered depth first; numbers, booleans and null add nothing.
    if (value.isString()) {
        texts << value.toString();
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectTexts(item, texts);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            texts << it.key();
            collectTexts(it.value(), texts);
        }
    }
}

// Two parsed trees count as the same only if each node matches in kind, line and contents and
// their items match one by one, in order. The line is part of the check, so two parsers that agree
// on values but not on where they stand differ here.
bool sameJson(const detail::JsonValue &a, const detail::JsonValue &b)
{
    if (a.kind != b.kind || a.line != b.line || a.boolean != b.boolean || a.number != b.number
        || a.string != b.string || a.keys != b.keys || a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        if (!sameJson(a.items[i], b.items[i]))
            return false;
    }
    return true;
}

} // namespace

// Design tokens: the golden files, what another JSON reader makes of ours, and the reader on
// other programs' token files, broken JSON and deep nesting.
class tst_Tokens : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void anotherJsonReaderFindsSafeUniqueNamesAndTheColors();
    void noTextReadsAsAReferenceOrEndsAComment_data();
    void noTextReadsAsAReferenceOrEndsAComment();
    void readerGivesBackWhatTheWriterWrote();
    void readerTakesOtherProgramsFiles_data();
    void readerTakesOtherProgramsFiles();
    void plainJsonAndJson5FilesGiveEveryColor_data();
    void plainJsonAndJson5FilesGiveEveryColor();
    void everyJsonTextIsJson5Alike_data();
    void everyJsonTextIsJson5Alike();
    void referencesAreFollowed_data();
    void referencesAreFollowed();
    void referenceChainsEndAtTheirDepthLimit_data();
    void referenceChainsEndAtTheirDepthLimit();
    void manyReferencesIntoOneLargeGroupAreAllFollowed();
    void remarksAreHeldToAHundred();
    void readerRefusesBrokenFiles_data();
    void readerRefusesBrokenFiles();
    void aSignAtTheEndIsReadNoFurther_data();
    void aSignAtTheEndIsReadNoFurther();
    void deepNestingIsRefusedNotFollowed_data();
    void deepNestingIsRefusedNotFollowed();
    void longPathsAreCutSoNamesCannotGrowWithTheSquare();
    void inputsOver16MiBAreRefusedUnread();
};

void tst_Tokens::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<TokenColorForm>("form");
    // Each golden file is tied to one color form: Object writes a value as an object with a color
    // space, components and hex, and Hex writes it as a text.
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.tokens.json"
                                 << TokenColorForm::Object;
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.tokens.json"
                                << TokenColorForm::Object;
    QTest::newRow("the library, hex")
        << libraryDocument(fixture::library()) << "library.hex.tokens.json" << TokenColorForm::Hex;
    // Style Dictionary 4 and 5 build both into 30 CSS variables, one per color, none lost; 4
    // writes the object form's values as "[object Object]", which the hex form is for.
    QTest::newRow("awkward names") << libraryDocument(fixture::awkwardLibrary())
                                   << "awkward.tokens.json" << TokenColorForm::Object;
    QTest::newRow("awkward names, hex") << libraryDocument(fixture::awkwardLibrary())
                                        << "awkward.hex.tokens.json" << TokenColorForm::Hex;
}

void tst_Tokens::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QFETCH(TokenColorForm, form);
    QCOMPARE(
        QString::fromUtf8(writeTokens(document, form)), QString::fromUtf8(fixture::golden(golden)));
}

void tst_Tokens::anotherJsonReaderFindsSafeUniqueNamesAndTheColors()
{
    // The fixture library is extended with ten more schemes, numbered 29 to 38, whose names strain
    // the naming rule.
    Document document = libraryDocument(fixture::library());
    // Names that are the same once made safe, and one that is only a dot.
    Scheme extra;
    // "Kitchen." and "Kitchen}" lose their punctuation and become the same name as the library's
    // "Kitchen". "." leaves nothing at all, and 0xD800 is a high surrogate with no partner.
    extra.name = QStringLiteral("Kitchen.");
    extra.colors[0] = {1, 2, 3};
    document.schemes.append({29, extra});
    extra.name = QStringLiteral("Kitchen}");
    document.schemes.append({30, extra});
    extra.name = QStringLiteral(".");
    document.schemes.append({31, extra});
    extra.name = QStringLiteral("half ") + QChar(0xD800) + QStringLiteral(" a pair");
    document.schemes.append({32, extra});
    // Lower-cased, "KITCHEN 5" becomes "kitchen-5", the name the library's scheme 5 has on its
    // own.
    extra.name = QStringLiteral("KITCHEN 5");
    document.schemes.append({33, extra});
    // Names that begin with no letter: a digit, another script's digit, a fraction, a mark; and
    // one that is what a prefixed name becomes.
    extra.name = QStringLiteral("123 starts with digit");
    document.schemes.append({34, extra});
    // U+0663 is a digit of another script, U+00BD a fraction and U+0301 a combining mark; none of
    // them is a letter, so none may open a name.
    extra.name = QStringLiteral("\u0663 three");
    document.schemes.append({35, extra});
    extra.name = QStringLiteral("\u00bd half");
    document.schemes.append({36, extra});
    extra.name = QStringLiteral("\u0301 accent");
    document.schemes.append({37, extra});
    // Lower-cased and dashed, this is what "123 starts with digit" becomes once prefixed with
    // "scheme-". The two collide, and the test expects scheme 34's group as
    // "scheme-123-starts-with-digit-34".
    extra.name = QStringLiteral("Scheme 123 starts with digit");
    document.schemes.append({38, extra});

    // Every check is made for both color forms.
    for (TokenColorForm form : {TokenColorForm::Object, TokenColorForm::Hex}) {
        QJsonParseError error;
        // QJsonDocument parses the output independently of the writer and reader under test.
        const QJsonDocument json = QJsonDocument::fromJson(writeTokens(document, form), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject root = json.object();
        QCOMPARE(root.value("$description").toString(), QStringLiteral("Tintara library"));
        // QJsonObject keeps one member of a name: a name written twice would show as one too few.
        QCOMPARE(root.size(), document.schemes.size() + 1);
        // A tool that joins the path with "-" (CSS variables) makes no two names the same either.
        QSet<QString> joined;
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() == QStringLiteral("$description"))
                continue;
            QVERIFY2(isSlug(it.key()), qPrintable(it.key()));
            // Style Dictionary's JavaScript and SCSS make a name of the group's: it must begin
            // as a name there does.
            QVERIFY2(QRegularExpression(QStringLiteral("^[\\p{L}_]")).match(it.key()).hasMatch(),
                qPrintable(it.key()));
            const QJsonObject group = it.value().toObject();
            // QJsonObject gives its keys sorted, so this list is in alphabetical order, not in the
            // order written; it checks that each group holds exactly these four members.
            QCOMPARE(group.keys(), (QStringList {"$description", "left", "right", "top"}));
            for (const QString panel : {"top", "left", "right"}) {
                // Each joined name is checked against those of every earlier group and panel.
                QVERIFY2(!joined.contains(it.key() + u'-' + panel), qPrintable(it.key()));
                joined.insert(it.key() + u'-' + panel);
                const QJsonObject token = group.value(panel).toObject();
                QCOMPARE(token.value("$type").toString(), QStringLiteral("color"));
                // In the hex form a value must be "#" and six lower-case digits; nothing more is
                // checked of it.
                if (form == TokenColorForm::Hex) {
                    const QString hex = token.value("$value").toString();
                    QVERIFY2(
                        QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(hex).hasMatch(),
                        qPrintable(hex));
                    continue;
                }
                const QJsonObject value = token.value("$value").toObject();
                QCOMPARE(value.value("colorSpace").toString(), QStringLiteral("srgb"));
                // The object form is checked against itself. The hex, read without its "#", must
                // parse, and each component must equal its channel over 255 as QTest compares
                // doubles, so a channel of 128 must be written near 0.50196.
                const auto rgb = Rgb::fromHex(value.value("hex").toString().mid(1));
                QVERIFY(rgb && value.value("hex").toString().startsWith(u'#'));
                const QJsonArray components = value.value("components").toArray();
                QCOMPARE(components.size(), 3);
                QCOMPARE(components[0].toDouble(), rgb->red / 255.0);
                QCOMPARE(components[1].toDouble(), rgb->green / 255.0);
                QCOMPARE(components[2].toDouble(), rgb->blue / 255.0);
            }
        }
        // The names the CSS export gives the same schemes, "scheme-" before a digit as in SCSS.
        QCOMPARE(root.value(QStringLiteral("scheme-123-starts-with-digit-34"))
                     .toObject()
                     .value("$description"),
            QStringLiteral("123 starts with digit"));
        // "KITCHEN 5" keeps its name; scheme 5, a "Kitchen" of two, is told apart once more.
        QCOMPARE(root.value(QStringLiteral("kitchen-5")).toObject().value("$description"),
            QStringLiteral("KITCHEN 5"));
        QCOMPARE(root.value(QStringLiteral("kitchen-5-2")).toObject().value("$description"),
            QStringLiteral("Kitchen"));
        // "scheme-4", a library group, is not taken by any prefixed extra and still holds "Scheme
        // 4".
        QVERIFY(root.contains(QStringLiteral("scheme-4")));
        QCOMPARE(root.value(QStringLiteral("scheme-4")).toObject().value("$description"),
            QStringLiteral("Scheme 4"));
    }
}

void tst_Tokens::noTextReadsAsAReferenceOrEndsAComment_data()
{
    QTest::addColumn<QList<Scheme>>("library");
    QTest::addColumn<TokenColorForm>("form");
    QTest::newRow("the library") << fixture::library() << TokenColorForm::Object;
    QTest::newRow("awkward names") << fixture::awkwardLibrary() << TokenColorForm::Object;
    QTest::newRow("awkward names, hex") << fixture::awkwardLibrary() << TokenColorForm::Hex;
    // The markup library's names hold end tags, to test the "</" check below.
    QTest::newRow("end tags") << fixture::markupLibrary() << TokenColorForm::Object;
}

void tst_Tokens::noTextReadsAsAReferenceOrEndsAComment()
{
    QFETCH(QList<Scheme>, library);
    QFETCH(TokenColorForm, form);
    const Document document = libraryDocument(library);
    const QByteArray bytes = writeTokens(document, form);
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    QStringList texts;
    collectTexts(json.object(), texts);
    // What Style Dictionary 4 and 5 take for a reference in any text, $description and
    // $extensions too; and the end of the CSS comment they copy a description into.
    static const QRegularExpression reference(QStringLiteral("\\{[^}]+\\}"));
    for (const QString &text : std::as_const(texts)) {
        QVERIFY2(!reference.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("*/")), qPrintable(text));
        // Nor the end of the <style> or <script> element a page holds that CSS in.
        QVERIFY2(!text.contains(QStringLiteral("</")) && !text.contains(QStringLiteral("<!")),
            qPrintable(text));
    }
    // The braces are still there, in their full-width forms.
    const QString all = texts.join(u'\n');
    QVERIFY(all.contains(QChar(0xFF5B)) && all.contains(QChar(0xFF5D)));
    // And every text comes back as it was.
    const ReadResult result = readTokens(bytes);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QList<NamedColor> colors = result.palette().colors;
    // There are three colors per scheme, in order: color i belongs to scheme i / 3 and role
    // Roles[i % 3], so color 4 is the second scheme's Roles[1].
    QCOMPARE(colors.size(), 3 * document.schemes.size());
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const NumberedScheme &scheme = document.schemes[i / 3];
        QCOMPARE(colors[i].scheme, schemeTitle(scheme));
        QCOMPARE(colors[i].note, noteText(scheme.scheme, Roles[size_t(i % 3)]));
    }
}

void tst_Tokens::readerGivesBackWhatTheWriterWrote()
{
    // writeTokens is called here with its default color form.
    const Document document = libraryDocument(fixture::library());
    const ReadResult result = readTokens(writeTokens(document));
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // The library's "$description" is read back as the palette name.
    QCOMPARE(result.palette().name, QStringLiteral("Tintara library"));
    // The group names are written out by hand, so this round trip pins them, where the SCSS one
    // computes its names.
    const QStringList groups = {"demo-scheme-1", "caf\u00e9-noir-\u6771\u4eac-1", "scheme-4",
        "kitchen-5", "kitchen-6", "demo-scheme-8", "price-list-a"};
    // This guards the hand-written list against a fixture with more or fewer schemes.
    QCOMPARE(groups.size(), document.schemes.size());
    QList<NamedColor> expected;
    for (qsizetype s = 0; s < groups.size(); ++s) {
        // A token's name is its group and its panel joined by ".", the path separator of token
        // files, as in "kitchen-5.top".
        for (Role role : Roles)
            expected.append({groups[s] + u'.' + panelName(role).toLower(),
                document.schemes[s].scheme.color(role), schemeTitle(document.schemes[s]),
                noteText(document.schemes[s].scheme, role)});
    }
    QCOMPARE(result.palette().colors, expected);
}

void tst_Tokens::readerTakesOtherProgramsFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Palette>("expected");
    // The lambda builds a palette with no name and no remarks.
    const auto colors = [](std::initializer_list<NamedColor> list) {
        return Palette {std::nullopt, QList<NamedColor>(list)};
    };
    // The group's "$type" reaches tokens nested two levels below it. Colors come in file order,
    // not sorted: "brand.z" comes before "brand.deep.a".
    QTest::newRow("nested groups, a type inherited from a group, order of the file")
        << QByteArray(R"j({"brand": {"$type": "color", "z": {"$value": "#ff0000"},
               "deep": {"a": {"$value": {"colorSpace": "srgb", "components": [0, 1, 0]}}}},
               "b": {"$type": "color", "$value": "#00f"}})j")
        << colors({{"brand.z", Rgb {255, 0, 0}}, {"brand.deep.a", Rgb {0, 255, 0}},
               {"b", Rgb {0, 0, 255}}});
    // Components win over the hex: 0.5 × 255 = 127.5 rounds to 128, and 0.2 × 255 = 51. Alpha 0.5
    // is dropped and draws a remark.
    QTest::newRow("components rather than the hex, and the alpha left out")
        << QByteArray(R"j({"c": {"$type": "color", "$value": {"colorSpace": "srgb",
               "components": [0.5, 0.2, 1], "alpha": 0.5, "hex": "#000000"}}})j")
        << Palette {std::nullopt, {{"c", Rgb {128, 51, 255}}},
               {QStringLiteral("\u201cc\u201d: its opacity of 50% is left out; Tintara takes the "
                               "color as opaque.")}};
    // In srgb-linear, 0.2158605 encodes to about 0.502, that is 128, and "none" reads as 0.
    QTest::newRow("linear components, none counts 0")
        << QByteArray(R"j({"c": {"$type": "color", "$value": {"colorSpace": "srgb-linear",
               "components": [0.2158605, "none", 1]}}})j")
        << colors({{"c", Rgb {128, 0, 255}}});
    // CSS Color 4 maps Display P3's red, far out of the sRGB gamut, to #FF0B0C; its clip would
    // be the #FF0000 of the hex.
    QTest::newRow("other color spaces converted rather than their hex taken")
        << QByteArray(R"j({"$type": "color", "p3": {"$value": {"colorSpace": "display-p3",
               "components": [1, 0, 0], "hex": "#FF0000"}},
               "ok": {"$value": {"colorSpace": "oklch", "components": [0.6, 0.2, 30]}}})j")
        << Palette {std::nullopt, {{"p3", Rgb {0xFF, 0x0B, 0x0C}}, {"ok", Rgb {0xDE, 0x3E, 0x2D}}},
               {QStringLiteral("\u201cp3\u201d is converted from Display P3 and brought into the "
                               "sRGB gamut: the screen cannot show it as it is."),
                   QStringLiteral("\u201cok\u201d is converted from Oklch to sRGB.")}};
    // "#AbC" doubles each digit, whatever its case, to AA BB CC. "#11223344" and "#1234" both
    // carry alpha 0x44, 68 of 255, about 27%.
    QTest::newRow("hex forms: short, with alpha")
        << QByteArray(R"j({"$type": "color", "a": {"$value": "#AbC"},
               "b": {"$value": "#11223344"}, "c": {"$value": "#1234"}})j")
        << Palette {std::nullopt,
               {{"a", Rgb {0xAA, 0xBB, 0xCC}}, {"b", Rgb {0x11, 0x22, 0x33}},
                   {"c", Rgb {0x11, 0x22, 0x33}}},
               {QStringLiteral("\u201cb\u201d: its opacity of 27% is left out; Tintara takes the "
                               "color as opaque."),
                   QStringLiteral("\u201cc\u201d: its opacity of 27% is left out; Tintara takes "
                                  "the color as opaque.")}};
    // "rebeccapurple" and "hsl(270 50% 40%)" are the same color. The sRGB notations, "rgba" with
    // alpha 1 among them, draw no remark, while CIELAB, Rec. 2020 and Oklch do. Under a file typed
    // color, "untyped", whose own "$type" is empty, is still read as a color.
    QTest::newRow("CSS color texts: a named color, functions, in gamut or not")
        << QByteArray(R"j({"$type": "color", "n": {"$value": "rebeccapurple"},
               "h": {"$value": "hsl(270 50% 40%)"}, "l": {"$value": "lab(50 20 30)"},
               "r": {"$value": "color(rec2020 0 1 0)"}, "rgb": {"$value": "rgba(0, 0, 255, 1)"},
               "untyped": {"$type": "", "$value": "oklch(0.7 0.1 200)"}})j")
        << Palette {std::nullopt,
               {{"n", Rgb {0x66, 0x33, 0x99}}, {"h", Rgb {0x66, 0x33, 0x99}},
                   {"l", Rgb {0xA1, 0x69, 0x45}}, {"r", Rgb {0x00, 0xF2, 0x72}},
                   {"rgb", Rgb {0, 0, 255}}, {"untyped", Rgb {0x40, 0xB1, 0xB7}}},
               {QStringLiteral("\u201cl\u201d is converted from CIELAB to sRGB."),
                   QStringLiteral("\u201cr\u201d is converted from Rec. 2020 and brought into the "
                                  "sRGB gamut: the screen cannot show it as it is."),
                   QStringLiteral("\u201cuntyped\u201d is converted from Oklch to sRGB.")}};
    // Values and color spaces that are not read are remarked in file order. A space that is not
    // read but comes with a hex falls back on that hex without a remark, as "fallback" does.
    QTest::newRow("colors Tintara does not read are left out with a remark, the rest kept")
        << QByteArray(R"j({"$type": "color", "mix": {"$value": "color-mix(in srgb, red, blue)"},
               "t": {"$value": "transparent"}, "ok": {"$value": "red"},
               "cmyk": {"$value": {"colorSpace": "device-cmyk", "components": [0, 1, 1, 0]}},
               "fallback": {"$value": {"colorSpace": "device-cmyk", "components": [0, 1, 1, 0],
               "hex": "#ee0000"}}})j")
        << Palette {std::nullopt, {{"ok", Rgb {255, 0, 0}}, {"fallback", Rgb {0xEE, 0, 0}}},
               {QStringLiteral("\u201cmix\u201d is left out: Tintara does not read the color "
                               "\u201ccolor-mix(in srgb, red, blue)\u201d."),
                   QStringLiteral("\u201ct\u201d is left out: Tintara does not read the color "
                                  "\u201ctransparent\u201d."),
                   QStringLiteral("\u201ccmyk\u201d is left out: Tintara does not read the color "
                                  "space \u201cdevice-cmyk\u201d.")}};
    // Components and alpha may be references to number tokens: {n.one} gives 255 and {n.half}
    // gives 128. A reference to a missing token drops the whole color, with a remark quoting it.
    QTest::newRow("components and alpha given by references")
        << QByteArray(R"j({"n": {"$type": "number", "half": {"$value": 0.5}, "one": {"$value": 1}},
               "c": {"$type": "color", "$value": {"colorSpace": "srgb",
               "components": ["{n.one}", "{n.half}", 0], "alpha": "{n.one}"}},
               "d": {"$type": "color", "$value": {"colorSpace": "srgb",
               "components": ["{n.none}", 0, 0]}}})j")
        << Palette {std::nullopt, {{"c", Rgb {255, 128, 0}}},
               {QStringLiteral("\u201cd\u201d is left out: the file holds no token "
                               "\u201c{n.none}\u201d.")}};
    // "$description" becomes the palette's name, and nothing under "$extensions" is read. The
    // dimension, the untyped text "red", the bare number and the list give nothing and no remark;
    // only the typed reference to a missing token is remarked.
    QTest::newRow("other types, references and $ members are not colors")
        << QByteArray(R"j({"$description": "Brand", "$extensions": {"x": {"$value": "#fff"}},
               "size": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}},
               "alias": {"$type": "color", "$value": "{brand.red}"},
               "untyped text": {"$value": "red"}, "n": 3, "list": [1, 2],
               "red": {"$type": "color", "$value": "#f00", "$description": "d"}})j")
        << Palette {QStringLiteral("Brand"), {{QStringLiteral("red"), Rgb {255, 0, 0}}},
               {QStringLiteral("\u201calias\u201d is left out: the file holds no token "
                               "\u201c{brand.red}\u201d.")}};
    // A "$root" token takes its group's name alone, "accent", not "accent.$root".
    QTest::newRow("a group's own token under $root")
        << QByteArray(R"j({"accent": {"$type": "color", "$root": {"$value": "#010203"},
               "light": {"$value": "#040506"}}})j")
        << colors({{"accent", Rgb {1, 2, 3}}, {"accent.light", Rgb {4, 5, 6}}});
    // "b" inherits "dimension" from the file and gives nothing, even with a hex in its value.
    QTest::newRow("a token's own type overrides its group's")
        << QByteArray(R"j({"$type": "dimension", "a": {"$value": {"colorSpace": "srgb",
               "components": [1, 1, 1]}, "$type": "color"}, "b": {"$value": {"hex": "#0a0b0c"}}})j")
        << colors({{"a", Rgb {255, 255, 255}}});
    // Without a type, a text that fails as a color is passed over quietly, while an object with a
    // readable "hex" is taken as a color.
    QTest::newRow("untyped values that only look like colors are skipped")
        << QByteArray(R"j({"a": {"$value": "#nothex"}, "b": {"$value": {"hex": "#0a0b0c"}}})j")
        << colors({{"b", Rgb {10, 11, 12}}});
    // A byte order mark leads, and a name's escapes, a surrogate pair among them, are decoded. "東"
    // appears twice, and both tokens are kept in file order.
    QTest::newRow("duplicate names both kept, escapes and non-Latin names")
        << QByteArray("\xEF\xBB\xBF{\"$type\": \"color\", \"a\\\"b\\u00e9\\ud83c\\udfa8\": "
                      "{\"$value\": \"#010101\"}, \"\xE6\x9D\xB1\": {\"$value\": \"#020202\"}, "
                      "\"\xE6\x9D\xB1\": {\"$value\": \"#030303\"}}")
        << colors({{"a\"b\u00e9\U0001F3A8", Rgb {1, 1, 1}}, {"\u6771", Rgb {2, 2, 2}},
               {"\u6771", Rgb {3, 3, 3}}});
    // Spaces and a CRLF around an empty object give an empty palette.
    QTest::newRow("an empty object") << QByteArray(" {} \r\n") << colors({});
}

void tst_Tokens::readerTakesOtherProgramsFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(Palette, expected);
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    // Part by part first, so that a failure shows what differs.
    QCOMPARE(result.palette().remarks, expected.remarks);
    QCOMPARE(result.palette().colors, expected.colors);
    QCOMPARE(result.palette(), expected);
}

void tst_Tokens::plainJsonAndJson5FilesGiveEveryColor_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Palette>("expected");
    const auto palette = [](std::initializer_list<NamedColor> list, QStringList remarks = {}) {
        return Palette {std::nullopt, QList<NamedColor>(list), remarks};
    };
    // In a plain file a text in a color's form is taken as a color without any "$value" or
    // "$type".
    QTest::newRow("flat names and colors")
        << QByteArray(R"j({"red": "#ff0000", "blue": "#00F", "ink": "rgb(1 2 3)"})j")
        << palette({{"red", Rgb {255, 0, 0}}, {"blue", Rgb {0, 0, 255}}, {"ink", Rgb {1, 2, 3}}});
    // Nested names join with "-", array items take their index from 0, and "$schema" gives
    // nothing.
    QTest::newRow("nested objects and arrays name their colors with dashes")
        << QByteArray(R"j({"$schema": "#/x", "gray": {"0": "#f6f8fa", "9": "#24292f"},
               "blue": ["#ddf4ff", "#0969da"], "fg": {"muted": {"hover": "#010203"}}})j")
        << palette({{"gray-0", Rgb {0xF6, 0xF8, 0xFA}}, {"gray-9", Rgb {0x24, 0x29, 0x2F}},
               {"blue-0", Rgb {0xDD, 0xF4, 0xFF}}, {"blue-1", Rgb {0x09, 0x69, 0xDA}},
               {"fg-muted-hover", Rgb {1, 2, 3}}});
    // Here "red" gives nothing, unlike the typed "red" token elsewhere. "#12345g" and "rgb(1 2)"
    // are broken colors and draw a remark each, while "url(a.png)", the number and the boolean
    // give nothing.
    QTest::newRow("texts that are no colors passed over, broken colors remarked")
        << QByteArray(R"j({"name": "Brand", "word": "red", "size": 4, "on": true,
               "url": "url(a.png)", "bad": "#12345g", "fn": "rgb(1 2)", "ok": "#abc"})j")
        << palette({{"ok", Rgb {0xAA, 0xBB, 0xCC}}},
               {QStringLiteral("\u201cbad\u201d is left out: \u201c#12345g\u201d is not a "
                               "well-formed CSS color."),
                   QStringLiteral("\u201cfn\u201d is left out: \u201crgb(1 2)\u201d is not a "
                                  "well-formed CSS color.")});
    QTest::newRow("converted colors and alpha remarked")
        << QByteArray(R"j({"p3": "color(display-p3 1 0 0)", "glass": "#ff000080"})j")
        << palette({{"p3", Rgb {0xFF, 0x0B, 0x0C}}, {"glass", Rgb {255, 0, 0}}},
               {QStringLiteral("\u201cp3\u201d is converted from Display P3 and brought into the "
                               "sRGB gamut: the screen cannot show it as it is."),
                   QStringLiteral("\u201cglass\u201d: its opacity of 50% is left out; Tintara "
                                  "takes the color as opaque.")});
    // The JSON5 features read here are a comment before "{", unquoted names, single quotes, the
    // escapes "\'" and "\x23" ("\x23fff" is "#fff"), a line continuation joining "#0a" to "0b0c",
    // and trailing commas. "$accent", a $ member, gives nothing.
    QTest::newRow("JSON5: comments, names without quotes, single quotes, trailing commas")
        << QByteArray("// Brand colors\n{\n  /* the scale */\n  gray: { '0': '#f6f8fa', "
                      "\"1\": '#eaeef2', },\n  $accent: \"#0969da\", // links\n"
                      "  'it\\'s': '\\x23fff',\n  caf\xC3\xA9_2: '#000',\n"
                      "  long: '#0a\\\n0b0c',\n}\n")
        << palette({{"gray-0", Rgb {0xF6, 0xF8, 0xFA}}, {"gray-1", Rgb {0xEA, 0xEE, 0xF2}},
               {"it's", Rgb {255, 255, 255}}, {"caf\u00e9_2", Rgb {0, 0, 0}},
               {"long", Rgb {0x0A, 0x0B, 0x0C}}});
    // With "$type" and "$value" present, the file reads as tokens: names join with ".", the loose
    // "#ffffff" without "$value" gives nothing, and the reference in "fg.default" is followed. The
    // extension's numbers "+.5", "0x1F", "-Infinity", "NaN" and "5." are all valid JSON5 and must
    // not fail the parse.
    QTest::newRow("JSON5 tokens as a design system writes its sources")
        << QByteArray("{\n  base: {\n    color: {\n      $type: 'color',\n"
                      "      black: { $value: '#1f2328', },\n"
                      "      blue: { '5': { $value: '#0969da', $extensions: { 'org.example': "
                      "{ scale: +.5, hex: 0x1F, n: -Infinity, m: NaN, k: 5. } } } },\n"
                      "    },\n  },\n  fg: {\n    // what text is written in\n"
                      "    default: { $value: '{base.color.black}', $type: 'color' },\n"
                      "    loose: '#ffffff',\n  },\n}\n")
        << palette({{"base.color.black", Rgb {0x1F, 0x23, 0x28}},
               {"base.color.blue.5", Rgb {0x09, 0x69, 0xDA}},
               {"fg.default", Rgb {0x1F, 0x23, 0x28}}});
    // A no-break space, a vertical tab, a form feed, the line separator U+2028 and a byte order
    // mark after the closing brace all count as JSON5 white space.
    QTest::newRow("JSON5's other white space")
        << QByteArray("{\xC2\xA0\va:\f'#010203'\xE2\x80\xA8}\xEF\xBB\xBF")
        << palette({{"a", Rgb {1, 2, 3}}});
    // A file with no colors is read without error.
    QTest::newRow("a file without a color") << QByteArray(R"j({"a": {"b": []}})j") << palette({});
}

void tst_Tokens::plainJsonAndJson5FilesGiveEveryColor()
{
    QFETCH(QByteArray, json);
    QFETCH(Palette, expected);
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().remarks, expected.remarks);
    QCOMPARE(result.palette().colors, expected.colors);
    QCOMPARE(result.palette(), expected);
    // Whatever the file is named, what it holds says what it is.
    QCOMPARE(formatForContent(json), Format::Tokens);
}

void tst_Tokens::everyJsonTextIsJson5Alike_data()
{
    QTest::addColumn<QByteArray>("json");
    // The inputs are strict JSON only: the writer's own output, every escape, and nested empty
    // values.
    QTest::newRow("the library's tokens") << writeTokens(libraryDocument(fixture::library()));
    QTest::newRow("escapes of every kind") << QByteArray(
        R"j({"a\"\\\/\b\f\n\r\t\u00e9\ud83c\udfa8": [1, -0.5e-3, 2E+2, true, null, false]})j");
    QTest::newRow("nested empties") << QByteArray(R"j({"a": {}, "b": [[], {}], "c": ""})j");
}

void tst_Tokens::everyJsonTextIsJson5Alike()
{
    // A JSON5 reader reads JSON as JSON does: the same values, in the same order.
    QFETCH(QByteArray, json);
    detail::JsonValue strict;
    detail::JsonValue json5;
    // parseJson returns no value on success, so nullopt is the expected result; with no syntax
    // given it reads strict JSON.
    QCOMPARE(detail::parseJson(json, strict), std::nullopt);
    QCOMPARE(detail::parseJson(json, json5, detail::JsonSyntax::Json5), std::nullopt);
    // The values, their order and the lines they stand on must all agree.
    QVERIFY(sameJson(strict, json5));
    // And JSON alone refuses what only JSON5 takes.
    detail::JsonValue root;
    QVERIFY(detail::parseJson("{a: 1}", root).has_value());
    QVERIFY(!detail::parseJson("{a: 1}", root, detail::JsonSyntax::Json5).has_value());
}

void tst_Tokens::referencesAreFollowed_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Palette>("expected");
    const auto palette = [](std::initializer_list<NamedColor> list, QStringList remarks = {}) {
        return Palette {std::nullopt, QList<NamedColor>(list), remarks};
    };
    const Rgb blue {0, 0, 255};
    // The reference names its target by path, "{base.blue}", and both tokens give the same color.
    QTest::newRow("a typed token refers to a color of another group")
        << QByteArray(R"j({"base": {"$type": "color", "blue": {"$value": "#0000ff"}},
               "brand": {"link": {"$type": "color", "$value": "{base.blue}"}}})j")
        << palette({{"base.blue", blue}, {"brand.link", blue}});
    // The target comes later in the file and takes its type from its group, yet the untyped token
    // referring to it is read as a color.
    QTest::newRow("an untyped reference takes its target's type from the target's group")
        << QByteArray(R"j({"brand": {"link": {"$value": "{base.blue}"}},
               "base": {"$type": "color", "blue": {"$value": {"colorSpace": "srgb",
               "components": [0, 0, 1]}}}})j")
        << palette({{"brand.link", blue}, {"base.blue", blue}});
    // "a" waits on "b", which waits on "c.d", both written later; all three end at blue.
    QTest::newRow("a chain of references, written before its end")
        << QByteArray(R"j({"$type": "color", "a": {"$value": "{b}"}, "b": {"$value": "{c.d}"},
               "c": {"d": {"$value": "#00f"}}})j")
        << palette({{"a", blue}, {"b", blue}, {"c.d", blue}});
    // "{accent}" finds the "$root" token of the group "accent". Both "x" members are listed, but
    // "{x}" resolves to the later one, blue.
    QTest::newRow("a group stands for its own token, and a name's last member counts")
        << QByteArray(R"j({"$type": "color", "accent": {"$root": {"$value": "#010203"}},
               "x": {"$value": "#ffffff"}, "x": {"$value": "#0000ff"},
               "r": {"$value": "{accent}"}, "s": {"$value": "{x}"}})j")
        << palette({{"accent", Rgb {1, 2, 3}}, {"x", Rgb {255, 255, 255}}, {"x", blue},
               {"r", Rgb {1, 2, 3}}, {"s", blue}});
    // An untyped reference to a dimension and a dimension token referring to nothing both give
    // nothing, with no remark.
    QTest::newRow("references of other types are no colors, and no remark")
        << QByteArray(R"j({"space": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}},
               "gap": {"$value": "{space}"}, "gap2": {"$type": "dimension",
               "$value": "{nowhere}"}, "c": {"$type": "color", "$value": "#00f"}})j")
        << palette({{"c", blue}});
    // "{b.c}" fails because "b" is a token, not a group; "{}" names nothing; and "$value" is no
    // token's name.
    QTest::newRow("a reference to nothing is left out with a remark, the rest kept")
        << QByteArray(R"j({"$type": "color", "a": {"$value": "{b.c}"}, "b": {"$value": "#00f"},
               "d": {"$value": "{}"}, "e": {"$value": "{b.$value}"}})j")
        << palette({{"b", blue}},
               {QStringLiteral("\u201ca\u201d is left out: the file holds no token "
                               "\u201c{b.c}\u201d."),
                   QStringLiteral("\u201cd\u201d is left out: the file holds no token "
                                  "\u201c{}\u201d."),
                   QStringLiteral("\u201ce\u201d is left out: the file holds no token "
                                  "\u201c{b.$value}\u201d.")});
    // Each member of a cycle, including a token referring to itself, is remarked with its own
    // reference.
    QTest::newRow("references in a cycle are left out with a remark each")
        << QByteArray(R"j({"$type": "color", "a": {"$value": "{b}"}, "b": {"$value": "{a}"},
               "self": {"$value": "{self}"}, "c": {"$value": "#00f"}})j")
        << palette({{"c", blue}},
               {QStringLiteral("\u201ca\u201d is left out: its reference \u201c{b}\u201d leads "
                               "back to itself."),
                   QStringLiteral("\u201cb\u201d is left out: its reference \u201c{a}\u201d "
                                  "leads back to itself."),
                   QStringLiteral("\u201cself\u201d is left out: its reference \u201c{self}\u201d "
                                  "leads back to itself.")});
    // Unlike the untyped "gap" above, a token typed color that leads to a non-color draws a
    // remark.
    QTest::newRow("a color token that refers to a dimension is left out with a remark")
        << QByteArray(R"j({"space": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}},
               "c": {"$type": "color", "$value": "{space}"}})j")
        << palette({},
               {QStringLiteral("\u201cc\u201d is left out: its reference "
                               "\u201c{space}\u201d leads to a value that is not a "
                               "color.")});
}

void tst_Tokens::referencesAreFollowed()
{
    QFETCH(QByteArray, json);
    QFETCH(Palette, expected);
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    QCOMPARE(result.palette().remarks, expected.remarks);
    QCOMPARE(result.palette().colors, expected.colors);
}

void tst_Tokens::referenceChainsEndAtTheirDepthLimit_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("plain names") << QString();
    // The remark names the token and the reference: neither may take the figure's place.
    QTest::newRow("names that hold %1 and %3") << QStringLiteral("%1%3-");
}

void tst_Tokens::referenceChainsEndAtTheirDepthLimit()
{
    QFETCH(QString, prefix);
    // t0 refers to t1, and so on; the last refers to a color. From t0 the chain is 33
    // references long, one more than is followed; from t1 it is 32.
    const QByteArray p = prefix.toUtf8();
    QByteArray json = "{\"$type\": \"color\"";
    // The loop writes t0 to t32, each referring to the next; t33, written after, holds the color.
    for (int i = 0; i <= 32; ++i)
        json += ", \"" + p + "t" + QByteArray::number(i) + "\": {\"$value\": \"{" + p + "t"
            + QByteArray::number(i + 1) + "}\"}";
    json += ", \"" + p + "t33\": {\"$value\": \"#0000ff\"}}";
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QList<NamedColor> &colors = result.palette().colors;
    // The 33 tokens t1 to t33 give colors; only t0 is left out, so t1 comes first.
    QCOMPARE(colors.size(), 33);
    QCOMPARE(colors.front().name, prefix + QStringLiteral("t1"));
    QCOMPARE(colors.front().color, (Rgb {0, 0, 255}));
    QCOMPARE(result.palette().remarks,
        QStringList {QStringLiteral("\u201c") + prefix
            + QStringLiteral("t0\u201d is left out: its reference \u201c{") + prefix
            + QStringLiteral("t1}\u201d leads through more than 32 references.")});
}

void tst_Tokens::manyReferencesIntoOneLargeGroupAreAllFollowed()
{
    // 100 000 tokens of one group, each referring to its first member: looking each one up
    // from the end of the group would take ten billion comparisons.
    constexpr int Count = 100000;
    QByteArray json = "{\"$type\": \"color\", \"g\": {\"first\": {\"$value\": \"#102030\"}";
    for (int i = 0; i < Count; ++i)
        json += ",\"" + QByteArray::number(i) + "\": {\"$value\": \"{g.first}\"}";
    json += "}}";
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QList<NamedColor> &colors = result.palette().colors;
    // The expected count is the 100 000 referring tokens plus "first".
    QCOMPARE(colors.size(), Count + 1);
    QVERIFY(std::all_of(colors.begin(), colors.end(), [](const NamedColor &c) {
        return c.color == Rgb {0x10, 0x20, 0x30};
    }));
    // The last color is named by its path, "g.99999", which shows that the file's order is kept.
    QCOMPARE(colors.back().name, QStringLiteral("g.99999"));
    // Every reference is resolved, so no remark is made.
    QVERIFY(result.palette().remarks.isEmpty());
}

void tst_Tokens::remarksAreHeldToAHundred()
{
    QByteArray json = "{\"$type\": \"color\"";
    // 150 tokens all refer to the missing "{none}", giving 150 remarks to be cut down.
    for (int i = 0; i < 150; ++i)
        json += ", \"t" + QByteArray::number(i) + "\": {\"$value\": \"{none}\"}";
    json += "}";
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QStringList &remarks = result.palette().remarks;
    // The first 100 remarks are kept in file order, and a 101st counts the rest: 150 − 100 = 50.
    QCOMPARE(remarks.size(), 101);
    // remarks[99], the hundredth, is the one for t99.
    QCOMPARE(remarks[99],
        QStringLiteral("\u201ct99\u201d is left out: the file holds no token \u201c{none}\u201d."));
    QCOMPARE(remarks.back(), QStringLiteral("And 50 more."));
}

void tst_Tokens::readerRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("line");
    QTest::newRow("empty") << QByteArray() << 1ll;
    QTest::newRow("top level is an array") << QByteArray("\n\n[1, 2]") << 3ll;
    // A missing comma is placed on the line of the member that follows it.
    QTest::newRow("missing comma") << QByteArray("{\n\"a\": 1\n\"b\": 2\n}") << 3ll;
    QTest::newRow("missing colon") << QByteArray("{\n\"a\" 1}") << 2ll;
    // JSON5 takes a name without quotes, but not one that begins with a digit.
    QTest::newRow("name without quotes beginning with a digit") << QByteArray("{\n  1a: 1}") << 2ll;
    QTest::newRow("name of punctuation") << QByteArray("{\n  -a: 1}") << 2ll;
    // JSON5 takes one comma after the last member, but not a comma alone.
    QTest::newRow("a comma alone") << QByteArray("{\"a\": 1,\n,}") << 2ll;
    QTest::newRow("a comma alone in an array") << QByteArray("{\"a\": [\n,]}") << 2ll;
    // An unclosed comment or string is placed on the line where it opens.
    QTest::newRow("a block comment never closed")
        << QByteArray("{\"a\": 1 /* to\n\nthe end") << 1ll;
    QTest::newRow("a single quote never closed") << QByteArray("{'a\n': 1}") << 1ll;
    // "\1" is an escape that neither JSON nor JSON5 takes.
    QTest::newRow("an escaped digit") << QByteArray("{\"a\":\n\"\\1\"}") << 2ll;
    QTest::newRow("a number of two points") << QByteArray("{\"a\":\n1.2.3}") << 2ll;
    QTest::newRow("a point alone") << QByteArray("{\"a\": .}") << 1ll;
    QTest::newRow("hex without digits") << QByteArray("{\"a\": 0x}") << 1ll;
    // JSON5 allows a sign before "Infinity", but "Inf" is no word it knows.
    QTest::newRow("a word after a sign") << QByteArray("{\"a\": +Inf}") << 1ll;
    QTest::newRow("a sign at the end") << QByteArray("{\"a\":\n-") << 2ll;
    // JSON5 parses "Infinity", but a color component must be finite; the error stands on the line
    // of the components.
    QTest::newRow("a component of Infinity")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"xyz-d65\",\n"
                      "\"components\": [Infinity, 0, 0]}}}")
        << 2ll;
    QTest::newRow("unclosed object") << QByteArray("{\"a\": {\n") << 2ll;
    QTest::newRow("unterminated string") << QByteArray("{\n\"a\": \"abc") << 2ll;
    // A raw line end inside a string is refused, and the error is placed where the string began.
    QTest::newRow("line end inside a string") << QByteArray("{\"a\": \"ab\ncd\"}") << 1ll;
    QTest::newRow("bad escape") << QByteArray("{\"a\":\n\"\\x4g\"}") << 2ll;
    QTest::newRow("short unicode escape") << QByteArray("{\"a\": \"\\u12\"}") << 1ll;
    QTest::newRow("not UTF-8") << QByteArray("{\n\n\"caf\xE9\": 1}") << 3ll;
    // 1e999 is beyond the range of a double.
    QTest::newRow("number out of range") << QByteArray("{\"a\": 1e999}") << 1ll;
    QTest::newRow("number with a leading zero") << QByteArray("{\"a\": 012}") << 1ll;
    QTest::newRow("number without digits") << QByteArray("{\"a\": -}") << 1ll;
    QTest::newRow("a word") << QByteArray("{\"a\": nul}") << 1ll;
    QTest::newRow("text after the end") << QByteArray("{}\n{}") << 2ll;
    QTest::newRow("component above 1")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\",\n"
                      "\"components\": [0.5,\n1.5, 0]}}}")
        << 3ll;
    QTest::newRow("negative component")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\", "
                      "\"components\": [-0.1, 0, 0]}}}")
        << 1ll;
    QTest::newRow("two components") << QByteArray(
        "{\"c\": {\"$type\": \"color\",\n\"$value\": {\"colorSpace\": \"srgb\",\n"
        "\"components\": [1, 0]}}}") << 3ll;
    QTest::newRow("component that is a text") << QByteArray(
        "{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\", "
        "\"components\": [1, \"0\", 0]}}}") << 1ll;
    // In a file typed color, a broken hex refuses the whole file, and so does "rgb(1 2)" below;
    // the same texts in plain JSON or SCSS only draw a remark.
    QTest::newRow("hex that is not hex")
        << QByteArray("{\"$type\": \"color\",\n\"c\": {\"$value\": \"#12345g\"}}") << 2ll;
    QTest::newRow("hex member of the wrong length")
        << QByteArray("{\"$type\": \"color\", \"c\": {\"$value\": {\"colorSpace\": \"srgb\",\n"
                      "\"components\": [1, 0, 0], \"hex\": \"#12345\"}}}")
        << 2ll;
    QTest::newRow("color value that is a number")
        << QByteArray("{\"c\": {\"$type\": \"color\",\n\n\"$value\": 12}}") << 3ll;
    QTest::newRow("a CSS function with two components")
        << QByteArray("{\"$type\": \"color\",\n\"c\": {\"$value\": \"rgb(1 2)\"}}") << 2ll;
    // Ranges differ by space: Oklch lightness goes up to 1, HSL saturation up to 100, and Display
    // P3 components up to 1.
    QTest::newRow("oklch lightness above 1") << QByteArray(
        "{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"oklch\",\n"
        "\"components\": [2, 0.1, 30]}}}") << 2ll;
    QTest::newRow("hsl saturation above 100") << QByteArray(
        "{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"hsl\",\n"
        "\"components\": [30,\n150, 50]}}}") << 3ll;
    QTest::newRow("display-p3 component above 1")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": "
                      "\"display-p3\", \"components\": [1.01, 0, 0]}}}")
        << 1ll;
    QTest::newRow("alpha above 1")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\", "
                      "\"components\": [1, 0, 0],\n\"alpha\": 2}}}")
        << 2ll;
    // A component may refer only to a number.
    QTest::newRow("a component that refers to a text")
        << QByteArray("{\"t\": {\"$value\": \"x\"}, \"c\": {\"$type\": \"color\", \"$value\": "
                      "{\"colorSpace\": \"srgb\",\n\"components\": [\"{t}\", 0, 0]}}}")
        << 2ll;
    QTest::newRow("color object with neither components nor hex")
        << QByteArray("{\"c\": {\"$type\": \"color\", \"$value\": {\"alpha\": 1}}}") << 1ll;
}

void tst_Tokens::readerRefusesBrokenFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, line);
    const ReadResult result = readTokens(json);
    // Each broken file is refused as a whole, with the error placed on a line and given a reason.
    QVERIFY(!result.ok());
    QCOMPARE(result.error().unit, ReadError::Unit::Line);
    QCOMPARE(result.error().position, line);
    QVERIFY(!result.error().reason.isEmpty());
}

void tst_Tokens::aSignAtTheEndIsReadNoFurther_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a plus alone") << QByteArray("+");
    QTest::newRow("a minus after a name") << QByteArray("{a: -");
}

void tst_Tokens::aSignAtTheEndIsReadNoFurther()
{
    // Found by fuzzing: the message quoted the byte after the input. Here that byte is "Z".
    QFETCH(QByteArray, bytes);
    // The view passed to readTokens ends before the "Z", so the reader sees input that ends right
    // after the sign; a "Z" in the reason would show that it read past the end.
    const QByteArray buffer = bytes + 'Z';
    const ReadResult result = readTokens(QByteArrayView(buffer).chopped(1));
    QVERIFY(!result.ok());
    QCOMPARE(result.error().reason, QStringLiteral("the text ends where a value should be"));
}

void tst_Tokens::deepNestingIsRefusedNotFollowed_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    // objects(2) is {"g":{}}, two objects deep; objects(128) is 128 objects deep.
    const auto objects = [](int depth) {
        return QByteArray("{\"g\":").repeated(depth - 1) + "{}"
            + QByteArray("}").repeated(depth - 1);
    };
    // 128 levels is the deepest accepted, and 129 is refused.
    QTest::newRow("128 objects deep") << objects(128) << true;
    QTest::newRow("129 objects deep") << objects(129) << false;
    // Neither the million arrays nor the million unclosed objects may be followed down; each must
    // be refused at the limit.
    QTest::newRow("a million arrays deep")
        << QByteArray("{\"a\":") + QByteArray(1000000, '[') << false;
    QTest::newRow("a million objects deep, never closed")
        << QByteArray("{\"a\":").repeated(1000000) << false;
}

void tst_Tokens::deepNestingIsRefusedNotFollowed()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    const ReadResult result = readTokens(json);
    QCOMPARE(result.ok(), accepted);
    // The refusal names the limit, 128.
    if (!accepted)
        QVERIFY2(result.error().reason.contains(QStringLiteral("128")),
            qPrintable(result.error().reason));
}

void tst_Tokens::longPathsAreCutSoNamesCannotGrowWithTheSquare()
{
    // Uncut, 2 000 tokens under a group name of 64 Ki characters would take 256 MB of names;
    // the file is 90 kB.
    QByteArray json = "{\"$type\": \"color\", \"" + QByteArray(1 << 16, 'g') + "\": {";
    // The 2000 tokens under the long group are named by their index in base 36, and "short"
    // follows at the top level.
    for (int i = 0; i < 2000; ++i)
        json += (i ? ",\"" : "\"") + QByteArray::number(i, 36) + "\":{\"$value\":\"#123\"}";
    json += "}, \"short\": {\"$value\": \"#456\"}}";
    const ReadResult result = readTokens(json);
    QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
    const QList<NamedColor> &colors = result.palette().colors;
    // The expected count is the 2000 tokens plus "short".
    QCOMPARE(colors.size(), 2001);
    // The first token's name is cut to 255 "g"s and an ellipsis, its own ".0" lost with the rest
    // of the group name.
    QCOMPARE(colors[0].name, QString(255, u'g') + u'\u2026');
    // "#123" doubles each digit to 11 22 33.
    QCOMPARE(colors[0].color, (Rgb {0x11, 0x22, 0x33}));
    // A short name is left whole.
    QCOMPARE(colors.back().name, QStringLiteral("short"));
}

void tst_Tokens::inputsOver16MiBAreRefusedUnread()
{
    QByteArray bytes = "{\"$type\": \"color\", \"c\": {\"$value\": \"#010203\"}}";
    // The token text, padded with spaces to exactly MaxInputSize bytes, is read, and its one color
    // is found.
    bytes.append(MaxInputSize - bytes.size(), ' ');
    const ReadResult atLimit = readTokens(bytes);
    QVERIFY2(atLimit.ok(), qPrintable(fixture::failure(atLimit)));
    QCOMPARE(atLimit.palette().colors.size(), 1);
    // One byte more and the file is refused as a whole.
    bytes.append(' ');
    const ReadResult over = readTokens(bytes);
    QVERIFY(!over.ok());
    QCOMPARE(over.error().unit, ReadError::Unit::File);
}

QTEST_APPLESS_MAIN(tst_Tokens)
#include "tst_tokens.moc"
