// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testenvironment.h"
#include "toolkit/buildsettings.h"
#include "update/httpsocket.h"
#include "update/testserver.h"
#include "update/updatewindow.h"

#include <QLabel>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using tintara::updateWindow;
using Answer = tintara::Platform::Answer;

namespace {
// Each platform call is logged as one string, the call's name followed by its text; this is the
// line logged when the version is not newer.
const QString CurrentMessage
    = QStringLiteral("messageBox You are using the current version. No update is available.");
// Wording for a free update, which the rows give only when Free is exactly "Yes".
const QString FreeWording
    = QStringLiteral("This is a free upgrade. Would you like to automatically "
                     "download this update (using your web browser)?");
const QString PaidWording
    = QStringLiteral("This is a paid upgrade. Would you like to automatically "
                     "download the trial version (using your web browser)?");

// Builds the update document with newlines and indentation; the defaults describe a free update as
// "Faster.". With the defaults and "5.2.0" it is 138 bytes long.
QByteArray document(const QByteArray &version, const QByteArray &description = "Faster.",
    const QByteArray &free = "Yes")
{
    return "<?xml version=\"1.0\"?>\n<Update>\n  <CurrentVersion>" + version
        + "</CurrentVersion>\n  <Description>" + description + "</Description>\n  <Free>" + free
        + "</Free>\n</Update>\n";
}

// The dialog's logged line: title, message, explanation and the Go to Website label, joined by " |
// ". The message always names 5.2.0 as the running version, the version these tests run as.
QString dialogLine(const QString &version, const QString &wording, const QString &explanation)
{
    return QStringLiteral("messageDialog New version available! | Version ") + version
        + QStringLiteral(" is now available. (You are using version 5.2.0.) ") + wording
        + QStringLiteral(" | ") + explanation + QStringLiteral(" | Go to Website");
}

// The communication-error message with its code: 1 for a refused connection, 2 for a broken reply
// and 1000 for a reply without a usable version, as the rows below expect.
QString errorLine(int code)
{
    return QStringLiteral("messageBox There was a communication error with the website. Please "
                          "try again later. (Code: %1)")
        .arg(code);
}
} // namespace

// Tests the update check window against a local TestServer: the text helpers first, then whole
// checks judged by the platform calls they record.
class tst_UpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tags_data();
    void tags();
    void returnValue_data();
    void returnValue();
    void versionComparison_data();
    void versionComparison();
    void usableVersion_data();
    void usableVersion();

    void windowLayout();
    void documentAddressComesFromTheBuild();

    void notNewerVersionIsCurrent_data();
    void notNewerVersionIsCurrent();
    void newerVersionIsOffered_data();
    void newerVersionIsOffered();
    void replyWithoutAUsableVersionFails_data();
    void replyWithoutAUsableVersionFails();
    void answers_data();
    void answers();
    void goToWebsiteLeavesTheWindowOpen();
    void emptyBodyClosesSilently_data();
    void emptyBodyClosesSilently();
    void errorStatusBodyIsReadLikeTheDocument_data();
    void errorStatusBodyIsReadLikeTheDocument();
    void transportFailure_data();
    void transportFailure();
    void oversizedBody_data();
    void oversizedBody();
    void closingBeforeTheReplyAbortsTheRequest_data();
    void closingBeforeTheReplyAbortsTheRequest();
    void windowIsReleasedWhenItCloses();

private:
    /** Opens a check (without blocking) that stays alive after it closes, for inspection. */
    updateWindow *openCheck();
    /** Waits until the check's window has closed; false when it stays open. */
    bool waitUntilClosed(updateWindow *window);
    QPushButton *cancelButton(updateWindow *window) const;

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TestServer> server;
    // Set only by openCheck and notNewerVersionIsCurrent; owning it keeps the window inspectable
    // after it closes.
    std::unique_ptr<updateWindow> window;
};

