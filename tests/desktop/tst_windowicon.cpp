// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "mainwindow/window1.h"
#include "support/testenvironment.h"
#include "toolkit/buildsettings.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

using namespace tintara;

// The icon every window shows comes from the drawing of three colors, in every window size
// rendered at build time, and the program names itself by the id its launcher and metainfo carry.
class tst_WindowIcon : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void everySizeIsThere_data();
    void everySizeIsThere();
    void showsThreeColors_data();
    void showsThreeColors();
    void largeSizesAreLeftToTheLauncher();
    void desktopFileNameIsTheAppId();
    void mainWindowShowsIt();
};

void tst_WindowIcon::initTestCase()
{
    QVERIFY(QApplication::windowIcon().isNull());
    setApplicationIdentity();
}

void tst_WindowIcon::everySizeIsThere_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128})
        QTest::addRow("%d pixels", size) << size;
}

void tst_WindowIcon::everySizeIsThere()
{
    QFETCH(int, size);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
        qPrintable(QStringLiteral("sizes: %1").arg(QDebug::toString(icon.availableSizes()))));
    // Drawn at its own size, not scaled from a neighbour: the very pixels rendered from the
    // drawing when building.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const QString rendered
        = QStringLiteral(ICON_DIR "/%1x%1/apps/%2.png").arg(size).arg(build::AppId);
    const QImage expected(rendered);
    QVERIFY2(!expected.isNull(), qPrintable(rendered));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_WindowIcon::showsThreeColors_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 128})
        QTest::addRow("%d pixels", size) << size;
}

// The icon's blocks, on its 256 grid: Top (32..224 x 32..128) over Left (32..112 x 144..224) and
// Right (144..224 x 144..224). Their middles are red, green and blue in turn.
void tst_WindowIcon::showsThreeColors()
{
    QFETCH(int, size);
    const QImage image = QApplication::windowIcon().pixmap(QSize(size, size), 1.0).toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(x * size / 256, y * size / 256); };
    const QColor top = at(128, 80);
    const QColor left = at(72, 184);
    const QColor right = at(184, 184);
    QVERIFY2(top.red() > 2 * top.green() && top.red() > 2 * top.blue(), qPrintable(top.name()));
    QVERIFY2(left.green() > left.red() && left.green() > left.blue(), qPrintable(left.name()));
    QVERIFY2(right.blue() > right.red() && right.blue() > right.green(), qPrintable(right.name()));
    // The corner lies outside the rounded background: transparent but for the edge's smoothing.
    QVERIFY2(image.pixelColor(0, 0).alpha() < 16, qPrintable(image.pixelColor(0, 0).name()));
}

void tst_WindowIcon::largeSizesAreLeftToTheLauncher()
{
    // Every window hands its icon to the window system as it opens; the large sizes only slowed
    // that down, and the launcher takes them from the installed icon theme.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(!sizes.contains(QSize(256, 256)));
    QVERIFY(!sizes.contains(QSize(512, 512)));
}

void tst_WindowIcon::desktopFileNameIsTheAppId()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(build::AppId));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Tintara"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("5.2.0"));
}

void tst_WindowIcon::mainWindowShowsIt()
{
    TestEnvironment env;
    Window1 *window = env.openMainWindow();
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(!window->windowIcon().availableSizes().isEmpty());
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
