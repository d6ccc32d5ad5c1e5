// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suggest/suggestioncard.h"

#include "app/translations.h"
#include "scheme/check.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <memory>

using namespace tintara;
using color::Rgb;

namespace {

Rgb hex(const char *text)
{
    return *Rgb::fromHex(QString::fromLatin1(text));
}

// Pixels that are not the white background, outside the strip: the card's text. Its core is
// the pixels darker than mid gray, without the fringe that smoothing adds at any size.
bool inked(const QImage &image, int x, int y, int below = 200)
{
    return qGray(image.pixel(x, y)) < below;
}

// The box of a text's ink in device pixels, looked for inside its box grown by margin pixels.
QRect inkIn(const QImage &image, const QRect &box, int margin, int below = 200)
{
    const QRect area = box.adjusted(-margin, -margin, margin, margin) & image.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inked(image, x, y, below))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect scaled(const QRect &box, qreal ratio)
{
    return QRectF(box.x() * ratio, box.y() * ratio, box.width() * ratio, box.height() * ratio)
        .toAlignedRect();
}

} // namespace

// A suggestion card holds its names, hexes and figures whole, at the usual density and at twice
// it, in each language, and its text grows with the pixel ratio as its strip does.
class tst_SuggestionCard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();
    void theTextGrowsWithThePixelRatio();
    void theFiguresAreTheChecks_data();
    void theFiguresAreTheChecks();

private:
    void speak(const QString &language);
    std::unique_ptr<Translations> m_translations;
};

void tst_SuggestionCard::speak(const QString &language)
{
    QLocale::setDefault(QLocale(language));
    m_translations = std::make_unique<Translations>();
}

void tst_SuggestionCard::cleanup()
{
    m_translations.reset();
    QLocale::setDefault(QLocale::system());
}

void tst_SuggestionCard::everyTextFitsItsPlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("ratio");
    for (const char *language : {"en", "de", "fr"}) {
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %gx", language, ratio) << QString::fromLatin1(language) << ratio;
    }
}