void tst_UpdateCheck::initTestCase()
{
    // The test server is on 127.0.0.1; no proxy from the environment may stand in between.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void tst_UpdateCheck::init()
{
    env = std::make_unique<TestEnvironment>();
    server = std::make_unique<TestServer>();
    QVERIFY(server->listen());
    updateWindow::setDocumentUrl(server->documentUrl());
}

// The window is destroyed before the environment and server; the empty document address restores
// the build's default.
void tst_UpdateCheck::cleanup()
{
    window.reset();
    env.reset();
    server.reset();
    updateWindow::setDocumentUrl({});
}

updateWindow *tst_UpdateCheck::openCheck()
{
    // A window made here is owned by the test, unlike one from instance(), which is deleted once
    // it closes.
    window = std::make_unique<updateWindow>();
    window->open();
    return window.get();
}

bool tst_UpdateCheck::waitUntilClosed(updateWindow *check)
{
    // Polls visibility while processing events, for up to ten seconds.
    return QTest::qWaitFor([check] { return !check->isVisible(); }, 10000);
}

QPushButton *tst_UpdateCheck::cancelButton(updateWindow *check) const
{
    // PushButton1 is the Cancel button, as windowLayout checks.
    return check->findChild<QPushButton *>(QStringLiteral("PushButton1"));
}

void tst_UpdateCheck::tags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("CurrentVersion") << "CurrentVersion"
                                    << "<CurrentVersion>"
                                    << "</CurrentVersion>";
    QTest::newRow("Free") << "Free"
                          << "<Free>"
                          << "</Free>";
    // An empty name still yields the brackets: "<>" and "</>".
    QTest::newRow("empty name") << ""
                                << "<>"
                                << "</>";
}

void tst_UpdateCheck::tags()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QCOMPARE(updateWindow::startTag(name), start);
    QCOMPARE(updateWindow::endTag(name), end);
}

void tst_UpdateCheck::returnValue_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // returnValue gives the text between the first start tag and the first end tag after it, with
    // no trimming, unescaping or parsing of nested markup, and an empty string whenever either tag
    // is missing.
    QTest::newRow("lone element") << "<Free>Yes</Free>"
                                  << "Free"
                                  << "Yes";
    QTest::newRow("among other elements in a root")
        << "<Update><A>1</A><Free>No</Free><B>2</B></Update>"
        << "Free"
        << "No";
    QTest::newRow("only the first start tag counts") << "<V>1</V><V>2</V>"
                                                     << "V"
                                                     << "1";
    QTest::newRow("value kept as it stands, spaces and markup included")
        << "<Description> a <b>bold</b> &amp; text </Description>"
        << "Description"
        << " a <b>bold</b> &amp; text ";
    QTest::newRow("value across lines") << "<D>one\ntwo</D>"
                                        << "D"
                                        << "one\ntwo";
    QTest::newRow("empty element") << "<Free></Free>"
                                   << "Free"
                                   << "";
    QTest::newRow("start tag missing") << "<Other>5.2.0</Other></Free>"
                                       << "Free"
                                       << "";
    QTest::newRow("end tag missing") << "<Free>Yes"
                                     << "Free"
                                     << "";
    // An end tag before the start tag does not count; here none follows it, so the value is empty.
    QTest::newRow("end tag only before the start tag") << "</Free><Free>Yes"
                                                       << "Free"
                                                       << "";
    QTest::newRow("end tag searched behind the start tag") << "</V>x<V>5.2</V>"
                                                           << "V"
                                                           << "5.2";
    // Tags are matched as exact text, so an attribute, a different letter case or a longer name
    // such as FreeText is no match.
    QTest::newRow("tag with an attribute does not match") << "<Free a=\"1\">Yes</Free>"
                                                          << "Free"
                                                          << "";
    QTest::newRow("tags match with their letter case") << "<free>Yes</free>"
                                                       << "Free"
                                                       << "";
    QTest::newRow("name that is a prefix of another element") << "<FreeText>x</FreeText>"
                                                              << "Free"
                                                              << "";
    QTest::newRow("empty content") << ""
                                   << "Free"
                                   << "";
}

void tst_UpdateCheck::returnValue()
{
    QFETCH(QString, content);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(updateWindow::returnValue(content, name), value);
}

