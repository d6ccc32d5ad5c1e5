// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testenvironment.h"
#include "app/app.h"
#include "toolkit/buildsettings.h"
#include "update/selftest.h"
#include "update/testserver.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using tintara::selfTest;
using tintara::updateWindow;

// Tests the Self Test window and the update check its button starts, run against a local
// TestServer.
class tst_SelfTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowLayout();
    void versionLabelShowsTheLongVersionWhenItOpens();
    void oneWindowAtATime();
    void checkNowShowsTheWindow();
    void checkForUpdatesRunsAModalCheck_data();
    void checkForUpdatesRunsAModalCheck();
    void goToWebsiteKeepsTheCheckUntilCancel();

private:
    /**
     * Watches the modal check that the button starts, which blocks until its window closes: the
     * watcher runs from inside it and closes it after ten seconds at the latest.
     */
    void whileChecking(const std::function<void(updateWindow *)> &step);

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<QTimer> poll;
    // Set by the ten-second guard in whileChecking, so a test can tell a check that finished from
    // one that was forced shut.
    bool watchdogFired = false;
};

void tst_SelfTest::initTestCase()
{
    // The test server is on 127.0.0.1; no proxy from the environment may stand in between.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// A fresh environment and server per test; setDocumentUrl sends the update window's request to
// this server instead of the build's address.
void tst_SelfTest::init()
{
    env = std::make_unique<TestEnvironment>();
    server = std::make_unique<TestServer>();
    QVERIFY(server->listen());
    updateWindow::setDocumentUrl(server->documentUrl());
    watchdogFired = false;
}

void tst_SelfTest::cleanup()
{
    // The poll timer goes first so it cannot fire during teardown; an empty document address
    // restores the build's default.
    poll.reset();
    env.reset();
    server.reset();
    updateWindow::setDocumentUrl({});
}

void tst_SelfTest::whileChecking(const std::function<void(updateWindow *)> &step)
{
    // The 10 ms timer fires while the click is still blocked; each tick hands the step the update
    // window, but only while it is shown.
    poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    // step is captured by copy, so the lambda keeps its own callable after the caller's temporary
    // is gone.
    connect(poll.get(), &QTimer::timeout, this, [step] {
        if (updateWindow *check = updateWindow::existing(); check && check->isVisible())
            step(check);
    });
    poll->start();
    // The guard is tied to the poll timer, so resetting poll in cleanup or in a later
    // whileChecking call also drops a guard that has not fired.
    QTimer::singleShot(10000, poll.get(), [this] {
        watchdogFired = true;
        poll->stop();
        // Closing the window ends the modal check, letting the blocked click return and the test
        // fail on watchdogFired instead of hanging.
        if (updateWindow *check = updateWindow::existing())
            check->close();
    });
}

void tst_SelfTest::windowLayout()
{
    selfTest *window = selfTest::instance();
    QCOMPARE(window->windowTitle(), QStringLiteral("Self Test"));
    QCOMPARE(window->size(), QSize(231, 101));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);

    auto *version = window->findChild<QLabel *>(QStringLiteral("StaticText1"));
    auto *value = window->findChild<QLabel *>(QStringLiteral("StaticText2"));
    auto *button = window->findChild<QPushButton *>(QStringLiteral("PushButton1"));
    QVERIFY(version && value && button);
    QCOMPARE(version->text(), QStringLiteral("Version:"));
    QCOMPARE(version->geometry(), QRect(52, 19, 67, 20));
    QVERIFY(version->font().bold());
    QVERIFY(version->alignment() & Qt::AlignLeft);
    QCOMPARE(value->geometry(), QRect(111, 19, 71, 20));
    QVERIFY(!value->font().bold());
    QVERIFY(value->alignment() & Qt::AlignRight);
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
    QCOMPARE(button->geometry(), QRect(37, 60, 157, 21));
    QVERIFY(button->font().bold());
    QVERIFY(button->isDefault());
}

void tst_SelfTest::versionLabelShowsTheLongVersionWhenItOpens()
{
    // A window made directly and never opened still holds the long text "5.2.0 Intel" in its value
    // label.
    selfTest unopened;
    auto *label = unopened.findChild<QLabel *>(QStringLiteral("StaticText2"));
    QCOMPARE(label->text(), QStringLiteral("5.2.0 Intel"));

    // The version number, which fits the label; the architecture is in the tooltip.
    selfTest *window = selfTest::instance();
    label = window->findChild<QLabel *>(QStringLiteral("StaticText2"));
    QCOMPARE(label->text(), tintara::App::ShortVersion());
    QCOMPARE(label->toolTip(), tintara::App::LongVersion());
}

