// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/scales.h"
#include "formats/tokens.h"

#include "fixture.h"

#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

// Registers Format so that it can be a QTest data column and be fetched.
Q_DECLARE_METATYPE(tintara::formats::Format)

namespace {

// The scheme whose title holds what every format must escape: a comment end, braces, a quote,
// a tab and letters of several scripts.
ScaleDocument awkwardScales(Rgb background)
{
    // The library's third scheme, as scheme number 3, scaled against the given background.
    return scaleDocument(fixture::library()[2], 3, {background});
}

} // namespace

// The scales of a scheme in every format that names its colors, and back through Tintara's own
// readers.
class tst_Scales : public QObject
{
    Q_OBJECT
private slots:
    void readersGiveBackEveryStep_data();
    void readersGiveBackEveryStep();
    void formatsWithoutNamesTakeNoScales();
    void tailwindConfigMatchesTheGoldenFile();
    void schemeWithScalesReadsBackAsBoth_data();
    void schemeWithScalesReadsBackAsBoth();
    void aSchemeNamedLikeAScaleKeepsItsOwnGroup();
    void tailwindConfigWithScalesMatchesTheGoldenFile();
    void scalesFiltersNameTheirFormats();
};

void tst_Scales::readersGiveBackEveryStep_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("named");
    // %1 the scale's name ("Top"), %2 the same in lower case, %3 the step.
    QTest::newRow("CSS") << Format::Css << "%2-%3" << false;
    QTest::newRow("Tailwind 4 theme") << Format::TailwindCss << "color-%2-%3" << false;
    QTest::newRow("SCSS") << Format::Scss << "%2-%3" << false;
    QTest::newRow("design tokens") << Format::Tokens << "%2.%3" << true;
    QTest::newRow("design tokens, hex") << Format::TokensHex << "%2.%3" << true;
    QTest::newRow("GIMP palette") << Format::Gpl << "%1 %3" << true;
    QTest::newRow("ASE") << Format::Ase << "%1 %3" << false;
    QTest::newRow("hex list") << Format::Hex << "%1 %3" << false;
}

void tst_Scales::readersGiveBackEveryStep()
{
    QFETCH(Format, format);
    QFETCH(QString, pattern);
    QFETCH(bool, named);
    QVERIFY(takesScales(format));
    // A light and a dark background, so that scales made for each round-trip.
    for (const Rgb background : {Rgb {255, 255, 255}, Rgb {18, 18, 18}}) {
        const ScaleDocument document = awkwardScales(background);
        const std::optional<QByteArray> bytes = writeScales(format, document);
        QVERIFY(bytes);
        const ReadResult result = read(format, *bytes);
        QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
        QList<NamedColor> expected;
        // Four scales, each with all of its steps. For example, the token pattern "%2.%3" gives
        // "top.50" for scale "Top", step 50.
        for (int s = 0; s < 4; ++s) {
            for (const color::ScaleStep &step : document.scales[s].steps)
                expected.append({QString(pattern)
                                     .replace(QStringLiteral("%1"), scaleName(s))
                                     .replace(QStringLiteral("%2"), scaleName(s).toLower())
                                     .replace(QStringLiteral("%3"), QString::number(step.name)),
                    step.rgb});
        }
        QCOMPARE(result.palette().colors, expected);
        // The steps come back exactly, so nothing is remarked.
        QCOMPARE(result.palette().remarks, QStringList());
        // Token files keep the title as their description writes it (tokens.h, tokenText).
        if (named && (format == Format::Tokens || format == Format::TokensHex))
            QCOMPARE(plainText(result.palette().name.value_or(QString())), scalesTitle(document));
        else if (named)
            QCOMPARE(result.palette().name.value_or(QString()), scalesTitle(document));
    }
}

void tst_Scales::formatsWithoutNamesTakeNoScales()
{
    const ScaleDocument document = awkwardScales(Rgb {255, 255, 255});
    for (const Format format : Formats) {
        // These five formats carry no color names, and writeScales gives nullopt for each of them.
        const bool takes = format != Format::Soc && format != Format::Aco && format != Format::Kpl
            && format != Format::Svg && format != Format::Card;
        QCOMPARE(takesScales(format), takes);
        QCOMPARE(writeScales(format, document).has_value(), takes);
    }
}

