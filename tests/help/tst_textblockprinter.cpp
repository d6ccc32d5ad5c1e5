// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/textblockprinter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using tintara::TextBlockPrinter;

namespace {

// Each block's top-left corner is at (Left, Top), and the block may use Width by Height pixels.
// Every page is 100 pixels larger in both directions, so ink that spills past the block still
// lands on the image and gets caught.
constexpr int Left = 20;
constexpr int Top = 10;
constexpr int Width = 200;
constexpr int Height = 120;

QFont courier()
{
    // The same bold 10-pixel Courier goes to the printer and to every page's painter.
    QFont font(QStringLiteral("Courier"));
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

// The rows of the image that hold any ink.
int lowestInkedRow(const QImage &image)
{
    // Scans rows from the bottom up and returns the first one holding a pixel with gray below 128,
    // so the result is the lowest inked row, or -1 on a blank page. Ink reaching y = 131 returns
    // 131, which fails the check against Top + Height = 130.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return y;
        }
    }
    return -1;
}

int rightmostInkedColumn(const QImage &image)
{
    // Scans columns in the same way from the right edge and returns the rightmost inked column, or
    // -1.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

} // namespace

class TestTextBlockPrinter : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
};

void TestTextBlockPrinter::blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("severalBlocks");

    // Sixty short lines and three hundred space-separated words are each expected to need more
    // than one 120-pixel block.
    QStringList numbered;
    for (int n = 1; n <= 60; ++n)
        numbered << QStringLiteral("line %1").arg(n);
    QStringList words;
    for (int n = 1; n <= 300; ++n)
        words << QStringLiteral("word%1").arg(n);

    // An empty text must leave hasMore false from the start, so no block is drawn at all.
    QTest::newRow("empty text") << QString() << false;
    QTest::newRow("one short line") << QStringLiteral("Hello there.") << false;
    QTest::newRow("paragraphs with empty lines between")
        << QStringLiteral("First paragraph.\n\nSecond paragraph.\n\n\nThird.") << false;
    QTest::newRow("indented lines keep their spaces")
        << QStringLiteral("Steps:\n     a. one\n     b. two") << false;
    QTest::newRow("many short lines fill several blocks")
        << numbered.join(QLatin1Char('\n')) << true;
    QTest::newRow("one long paragraph wraps at spaces") << words.join(QLatin1Char(' ')) << true;
    QTest::newRow("a word longer than a line is broken inside")
        << QStringLiteral("short ") + QString(150, QLatin1Char('x')) + QStringLiteral(" end")
        << false;
    QTest::newRow("text ending in a line end") << QStringLiteral("last line\n") << false;
}

// Whatever the text, the blocks hold all of it in order, and no block is drawn outside its
// width and height.
void TestTextBlockPrinter::blocks()
{
    QFETCH(QString, text);
    QFETCH(bool, severalBlocks);

    // The printer gets a one-pixel image as its device; each block is drawn on a separate page
    // image.
    QImage probe(1, 1, QImage::Format_RGB32);
    TextBlockPrinter printer(text, courier(), Width, &probe);
    QString printed;
    int blocks = 0;
    while (printer.hasMore()) {
        // A fresh white page for each block keeps an earlier block's ink from counting against
        // this one.
        QImage page(Left + Width + 100, Top + Height + 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setPen(Qt::black);
        painter.setFont(courier());
        // drawBlock returns the text it drew. Joined in order, these pieces must give back the
        // input exactly, spaces and line ends included.
        const QString block = printer.drawBlock(&painter, QPointF(Left, Top), Height);
        // Painting is ended before the page's pixels are read.
        painter.end();
        printed += block;
        ++blocks;
        QVERIFY2(lowestInkedRow(page) <= Top + Height,
            qPrintable(QStringLiteral("block %1 runs below its height").arg(blocks)));
        QVERIFY2(rightmostInkedColumn(page) <= Left + Width,
            qPrintable(QStringLiteral("block %1 runs past its width").arg(blocks)));
        // Stops the loop if hasMore never turns false.
        QVERIFY2(blocks < 1000, "printing never ends");
    }
    QCOMPARE(printed, text);
    QCOMPARE(blocks > 1, severalBlocks);
    if (text.isEmpty())
        QCOMPARE(blocks, 0);
}

QTEST_MAIN(TestTextBlockPrinter)
#include "tst_textblockprinter.moc"