void tst_SuggestionCard::everyTextFitsItsPlace()
{
    QFETCH(QString, language);
    QFETCH(qreal, ratio);
    speak(language);
    if (language != u"en")
        QCOMPARE(m_translations->language(), language);
    // The widest hex digits, and a scheme that is not distinct for color-blind eyes, whose
    // verdict is the longer one.
    const SuggestionCard::Colors colors {hex("DDDDDD"), hex("C8553D"), hex("5E8C31")};
    const SuggestionCard card(colors, QApplication::font());
    QVERIFY(!card.distinctForColorBlindEyes());
    const QSize size = card.naturalSize();
    const std::vector<SuggestionCard::Text> texts = card.layout(size);
    QCOMPARE(texts.size(), size_t(3 * 2 + 3 * 3 + 1));
    const QRect whole(QPoint(0, 0), size);
    for (size_t i = 0; i < texts.size(); ++i) {
        const SuggestionCard::Text &text = texts[i];
        const QFont font = text.bold ? card.boldFont() : card.font();
        const int advance = QFontMetrics(font).horizontalAdvance(text.text);
        QVERIFY2(advance <= text.box.width(),
            qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                           .arg(text.text)
                           .arg(advance)
                           .arg(text.box.width())));
        QVERIFY2(whole.contains(text.box), qPrintable(text.text));
        QVERIFY2(!text.box.intersects(card.stripBox(size)), qPrintable(text.text));
        for (size_t j = i + 1; j < texts.size(); ++j)
            QVERIFY2(
                !text.box.intersects(texts[j].box), qPrintable(text.text + " " + texts[j].text));
    }

    const QImage image = card.draw(size, ratio, Qt::white, Qt::black);
    QCOMPARE(image.size(), size * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    // Every inked pixel below the strip belongs to a text's box: none runs into another's.
    const QRect strip = scaled(card.stripBox(size), ratio);
    for (int y = strip.bottom() + 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(image, x, y))
                continue;
            const bool placed = std::any_of(texts.begin(), texts.end(), [&](const auto &text) {
                return scaled(text.box, ratio).adjusted(-1, -1, 1, 1).contains(x, y);
            });
            QVERIFY2(placed, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
    // Each text drawn whole: its ink as wide as the text, not cut short to "…".
    for (const SuggestionCard::Text &text : texts) {
        const QFont font = text.bold ? card.boldFont() : card.font();
        const QRect ink = inkIn(image, scaled(text.box, ratio), 1);
        const qreal advance = QFontMetrics(font).horizontalAdvance(text.text) * ratio;
        QVERIFY2(ink.width() >= 0.8 * advance,
            qPrintable(QStringLiteral("\"%1\": ink %2 wide, text %3")
                           .arg(text.text)
                           .arg(ink.width())
                           .arg(advance)));
    }
}

void tst_SuggestionCard::theTextGrowsWithThePixelRatio()
{
    const SuggestionCard card({hex("3366CC"), hex("F4F1EA"), hex("1F2F4F")}, QApplication::font());
    const QSize size = card.naturalSize();
    const std::vector<SuggestionCard::Text> texts = card.layout(size);
    const QImage once = card.draw(size, 1, Qt::white, Qt::black);
    const QImage twice = card.draw(size, 2, Qt::white, Qt::black);
    for (const SuggestionCard::Text &text : texts) {
        const QRect small = inkIn(once, scaled(text.box, 1), 0, 128);
        const QRect large = inkIn(twice, scaled(text.box, 2), 0, 128);
        QVERIFY2(!small.isEmpty(), qPrintable(text.text));
        // Twice as wide and as tall, give or take hinting, which weighs more at the smaller
        // size: a text that kept its pixel size would grow by the rounding alone.
        const auto grew = [](int from, int to) { return to >= 1.6 * from && to <= 2.4 * from; };
        QVERIFY2(grew(small.width(), large.width()) && grew(small.height(), large.height()),
            qPrintable(QStringLiteral("\"%1\": %2x%3 at 1x, %4x%5 at 2x")
                           .arg(text.text)
                           .arg(small.width())
                           .arg(small.height())
                           .arg(large.width())
                           .arg(large.height())));
    }
}

void tst_SuggestionCard::theFiguresAreTheChecks_data()
{
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<Rgb>("left");
    QTest::addColumn<Rgb>("right");
    QTest::addColumn<bool>("distinct");
    QTest::newRow("navy, sand, white") << hex("1F2F4F") << hex("D9D0C1") << hex("FFFFFF") << true;
    // Far apart to normal vision, confused under deuteranopia.
    QTest::newRow("rust and olive") << hex("D9D0C1") << hex("C8553D") << hex("5E8C31") << false;
    // ΔE00 6.65 to normal vision already.
    QTest::newRow("two near-whites") << hex("ECECEC") << hex("F9EAEA") << hex("1F2F4F") << false;
}

void tst_SuggestionCard::theFiguresAreTheChecks()
{
    QFETCH(Rgb, top);
    QFETCH(Rgb, left);
    QFETCH(Rgb, right);
    QFETCH(bool, distinct);
    const SuggestionCard card({top, left, right}, QApplication::font());
    QCOMPARE(card.distinctForColorBlindEyes(), distinct);
    Scheme scheme;
    scheme.colors = {top, left, right};
    const SchemeCheck check = checkScheme(scheme);
    QStringList shown;
    for (const SuggestionCard::Text &text : card.layout(card.naturalSize()))
        shown << text.text;
    for (const PairFigures &pair : check.pairs)
        QVERIFY2(shown.contains(contrastText(pair.contrast)), qPrintable(shown.join(" | ")));
    for (const Rgb &c : scheme.colors)
        QVERIFY(shown.contains(QLatin1Char('#') + c.hex()));
    QVERIFY(shown.contains(distinct ? QStringLiteral("Color-blind eyes: distinct")
                                    : QStringLiteral("Color-blind eyes: not distinct")));
    QVERIFY2(card.description().contains(contrastText(check.pairs[2].contrast)),
        qPrintable(card.description()));
}

QTEST_MAIN(tst_SuggestionCard)
#include "tst_suggestioncard.moc"
