// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/reference.h"

#include "support/testenvironment.h"
#include "toolkit/buildsettings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace tintara;

// Tests for the Internet References window: its frame and text, its three link buttons, and the
// addresses the build supplies for them.
class TestReference : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void links_data();
    void links();
    void addresses_data();
    void addresses();

private:
    std::unique_ptr<TestEnvironment> env;
};

// A new environment for each test and data row, so each links row finds exactly the two calls its
// own clicks made.
void TestReference::init()
{
    env = std::make_unique<TestEnvironment>();
}

void TestReference::cleanup()
{
    env.reset();
}

void TestReference::window()
{
    Reference *references = Reference::instance();
    QVERIFY(QTest::qWaitForWindowExposed(references));
    QCOMPARE(references->windowTitle(), QStringLiteral("Internet References"));
    QCOMPARE(references->size(), QSize(270, 202));
    QCOMPARE(references->minimumSize(), references->maximumSize());
    const Qt::WindowFlags flags = references->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto *text = references->findChild<QLabel *>(QStringLiteral("StaticText1"));
    QVERIFY(text);
    QCOMPARE(text->text(),
        QStringLiteral(
            "Here are three wonderful color scheme references available on the internet."));
    QCOMPARE(text->geometry(), QRect(20, 19, 230, 58));
    QVERIFY(text->font().bold());
    QVERIFY(text->wordWrap());
    QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // No PushButton2 exists: the buttons are numbered 1, 3 and 4, and the links_data rows use
    // those names.
    QVERIFY(!references->findChild<QPushButton *>(QStringLiteral("PushButton2")));
}

// The buttons sit 35 pixels apart, at tops 92, 127 and 162. links checks each one at x 75 with a
// size of 120 by 20.
void TestReference::links_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("address");

    QTest::newRow("the color wheel")
        << QStringLiteral("PushButton1") << QStringLiteral("Reference 1") << 92
        << QString::fromUtf8(build::Reference1Url);
    QTest::newRow("a university's color page")
        << QStringLiteral("PushButton3") << QStringLiteral("Reference 2") << 127
        << QString::fromUtf8(build::Reference2Url);
    QTest::newRow("an online scheme generator")
        << QStringLiteral("PushButton4") << QStringLiteral("Reference 3") << 162
        << QString::fromUtf8(build::Reference3Url);
}

// Each button opens its page each time it is pressed and leaves the window open.
void TestReference::links()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, top);
    QFETCH(QString, address);

    Reference *references = Reference::instance();
    QVERIFY(QTest::qWaitForWindowExposed(references));
    auto *push = references->findChild<QPushButton *>(button);
    QVERIFY(push);
    QCOMPARE(push->text(), caption);
    QCOMPARE(push->geometry(), QRect(75, top, 120, 20));
    QCOMPARE(push->font().family(), QStringLiteral("Arial"));
    QCOMPARE(push->font().pixelSize(), 12);
    QVERIFY(push->font().bold());
    // No reference button is the default button or becomes it when focused.
    QVERIFY(!push->isDefault());
    QVERIFY(!push->autoDefault());

    QTest::mouseClick(push, Qt::LeftButton);
    QTest::mouseClick(push, Qt::LeftButton);
    // The expected call joins "openUrl " and the address, in the same form as the About box tests.
    const QString call = QStringLiteral("openUrl ") + address;
    QCOMPARE(env->platform.calls, (QStringList {call, call}));
    QVERIFY(references->isVisible());
}

// AuthorMail is checked here as well, although no button of this window opens it.
void TestReference::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");

    QTest::newRow("reference 1") << QString::fromUtf8(build::Reference1Url)
                                 << QStringLiteral("https");
    QTest::newRow("reference 2") << QString::fromUtf8(build::Reference2Url)
                                 << QStringLiteral("https");
    QTest::newRow("reference 3") << QString::fromUtf8(build::Reference3Url)
                                 << QStringLiteral("https");
    QTest::newRow("author") << QString::fromUtf8(build::AuthorMail) << QStringLiteral("mailto");
}

// The addresses the build supplies are complete URLs the desktop can open.
void TestReference::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);

    // StrictMode makes QUrl reject characters it would otherwise tolerate, so a malformed build
    // address fails isValid and reports itself in the message.
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(address));
    QCOMPARE(url.scheme(), scheme);
    // A mailto URL has no host, so only the web addresses must name one.
    if (scheme != QLatin1String("mailto"))
        QVERIFY(!url.host().isEmpty());
}

// QTEST_MAIN supplies main with a QApplication. The moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestReference)
#include "tst_reference.moc"
