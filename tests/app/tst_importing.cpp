// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/importing.h"

#include <QFile>
#include <QTest>

using namespace tintara;

// What `tintara --import` and the running program say to each other: every path comes through
// whole, and a line that is not exactly what one of them writes is nobody's.
class tst_Importing : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table whose rows run the slot of the same name once each, and QFETCH
    // reads a column by the name and type given to addColumn, so the two must match.
    void requestsComeThroughWhole_data();
    void requestsComeThroughWhole();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void aRequestExpiresAtItsDeadline_data();
    void aRequestExpiresAtItsDeadline();
    void answersComeThroughWhole_data();
    void answersComeThroughWhole();
    void malformedAnswersAreRefused_data();
    void malformedAnswersAreRefused();
};

void tst_Importing::requestsComeThroughWhole_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("until");
    // The deadline is milliseconds since the epoch. The rows span the smallest deadline taken, 1,
    // and 999999999999999, which stays just below the 1000000000000000 refused further down.
    QTest::newRow("plain") << 1 << QStringLiteral("/home/a/palette.gpl") << 1767225600000LL;
    QTest::newRow("spaces and a line feed")
        << 28 << QStringLiteral("/home/a/my  file\nname .gpl") << 1LL;
    QTest::newRow("non-ASCII") << 13 << QStringLiteral("/tmp/Caf\u00e9 \u6771\u4eac \U0001F3A8.ase")
                               << 999999999999999LL;
    // The path spells out a request and an answer around a line feed, so an unencoded path would
    // split into lines that read as messages of their own.
    QTest::newRow("the request's own words")
        << 7 << QStringLiteral("/tmp/import 2 L3g= 5\nimported 0 \n.json") << 1767225600001LL;
}

void tst_Importing::requestsComeThroughWhole()
{
    QFETCH(int, scheme);
    QFETCH(QString, path);
    QFETCH(qint64, until);
    // Whatever the path holds, the encoded request must carry exactly one line feed, at its end,
    // so a reader that splits on line feeds gets the whole request.
    const QByteArray line = encodeImportRequest({scheme, path, until});
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    const std::optional<ImportRequest> request = decodeImportRequest(line);
    QVERIFY(request);
    QCOMPARE(request->scheme, scheme);
    QCOMPARE(QFile::encodeName(request->path), QFile::encodeName(path));
    QCOMPARE(request->until, until);
    // An answer is no request, nor a request an answer.
    QVERIFY(!decodeImportAnswer(line));
}

void tst_Importing::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    // A well-formed base64 path, so that each row below breaks exactly one rule.
    const QByteArray path = QByteArray("/tmp/x.gpl").toBase64();
    QTest::newRow("path bytes that are no UTF-8")
        << "import 2 " + QByteArray("/tmp/\xff\xfe.gpl").toBase64() + " 5\n";
    QTest::newRow("a path longer than any file system takes")
        << "import 2 " + ("/" + QByteArray(5000, 'a')).toBase64() + " 5\n";
    // Scheme 28 goes through in the rows above, while 100 is refused.
    QTest::newRow("scheme 100") << "import 100 " + path + " 5\n";
    QTest::newRow("a line feed before the end") << "import 2 " + path + " 5\n\n";
    // Only a bare line feed ends a request; a carriage return before it makes the line malformed.
    QTest::newRow("a carriage return") << "import 2 " + path + " 5\r\n";
    QTest::newRow("an answer") << "imported 0 " + path + "\n";
    // The deadline is what keeps a request the command gave up on from being taken later.
    QTest::newRow("no deadline") << "import 2 " + path + "\n";
    QTest::newRow("an empty deadline") << "import 2 " + path + " \n";
    QTest::newRow("deadline 0") << "import 2 " + path + " 0\n";
    QTest::newRow("a negative deadline") << "import 2 " + path + " -5\n";
    QTest::newRow("a deadline with a sign") << "import 2 " + path + " +5\n";
    QTest::newRow("a deadline with a leading zero") << "import 2 " + path + " 05\n";
    QTest::newRow("a deadline in hexadecimal") << "import 2 " + path + " 0x5\n";
    QTest::newRow("a deadline past any clock") << "import 2 " + path + " 1000000000000000\n";
    // A number that overflows 64 bits must be refused rather than wrapped into some other
    // deadline.
    QTest::newRow("a deadline past 64 bits") << "import 2 " + path + " 99999999999999999999999\n";
}

