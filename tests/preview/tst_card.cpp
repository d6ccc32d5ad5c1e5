// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/card.h"

#include "preview/drawing.h"

#include <QBuffer>
#include <QImageReader>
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

QTEST_MAIN(tst_Card)
#include "tst_card.moc"