void tst_UpdateCheck::versionComparison_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("order"); // -1 older than the running version, 0 the same, 1 newer
    QTest::newRow("5.2.0") << "5.2.0"
                           << "5.2.0" << 0;
    // Versions compare field by field as numbers over at most three fields; a missing field counts
    // as 0, so 5.2 equals 5.2.0.
    QTest::newRow("missing third field reads 0") << "5.2"
                                                 << "5.2.0" << 0;
    QTest::newRow("fourth piece ignored") << "5.2.0.7"
                                          << "5.2.0" << 0;
    QTest::newRow("leading zeros") << "05.02.00"
                                   << "5.2.0" << 0;
    // Each field is read up to its first non-digit, so 5.2.0b3 reads as 5, 2, 0 and equals 5.2.0;
    // a field with no leading digit, like x, reads as 0.
    QTest::newRow("piece read up to its first non-digit") << "5.2.0b3"
                                                          << "5.2.0" << 0;
    QTest::newRow("piece without a number reads 0") << "5.2.x"
                                                    << "5.2.0" << 0;
    // Numeric rather than text order: 10 is above 9, though "10" sorts before "9" as text.
    QTest::newRow("5.10.0 is newer than 5.9.3, as numbers") << "5.10.0"
                                                            << "5.9.3" << 1;
    QTest::newRow("5.9.3 is older than 5.10.0") << "5.9.3"
                                                << "5.10.0" << -1;
    QTest::newRow("older minor, newer bug") << "5.1.9"
                                            << "5.2.0" << -1;
    QTest::newRow("newer bug") << "5.2.1"
                               << "5.2.0" << 1;
    QTest::newRow("newer major alone") << "6"
                                       << "5.2.0" << 1;
    QTest::newRow("older major") << "4.9.9"
                                 << "5.2.0" << -1;
    QTest::newRow("a fourth piece does not make it newer") << "5.2.0.1"
                                                           << "5.2.0" << 0;
    // 4294967296 is one past the 32-bit unsigned range; a reading cut to 32 bits would give 0 and
    // call the versions equal.
    QTest::newRow("field past the int range is no wrap-around") << "5.2.4294967296"
                                                                << "5.2.0" << 1;
    // Leading zeros do not overflow the reading: the field is 1, above 0.
    QTest::newRow("field with very many digits") << "5.2.000000000000000000000000001"
                                                 << "5.2.0" << 1;
}

void tst_UpdateCheck::versionComparison()
{
    QFETCH(QString, version);
    QFETCH(QString, running);
    QFETCH(int, order);
    // The running version is passed as three separate integers, so every running value here needs
    // exactly three fields.
    const QStringList fields = running.split(QLatin1Char('.'));
    const int result = updateWindow::compareVersion(
        version, fields[0].toInt(), fields[1].toInt(), fields[2].toInt());
    // Only the sign of the result is checked: a return of 7 becomes 1 - 0 = 1, and one of -3
    // becomes 0 - 1 = -1.
    QCOMPARE((result > 0) - (result < 0), order);
}

void tst_UpdateCheck::usableVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("usable");
    // A leading digit makes a version usable whatever follows; an empty string or any other first
    // character does not.
    QTest::newRow("three numbers") << "5.2.0" << true;
    QTest::newRow("one number") << "6" << true;
    QTest::newRow("a number, then anything") << "5.x" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("prefix before the number") << "v5.2.0" << false;
    QTest::newRow("space before the number") << " 5.2.0" << false;
    QTest::newRow("dot first") << ".5" << false;
    QTest::newRow("a word") << "unknown" << false;
}

void tst_UpdateCheck::usableVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, usable);
    QCOMPARE(updateWindow::isUsableVersion(version), usable);
}