void tst_SelfTest::oneWindowAtATime()
{
    QPointer<selfTest> first = selfTest::instance();
    QVERIFY(first->isVisible());
    QCOMPARE(selfTest::instance(), first.data());
    QCOMPARE(selfTest::existing(), first.data());

    first->close();
    // The window is destroyed later, from the event loop, so the pointer is polled until it is
    // null.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(selfTest::existing(), nullptr);

    selfTest *second = selfTest::instance();
    QVERIFY(second->isVisible());
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("StaticText2"))->text(),
        tintara::App::ShortVersion());
}

void tst_SelfTest::checkNowShowsTheWindow()
{
    QVERIFY(!selfTest::existing());
    // The menu action only shows the window; calling it again keeps the same window.
    env->app->CheckforUpdateCheckNow_Action();
    QPointer<selfTest> window = selfTest::existing();
    QVERIFY(window && window->isVisible());
    env->app->CheckforUpdateCheckNow_Action();
    QCOMPARE(selfTest::existing(), window.data());
    QCOMPARE(server->requestLines, QStringList()); // nothing is checked until the button
}

void tst_SelfTest::checkForUpdatesRunsAModalCheck_data()
{
    QTest::addColumn<bool>("returnKey");
    QTest::newRow("button clicked") << false;
    QTest::newRow("Return presses the default button") << true;
}

void tst_SelfTest::checkForUpdatesRunsAModalCheck()
{
    QFETCH(bool, returnKey);
    // The minimal body names 5.2.0, the version these tests run as, so the check ends with the
    // current-version message.
    server->body = "<CurrentVersion>5.2.0</CurrentVersion>";
    selfTest *window = selfTest::instance();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("PushButton1"));

    // The server holds the request until the check has been seen up and modal.
    server->hold = true;
    bool modal = false;
    // The step runs every 10 ms but acts only once the server holds the request; after answerHeld
    // the count is 0, so later ticks do nothing.
    whileChecking([this, &modal](updateWindow *check) {
        if (server->heldCount() == 0)
            return;
        // Both must hold: the check is the application's active modal widget and is modal itself.
        modal = QApplication::activeModalWidget() == check && check->isModal();
        server->answerHeld();
    });
    // The handler returns only after the update window has closed.
    if (returnKey)
        QTest::keyClick(window, Qt::Key_Return);
    else
        QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(!watchdogFired);
    QVERIFY(modal);
    QCOMPARE(env->platform.calls,
        QStringList {QStringLiteral(
            "messageBox You are using the current version. No update is available.")});
    QCOMPARE(server->requestLines.size(), 1);
    // The update window is deleted after it closes, so this waits until it is gone, while the Self
    // Test window stays open.
    QTRY_COMPARE(updateWindow::existing(), nullptr);
    QVERIFY(selfTest::existing() == window && window->isVisible());
}

void tst_SelfTest::goToWebsiteKeepsTheCheckUntilCancel()
{
    server->body = "<CurrentVersion>5.3.0</CurrentVersion><Free>Yes</Free>";
    // Alternate is the dialog's Go to Website answer, which opens the website and leaves the check
    // open.
    env->platform.dialogAnswers = {tintara::Platform::Answer::Alternate};
    selfTest *window = selfTest::instance();

    QStringList callsWhileOpen;
    whileChecking([this, &callsWhileOpen](updateWindow *check) {
        // The two calls are the new-version dialog and the website's openUrl; until both are
        // logged the check is left alone.
        if (env->platform.calls.size() < 2)
            return;
        callsWhileOpen = env->platform.calls;
        // Cancel in the check window is what closes it and lets the first click return.
        QTest::mouseClick(
            check->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
    });
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);

    QVERIFY(!watchdogFired);
    QCOMPARE(callsWhileOpen.size(), 2);
    QCOMPARE(callsWhileOpen.last(),
        QStringLiteral("openUrl ") + QString::fromLatin1(tintara::build::WebsiteUrl));
    QCOMPARE(env->platform.calls, callsWhileOpen);
}

QTEST_MAIN(tst_SelfTest)
#include "tst_selftest.moc"