void tst_Scales::tailwindConfigMatchesTheGoldenFile()
{
    // Tintara does not read it; node loads the golden file and finds theme.extend.colors.top[50].
    QCOMPARE(writeScales(Format::TailwindJs, awkwardScales(Rgb {255, 255, 255})),
        fixture::golden(QStringLiteral("awkward.scales.tailwind.config.js")));
}

void tst_Scales::schemeWithScalesReadsBackAsBoth_data()
{
    QTest::addColumn<Format>("format");
    for (const Format format : Formats) {
        // One row for each format that both takes scales and can be read, titled with the format's
        // name.
        if (takesScales(format) && canRead(format))
            QTest::newRow(qPrintable(formatTitle(format))) << format;
    }
}

void tst_Scales::schemeWithScalesReadsBackAsBoth()
{
    QFETCH(Format, format);
    const Document document = schemeDocument(fixture::library()[2], 3);
    for (const Rgb background : {Rgb {255, 255, 255}, Rgb {18, 18, 18}}) {
        const ScaleDocument scales = awkwardScales(background);
        const std::optional<QByteArray> bytes = writeWithScales(format, document, scales);
        QVERIFY(bytes);
        const ReadResult result = read(format, *bytes);
        QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
        // The scheme as its own export gives it back, then every step as the scales' export does.
        QList<NamedColor> expected = read(format, write(format, document)).palette().colors;
        QCOMPARE(expected.size(), 3);
        expected += read(format, *writeScales(format, scales)).palette().colors;
        QCOMPARE(result.palette().colors, expected);
        QCOMPARE(result.palette().remarks, QStringList());
    }
}

void tst_Scales::aSchemeNamedLikeAScaleKeepsItsOwnGroup()
{
    Scheme scheme = fixture::library()[2];
    // The name "Top" clashes with the first scale's name.
    scheme.name = QStringLiteral("Top");
    const Document document = schemeDocument(scheme, 3);
    const ScaleDocument scales = scaleDocument(scheme, 3);
    for (const Format format : {Format::Tokens, Format::TokensHex}) {
        const ReadResult result = read(format, *writeWithScales(format, document, scales));
        QVERIFY2(result.ok(), qPrintable(fixture::failure(result)));
        const QList<NamedColor> &colors = result.palette().colors;
        // Three scheme colors, then every step of the four scales.
        QCOMPARE(colors.size(), 3 + 4 * color::ScaleSize);
        // The scheme's group takes a "-scheme" suffix, so its first color is "top-scheme.top"
        // instead of merging into the scale's group.
        QCOMPARE(colors[0].name, QStringLiteral("top-scheme.top"));
        QCOMPARE(colors[0].color, scheme.colors[0]);
        // The first scale step follows the three scheme colors.
        QCOMPARE(colors[3].name, QStringLiteral("top.50"));
    }
    const QByteArray config = *writeWithScales(Format::TailwindJs, document, scales);
    QVERIFY(config.contains("'top-scheme': {"));
    // Exactly one "top" key at the scale's depth shows the two groups stayed apart.
    QCOMPARE(config.count("        top: {"), 1);
}

void tst_Scales::tailwindConfigWithScalesMatchesTheGoldenFile()
{
    // Tintara does not read it; node loads the golden file and finds both the scheme's colors
    // and theme.extend.colors.top[50].
    QCOMPARE(writeWithScales(Format::TailwindJs, schemeDocument(fixture::library()[2], 3),
                 awkwardScales(Rgb {255, 255, 255})),
        fixture::golden(QStringLiteral("awkward.withscales.tailwind.config.js")));
}

void tst_Scales::scalesFiltersNameTheirFormats()
{
    const QStringList filters = scalesFilters();
    // 9 is the 14 formats less the five that take no scales.
    QCOMPARE(filters.size(), 9);
    QCOMPARE(filters.first(), QStringLiteral("GIMP palette with color scales (*.gpl)"));
    for (const Format format : Formats) {
        // Each scales filter maps back to its format; formats without scales map to nullopt.
        QCOMPARE(formatForScalesFilter(scalesFilter(format)),
            takesScales(format) ? std::optional<Format>(format) : std::nullopt);
        // A format's own filter is no scales filter.
        QCOMPARE(formatForScalesFilter(fileDialogFilter(format)), std::nullopt);
    }
}

// Unlike the other two test programs, this one creates a QCoreApplication before running.
QTEST_GUILESS_MAIN(tst_Scales)
#include "tst_scales.moc"