void tst_UpdateCheck::windowLayout()
{
    // Keep the check waiting so the window can be looked at while it runs.
    server->hold = true;
    updateWindow check;
    QCOMPARE(check.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(check.automaticCheck, false);
    auto *label = check.findChild<QLabel *>(QStringLiteral("StaticText1"));
    auto *bar = check.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    auto *button = check.findChild<QPushButton *>(QStringLiteral("PushButton1"));
    auto *hp = check.findChild<tintara::HTTPSocket *>(QStringLiteral("hp"));
    QVERIFY(label && bar && button && hp);
    QCOMPARE(label->text(), QStringLiteral("Checking for updates..."));
    QCOMPARE(label->geometry(), QRect(20, 19, 266, 20));
    QCOMPARE(bar->geometry(), QRect(20, 46, 260, 12));
    // Before open the bar is an ordinary 0 to 100 bar at 0, and the socket is idle.
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QCOMPARE(button->geometry(), QRect(208, 80, 72, 20));
    QVERIFY(button->isDefault());
    QVERIFY(!hp->isBusy());

    check.open();
    QCOMPARE(check.size(), QSize(300, 120));
    QCOMPARE(check.minimumSize(), check.maximumSize());
    QVERIFY(check.isModal());
    // A maximum of 0, with the minimum at 0, turns the bar into a busy indicator while the request
    // runs.
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(bar->isVisible());
    QVERIFY(hp->isBusy());
    // The request reaches the server asynchronously, so the held count is polled.
    QTRY_COMPARE(server->heldCount(), 1);
    QCOMPARE(
        server->requestLines, QStringList {QStringLiteral("GET /Updates/tintara.xml HTTP/1.1")});
    check.close();
}

void tst_UpdateCheck::documentAddressComesFromTheBuild()
{
    // An empty address makes documentUrl fall back to the build's UpdateUrl, whose path is also
    // the one TestServer's URLs use.
    updateWindow::setDocumentUrl({});
    QCOMPARE(updateWindow::documentUrl(), QUrl(QString::fromLatin1(tintara::build::UpdateUrl)));
    QCOMPARE(updateWindow::documentUrl().path(), QStringLiteral("/Updates/tintara.xml"));
}

void tst_UpdateCheck::notNewerVersionIsCurrent_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("automaticCheck");
    QTest::addColumn<QStringList>("calls");
    const QStringList told {CurrentMessage};
    QTest::newRow("5.2") << QByteArray("5.2") << false << told;
    QTest::newRow("5.2.0.7") << QByteArray("5.2.0.7") << false << told;
    QTest::newRow("05.02.00") << QByteArray("05.02.00") << false << told;
    QTest::newRow("older minor, newer bug: 5.1.9") << QByteArray("5.1.9") << false << told;
    QTest::newRow("older major: 4.9.9") << QByteArray("4.9.9") << false << told;
    // An automatic check that finds no newer version makes no platform call at all, even when the
    // remote version is older.
    QTest::newRow("automatic check says nothing") << QByteArray("5.2.0") << true << QStringList();
    QTest::newRow("automatic check, older") << QByteArray("5.1") << true << QStringList();
}

void tst_UpdateCheck::notNewerVersionIsCurrent()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, automaticCheck);
    QFETCH(QStringList, calls);
    // Free is No and the description is irrelevant here: only the version decides.
    server->body = document(version, "Whatever.", "No");
    window = std::make_unique<updateWindow>();
    window->automaticCheck = automaticCheck;
    window->open();

    // The window closes by itself in the current-version case, leaving the label changed and the
    // bar hidden.
    QVERIFY(waitUntilClosed(window.get()));
    QCOMPARE(env->platform.calls, calls);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("This version is current."));
    QVERIFY(window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isHidden());
    QCOMPARE(
        server->requestLines, QStringList {QStringLiteral("GET /Updates/tintara.xml HTTP/1.1")});
}

void tst_UpdateCheck::newerVersionIsOffered_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("5.10.0, free") << document("5.10.0", "Faster drawing.", "Yes")
                                  << dialogLine("5.10.0", FreeWording, "Faster drawing.");
    QTest::newRow("5.2.1, paid") << document("5.2.1", "Fixes.", "No")
                                 << dialogLine("5.2.1", PaidWording, "Fixes.");
    // Free is compared exactly: "yes" in lower case, like a missing element, gives the paid
    // wording.
    QTest::newRow("Free other text is paid")
        << document("6.0", "New.", "yes") << dialogLine("6.0", PaidWording, "New.");
    QTest::newRow("Free missing is paid")
        << QByteArray("<CurrentVersion>6.0.0</CurrentVersion><Description>D</Description>")
        << dialogLine("6.0.0", PaidWording, "D");
    // Markup and entities reach the dialog untouched, in the version as well as the description.
    QTest::newRow("description and version shown as received")
        << document("7.0 <b>beta</b>", "<a href=\"http://x.example/\">click</a> &amp;", "Yes")
        << dialogLine(
               "7.0 <b>beta</b>", FreeWording, "<a href=\"http://x.example/\">click</a> &amp;");
    // Non-ASCII text arrives intact only when the body bytes are decoded as UTF-8.
    QTest::newRow("text decoded as UTF-8") << document("5.3", "Schöner – neu", "Yes")
                                           << dialogLine("5.3", FreeWording, "Schöner – neu");
}

