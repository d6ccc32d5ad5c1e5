// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QLineEdit>
#include <QTest>

using tintara::ColorPanel;
using tintara::Window1;

namespace {

QString describe(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

} // namespace

// Run with QT_SCALE_FACTOR=2: every device-independent pixel is two by two device pixels. The
// window keeps its layout in device-independent pixels, and the hand-drawn panels and swatches
// draw their one-pixel borders as whole device pixels, never smeared across a half.
class tst_HighDpi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void runsAtScaleTwo();
    void windowKeepsItsSize();
    void panelBordersAreSharp_data();
    void panelBordersAreSharp();
    void swatchEdgesAreSharp();

private:
    QImage grabContent() const;

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *m_window = nullptr;
};

void tst_HighDpi::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_window = m_env->openMainWindow();
    // Colors the borders must stand out from.
    controls(m_window).EditField[0]->setText(QStringLiteral("255"));
    controls(m_window).EditField[4]->setText(QStringLiteral("200"));
    controls(m_window).EditField[8]->setText(QStringLiteral("255"));
}

void tst_HighDpi::cleanup()
{
    m_env.reset();
}

QImage tst_HighDpi::grabContent() const
{
    return m_window->centralWidget()->grab().toImage();
}

void tst_HighDpi::runsAtScaleTwo()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    QCOMPARE(m_window->devicePixelRatio(), 2.0);
}

void tst_HighDpi::windowKeepsItsSize()
{
    QCOMPARE(m_window->centralWidget()->size(), QSize(780, 582));
    const QImage image = grabContent();
    QCOMPARE(image.size(), QSize(1560, 1164));
    QCOMPARE(image.devicePixelRatio(), 2.0);
}

void tst_HighDpi::panelBordersAreSharp_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("Rtop") << 0;
    QTest::newRow("Rleft") << 1;
    QTest::newRow("Rright") << 2;
}

// The border is the panel's outermost two device pixels all round, pure black; everything inside
// is the fill, unmixed.
void tst_HighDpi::panelBordersAreSharp()
{
    QFETCH(int, panel);
    ColorPanel *control = controls(m_window).panels[panel];
    const QImage image = control->grab().toImage();
    QCOMPARE(image.size(), control->size() * 2);
    const QColor fill = control->fill();
    QVERIFY(fill != Qt::black);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const QColor expected = border ? QColor(Qt::black) : fill;
            const QColor actual = image.pixelColor(x, y);
            if (actual != expected) {
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(actual), describe(expected))));
            }
        }
    }
}

// A swatch's corners are rounded and smoothed, but its straight edges are two black device
// pixels with the fill right inside them.
void tst_HighDpi::swatchEdgesAreSharp()
{
    ColorPanel *swatch = controls(m_window).RoundRectangle[0];
    swatch->setFill(QColor(0x30, 0x90, 0xE0));
    const QImage image = swatch->grab().toImage();
    QCOMPARE(image.size(), swatch->size() * 2);
    const int w = image.width();
    const int h = image.height();
    const int midX = w / 2;
    const int midY = h / 2;
    const struct
    {
        QPoint outer, inner, fill;
    } edges[] = {
        {{midX, 0}, {midX, 1}, {midX, 2}},
        {{midX, h - 1}, {midX, h - 2}, {midX, h - 3}},
        {{0, midY}, {1, midY}, {2, midY}},
        {{w - 1, midY}, {w - 2, midY}, {w - 3, midY}},
    };
    for (const auto &edge : edges) {
        QCOMPARE(describe(image.pixelColor(edge.outer)), describe(Qt::black));
        QCOMPARE(describe(image.pixelColor(edge.inner)), describe(Qt::black));
        QCOMPARE(describe(image.pixelColor(edge.fill)), describe(swatch->fill()));
    }
}

QTEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"