void tst_Importing::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, line);
    QVERIFY(!decodeImportRequest(line));
}

void tst_Importing::aRequestExpiresAtItsDeadline_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("expired");
    QTest::newRow("long before") << 1000LL << false;
    QTest::newRow("a millisecond before") << 1767225599999LL << false;
    // A request counts as expired once now reaches until. With until 1767225600000, now
    // 1767225599999 gives false and 1767225600000 gives true.
    QTest::newRow("at the deadline") << 1767225600000LL << true;
    QTest::newRow("after it") << 1767225660000LL << true;
}

void tst_Importing::aRequestExpiresAtItsDeadline()
{
    QFETCH(qint64, now);
    QFETCH(bool, expired);
    // The deadline checked is the one read back from the encoded line, so the round trip is tested
    // too.
    const std::optional<ImportRequest> request = decodeImportRequest(
        encodeImportRequest({2, QStringLiteral("/tmp/x.gpl"), 1767225600000}));
    QVERIFY(request);
    QCOMPARE(request->hasExpired(now), expired);
}

void tst_Importing::answersComeThroughWhole_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("imported, nothing to say") << 0 << QStringList();
    QTest::newRow("imported, with remarks") << 0 << QStringList {"one", "two \u00e9"};
    QTest::newRow("a file that cannot be read") << 1 << QStringList {"cannot import /x: no"};
    QTest::newRow("no color") << 3 << QStringList {"/x holds no color"};
    // Leading and trailing empty lines must come back too, so the number of lines is kept.
    QTest::newRow("an empty line among them") << 0 << QStringList {"", "b", ""};
}

void tst_Importing::answersComeThroughWhole()
{
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    const QByteArray line = encodeImportAnswer({status, lines});
    QCOMPARE(line.count('\n'), 1);
    // Comparing optionals checks both that decoding succeeded and that status and lines came back
    // equal.
    QCOMPARE(decodeImportAnswer(line), std::optional<ImportOutcome>(ImportOutcome {status, lines}));
    QVERIFY(!decodeImportRequest(line));
}

void tst_Importing::malformedAnswersAreRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray text = QByteArray("why").toBase64();
    // Statuses 0, 1 and 3 round-trip above, while 2 is refused here.
    QTest::newRow("a status no import ends with") << "imported 2 " + text + "\n";
    QTest::newRow("a negative status") << "imported -1 " + text + "\n";
    QTest::newRow("a status with a leading zero") << "imported 01 " + text + "\n";
    // Two spaces leave the status field empty.
    QTest::newRow("no status") << "imported  " + text + "\n";
    QTest::newRow("not base64") << QByteArray("imported 1 why?\n");
    // Without its line feed, a line read only in part is no answer.
    QTest::newRow("no line end") << "imported 1 " + text;
    // All the lines travel in a single base64 field, so a second field is refused.
    QTest::newRow("a field too many") << "imported 1 " + text + " " + text + "\n";
    QTest::newRow("another word") << "raised 1 " + text + "\n";
    QTest::newRow("the raise answer") << QByteArray("ok\n");
    // The base64 itself is valid here; only the decoded bytes fail as UTF-8.
    QTest::newRow("text that is no UTF-8")
        << "imported 1 " + QByteArray("\xff\xfe").toBase64() + "\n";
}

void tst_Importing::malformedAnswersAreRefused()
{
    QFETCH(QByteArray, line);
    QVERIFY(!decodeImportAnswer(line));
}

// Only a QCoreApplication is needed, since encoding and decoding open no window.
QTEST_GUILESS_MAIN(tst_Importing)
#include "tst_importing.moc"