void tst_UpdateCheck::newerVersionIsOffered()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, dialog);
    server->body = body;
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check)); // the fake answers Cancel
    // The dialog is the only platform call: cancelling it opens nothing.
    QCOMPARE(env->platform.calls, QStringList {dialog});
}

void tst_UpdateCheck::replyWithoutAUsableVersionFails_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The status does not matter here; only the body's lack of a usable version does.
    QTest::newRow("404 page without the element")
        << 404 << QByteArray("<html><body>Not Found</body></html>");
    QTest::newRow("200 without the element") << 200 << QByteArray("<html>Moved</html>");
    // An empty version, a missing end tag, or text not starting with a digit all count as no
    // usable version.
    QTest::newRow("empty element") << 200 << document("");
    QTest::newRow("element without its end tag")
        << 200 << QByteArray("<Update><CurrentVersion>5.3.0</Update>");
    QTest::newRow("not beginning with a number") << 200 << document("v5.3.0");
    QTest::newRow("a word") << 200 << document("unknown");
}

// A reply that names no version is a failed check, reported like a transfer error with a code
// of its own, never a new version.
void tst_UpdateCheck::replyWithoutAUsableVersionFails()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    server->status = status;
    server->body = body;
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    // The failure sounds an alert before the message, the same pair a transport error gives, with
    // code 1000.
    QCOMPARE(env->platform.calls,
        (QStringList {QStringLiteral("alertSound"),
            QStringLiteral("messageBox There was a communication error with the website. Please "
                           "try again later. (Code: 1000)")}));
    // The label keeps its opening text: this path never reaches the current-version text.
    QCOMPARE(check->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("Checking for updates..."));
}

void tst_UpdateCheck::answers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("afterDialog");
    QTest::newRow("action button opens the download address")
        << Answer::Action
        << QStringList {
               QStringLiteral("openUrl ") + QString::fromLatin1(tintara::build::DownloadUrl)};
    QTest::newRow("cancel button only closes") << Answer::Cancel << QStringList();
}

void tst_UpdateCheck::answers()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, afterDialog);
    // The document's own addresses are never opened: only the build's.
    server->body
        = document("5.3.0", "New.", "Yes") + "<DownloadUrl>http://elsewhere.example/</DownloadUrl>";
    // The fake platform answers the dialog with the row's answer.
    env->platform.dialogAnswers = {answer};
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    // The dialog line comes first, then whatever the answer leads to: the build's DownloadUrl for
    // Action, nothing for Cancel.
    QCOMPARE(
        env->platform.calls, QStringList {dialogLine("5.3.0", FreeWording, "New.")} + afterDialog);
}

void tst_UpdateCheck::goToWebsiteLeavesTheWindowOpen()
{
    server->body = document("5.3.0", "New.", "Yes");
    env->platform.dialogAnswers = {Answer::Alternate};
    updateWindow *check = openCheck();
    const QStringList expected {dialogLine("5.3.0", FreeWording, "New."),
        QStringLiteral("openUrl ") + QString::fromLatin1(tintara::build::WebsiteUrl)};
    // The dialog and the website's openUrl arrive asynchronously after the reply, hence the
    // polling.
    QTRY_COMPARE_WITH_TIMEOUT(env->platform.calls, expected, 10000);

    // Go to Website keeps the window open with its opening label and the bar hidden, waiting for
    // Cancel.
    QVERIFY(check->isVisible());
    QCOMPARE(check->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("Checking for updates..."));
    QVERIFY(check->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isHidden());

    QTest::mouseClick(cancelButton(check), Qt::LeftButton);
    // Cancel closes the window synchronously, and no further platform call follows.
    QVERIFY(!check->isVisible());
    QCOMPARE(env->platform.calls, expected);
}

