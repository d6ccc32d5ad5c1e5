// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/card.h"

#include "formats/fileformat.h"
#include "formats/palette.h"
#include "library/datafile.h"
#include "preview/drawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tintara;
using namespace tintara::preview;

// The scheme card: a PNG at twice its size whose swatches are exactly the scheme's colors.
class tst_Card : public QObject
{
    Q_OBJECT
private slots:
    void pngDecodesWithTheSchemesColorsInItsSwatches_data();
    void pngDecodesWithTheSchemesColorsInItsSwatches();
    void theCommandLineDrawsTheSameCard();
};

void tst_Card::pngDecodesWithTheSchemesColorsInItsSwatches_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::newRow("demo") << Scheme {QStringLiteral("Demo Scheme"),
        {{{252, 254, 202}, {230, 218, 12}, {153, 78, 6}}},
        {QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QStringLiteral("Accent #2")}};
    // Colors one step apart from the card's own white, black and gray, which a swatch that
    // leaked its outline or the background would show.
    QTest::newRow("near the card's own colors, awkward texts") << Scheme {
        QStringLiteral("\"Quotes\" & <b> ]]> \U0001F3A8 \u0644\u0648\u062D\u0629"),
        {{{254, 255, 255}, {1, 0, 0}, {128, 128, 127}}},
        {QString(300, QChar(0x6771)), QStringLiteral("\u05E2\u05E8\u05DB\u05EA RTL"), QString()}};
}

void tst_Card::pngDecodesWithTheSchemesColorsInItsSwatches()
{
    QFETCH(Scheme, scheme);
    const QByteArray png = cardPng(scheme);
    QVERIFY(png.startsWith("\x89PNG"));
    QCOMPARE(cardPng(scheme), png);
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    const QImage card = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!card.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(card.size(), CardSize * 2);
    for (Role role : Roles) {
        const QRect swatch = cardSwatch(role);
        const color::Rgb rgb = scheme.color(role);
        const QRgb expected = qRgb(rgb.red, rgb.green, rgb.blue);
        for (int y = swatch.top() * 2; y <= swatch.bottom() * 2 + 1; ++y) {
            for (int x = swatch.left() * 2; x <= swatch.right() * 2 + 1; ++x) {
                if (card.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3): #%4")
                                         .arg(roleName(role))
                                         .arg(x)
                                         .arg(y)
                                         .arg(card.pixel(x, y) & 0xffffff, 6, 16, QChar(u'0'))));
            }
        }
    }
}

// The export dialog writes cardPng() of the scheme (the exchange test); the command line draws
// it in its own module, on the offscreen platform, and must give the same bytes.
void tst_Card::theCommandLineDrawsTheSameCard()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // A blank name: the card is titled as the scheme's other exports are, "Scheme 11".
    library::Table table;
    Scheme scheme {QStringLiteral(" "), {{{12, 34, 56}, {200, 180, 160}, {90, 140, 60}}},
        {QStringLiteral("Walls"), QStringLiteral("Trim"), QString()}};
    table[10] = scheme.toRow();
    QCOMPARE(library::writeFile(config.filePath(QString::fromLatin1(library::DataFileName)), table),
        QString());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display, and no runtime folder either, as for a build machine's job: standard error
    // stays empty all the same.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // In English, as the card drawn here is.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTARA_BINARY), {"--export", "card", "--scheme", "11"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);
    const QByteArray png = program.readAllStandardOutput();
    QCOMPARE(png, cardPng(formats::cardScheme(formats::schemeDocument(scheme, 11))));
    // The title is the only difference a blank name makes.
    scheme.name = QStringLiteral("Scheme 11");
    QCOMPARE(png, cardPng(scheme));
}

QTEST_MAIN(tst_Card)
#include "tst_card.moc"