void tst_UpdateCheck::emptyBodyClosesSilently_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("404") << 404;
    QTest::newRow("503") << 503;
}

void tst_UpdateCheck::emptyBodyClosesSilently()
{
    QFETCH(int, status);
    server->status = status;
    // No body at all, not even an empty document: at each of these statuses the check closes with
    // no message and no error.
    server->body.clear();
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    QCOMPARE(server->requestLines.size(), 1);
    QCOMPARE(env->platform.calls, QStringList());
}

void tst_UpdateCheck::errorStatusBodyIsReadLikeTheDocument_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("calls");
    // An error status changes nothing: the body is read as the update document, so a 404 naming
    // 5.2.0 still says current and a 410 naming 5.4.0 still offers it.
    QTest::newRow("404 naming this version")
        << 404 << document("5.2.0") << QStringList {CurrentMessage};
    QTest::newRow("410 naming another version")
        << 410 << document("5.4.0", "Gone.", "No")
        << QStringList {dialogLine("5.4.0", PaidWording, "Gone.")};
    QTest::newRow("500 naming this version")
        << 500 << document("5.2") << QStringList {CurrentMessage};
    // An older version is still reported as current, as with a 200 reply.
    QTest::newRow("404 naming an older version")
        << 404 << document("5.1.0") << QStringList {CurrentMessage};
}

void tst_UpdateCheck::errorStatusBodyIsReadLikeTheDocument()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, calls);
    server->status = status;
    server->body = body;
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    QCOMPARE(env->platform.calls, calls);
}

void tst_UpdateCheck::transportFailure_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<TestServer::Ending>("ending");
    QTest::addColumn<int>("code");
    // A refused connection gets code 1; a server hanging up with no reply or in the middle of the
    // body gets code 2.
    QTest::newRow("connection refused") << true << TestServer::Ending::Complete << 1;
    QTest::newRow("server hangs up without a reply") << false << TestServer::Ending::NoAnswer << 2;
    QTest::newRow("server hangs up in the middle of the body")
        << false << TestServer::Ending::CutShort << 2;
}

void tst_UpdateCheck::transportFailure()
{
    QFETCH(bool, refused);
    QFETCH(TestServer::Ending, ending);
    QFETCH(int, code);
    // The refusing address replaces the one init set; the server keeps listening but gets no
    // request.
    if (refused)
        updateWindow::setDocumentUrl(TestServer::refusingUrl());
    server->ending = ending;
    // The 4000 spaces put the cut well after the document: CutShort sends 2069 of 4138 bytes,
    // which already hold the whole version, yet the check must still fail.
    server->body = document("5.2.0") + QByteArray(4000, ' ');
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    QCOMPARE(env->platform.calls, (QStringList {QStringLiteral("alertSound"), errorLine(code)}));
}

void tst_UpdateCheck::oversizedBody_data()
{
    QTest::addColumn<TestServer::Ending>("ending");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("calls");
    // The bound is taken from HTTPSocket itself, so the rows follow any change to it.
    const qint64 limit = tintara::HTTPSocket::MaximumContentSize;
    const QStringList tooLarge {QStringLiteral("alertSound"),
        QStringLiteral("messageBox The update information from the website is larger than 1 MiB "
                       "and was not read. Please try again later.")};
    // With Complete the size is announced in Content-Length; with UntilClose it is found only by
    // counting while reading, which one byte over must already trip.
    QTest::newRow("announced by its length")
        << TestServer::Ending::Complete << 2 * limit << tooLarge;
    QTest::newRow("found while reading") << TestServer::Ending::UntilClose << 2 * limit << tooLarge;
    QTest::newRow("one byte over, found while reading")
        << TestServer::Ending::UntilClose << limit + 1 << tooLarge;
    // A body of exactly the limit is within bounds with both endings and reads as the current
    // version.
    QTest::newRow("exactly the limit is read")
        << TestServer::Ending::Complete << limit << QStringList {CurrentMessage};
    QTest::newRow("exactly the limit, until close, is read")
        << TestServer::Ending::UntilClose << limit << QStringList {CurrentMessage};
}

void tst_UpdateCheck::oversizedBody()
{
    QFETCH(TestServer::Ending, ending);
    QFETCH(qint64, size);
    QFETCH(QStringList, calls);
    const QByteArray start = document("5.2.0");
    server->ending = ending;
    // Spaces pad the document to exactly size bytes: limit + 1 gives the 138-byte document
    // followed by limit - 137 spaces, and text after the closing Update tag does not change the
    // version read.
    server->body = start + QByteArray(size - start.size(), ' ');
    updateWindow *check = openCheck();
    QVERIFY(waitUntilClosed(check));
    QCOMPARE(env->platform.calls, calls);
}

void tst_UpdateCheck::closingBeforeTheReplyAbortsTheRequest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "click";
    // Escape and Return both act as Cancel, which is the default button.
    QTest::newRow("Escape presses Cancel") << "escape";
    QTest::newRow("Return presses Cancel, the default button") << "return";
    QTest::newRow("window closed") << "close";
}

void tst_UpdateCheck::closingBeforeTheReplyAbortsTheRequest()
{
    QFETCH(QString, how);
    server->hold = true;
    server->body = document("5.2.0");
    updateWindow *check = openCheck();
    auto *hp = check->findChild<tintara::HTTPSocket *>(QStringLiteral("hp"));
    // Waits until the request is held at the server, so the window closes while the reply is
    // outstanding.
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount(), 1, 10000);

    if (how == QLatin1String("click"))
        QTest::mouseClick(cancelButton(check), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(check, Qt::Key_Escape);
    else if (how == QLatin1String("return"))
        QTest::keyClick(check, Qt::Key_Return);
    else
        check->close();

    QVERIFY(!check->isVisible());
    // The request is aborted as soon as the window closes, not later.
    QVERIFY(!hp->isBusy());
    // The client hangs up, so the server's late answer has nowhere to go.
    QTRY_COMPARE_WITH_TIMEOUT(server->abandoned, 1, 10000);
    // answerHeld finds the socket already disconnected and sends nothing; processing events once
    // more lets anything late show up before the test checks that no message was shown.
    server->answerHeld();
    QCoreApplication::processEvents();
    QCOMPARE(env->platform.calls, QStringList());
    // The label keeps its opening text, so no reply was processed.
    QCOMPARE(check->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("Checking for updates..."));
}

void tst_UpdateCheck::windowIsReleasedWhenItCloses()
{
    server->hold = true;
    // instance() makes one window and returns that same window again while it lives.
    QPointer<updateWindow> check = updateWindow::instance();
    QCOMPARE(updateWindow::instance(), check.data());
    QPointer<tintara::HTTPSocket> hp
        = check->findChild<tintara::HTTPSocket *>(QStringLiteral("hp"));
    check->open();
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount(), 1, 10000);

    QTest::mouseClick(cancelButton(check), Qt::LeftButton);
    // Unlike openCheck's window, this one is deleted after Cancel, and its HTTPSocket child with
    // it.
    QTRY_VERIFY(check.isNull());
    QVERIFY(hp.isNull());
    QCOMPARE(updateWindow::existing(), nullptr);
    // The server then sees the client hang up and counts the held request as abandoned.
    QTRY_COMPARE_WITH_TIMEOUT(server->abandoned, 1, 10000);

    // The next check is a fresh window with a request of its own.
    server->hold = false;
    server->body = document("5.2.0");
    QPointer<updateWindow> next = updateWindow::instance();
    next->open();
    // With the server answering, the fresh window completes the check and deletes itself.
    QTRY_VERIFY_WITH_TIMEOUT(next.isNull(), 10000);
    // Two requests in total: the abandoned one and the new window's own.
    QCOMPARE(server->requestLines.size(), 2);
    QCOMPARE(env->platform.calls, QStringList {CurrentMessage});
}

QTEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
