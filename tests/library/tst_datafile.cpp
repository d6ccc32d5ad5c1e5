// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/filesizelimit.h"

using namespace tintara::library;

// The data file's reader and writer, on their own.
class tst_DataFile : public QObject
{
    Q_OBJECT
private slots:
    void defaultsMatchTheGoldenFile();
    void roundTripKeepsEveryValue();
    void unusualValuesSurviveAWriteAndARead_data();
    void unusualValuesSurviveAWriteAndARead();
    void lineEnds_data();
    void lineEnds();
    void shortFileLeavesTheRestEmpty();
    void linesAfterThe364thAreIgnored();
    void invalidUtf8LoadsWithoutLosingOtherValues();
    void readingStopsAtTheLimit();
    void longLinesAcrossTheReadersPieces_data();
    void longLinesAcrossTheReadersPieces();
    void lineEndsInValuesBecomeSpacesOnWrite();
    void writeCreatesTheFolder();
    void failedWriteLeavesTheOldFileIntact();
};

// Holds the exact bytes expected from serialize(defaults()). The test aborts if this file is
// missing, since every comparison against it would then be meaningless.
static QByteArray golden()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/defaults.golden"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("golden file missing");
    return file.readAll();
}

// Wraps the bytes in a read-only QBuffer, so read() takes them as it would a file.
static Table readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

void tst_DataFile::defaultsMatchTheGoldenFile()
{
    QCOMPARE(serialize(defaults()), golden());
    QCOMPARE(defaults()[0][0], QStringLiteral("Demo Scheme"));
    // The default table's last row starts with a single space, so a leading space must survive the
    // write and the read.
    QCOMPARE(defaults()[27][0], QStringLiteral(" "));
}

void tst_DataFile::roundTripKeepsEveryValue()
{
    Table table = defaults();
    // Empty values, blanks, leading zeros, padded text and non-ASCII characters must all come back
    // unchanged.
    table[3] = {"", " ", "1", "22", "255", "007", "", "x", "0", "9", "  two  ", "ünïcödé ✓", ""};
    table[27][12] = QStringLiteral("last");
    QTemporaryDir dir;
    const QString path = dir.filePath(DataFileName);
    QCOMPARE(writeFile(path, table), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One LF per value and no CR at all, so the written file has exactly Lines line ends.
    QCOMPARE(bytes.count('\n'), Lines);
    QVERIFY(!bytes.contains('\r'));
    QCOMPARE(readBytes(bytes), table);
}

void tst_DataFile::unusualValuesSurviveAWriteAndARead_data()
{
    QTest::addColumn<QString>("value");
    // Values starting with U+FEFF, which the reader must not strip as a byte order mark.
    QTest::newRow("a leading zero-width no-break space") << QStringLiteral("\uFEFFKitchen");
    QTest::newRow("only a zero-width no-break space") << QStringLiteral("\uFEFF");
    QTest::newRow("two of them") << QStringLiteral("\uFEFF\uFEFF ");
    QTest::newRow("a NUL character") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("a tab") << QStringLiteral("\tWalls\t");
    QTest::newRow("outside the basic plane") << QStringLiteral("😀🎨");
}

void tst_DataFile::unusualValuesSurviveAWriteAndARead()
{
    QFETCH(QString, value);
    // In the first value of the file as well as in any later one.
    for (const auto &[row, column] : {std::pair {0, 0}, std::pair {5, 11}}) {
        Table table = defaults();
        table[row][column] = value;
        QCOMPARE(readBytes(serialize(table)), table);
    }
}

void tst_DataFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("lone CR") << QByteArray("\r");
}

void tst_DataFile::lineEnds()
{
    QFETCH(QByteArray, end);
    QByteArray bytes = golden();
    // Every line end in the golden file is rewritten, and each of the three forms must read as the
    // defaults.
    bytes.replace("\n", end);
    QCOMPARE(readBytes(bytes), defaults());
}

void tst_DataFile::shortFileLeavesTheRestEmpty()
{
    // Four lines fill row 0, columns 0 to 3, in order. The empty line gives an empty value, and
    // the leading space in " 3" is kept.
    const Table table = readBytes("Porch\n12\n\n 3\n");
    QCOMPARE(table[0][0], QStringLiteral("Porch"));
    QCOMPARE(table[0][1], QStringLiteral("12"));
    QCOMPARE(table[0][2], QString());
    QCOMPARE(table[0][3], QStringLiteral(" 3"));
    // Line n of the file maps to table[n / Columns][n % Columns]; every value past the file's end
    // stays empty.
    for (int line = 4; line < Lines; ++line)
        QVERIFY(table[line / Columns][line % Columns].isEmpty());
    // Empty input gives an all-empty table rather than a failure.
    QVERIFY(readBytes({})[0][0].isEmpty());
}

void tst_DataFile::linesAfterThe364thAreIgnored()
{
    QByteArray bytes = golden();
    // Thirty-six lines past the last value are dropped, and the table equals the defaults.
    for (int extra = 0; extra < 36; ++extra)
        bytes += "extra\n";
    QCOMPARE(readBytes(bytes), defaults());
}

void tst_DataFile::invalidUtf8LoadsWithoutLosingOtherValues()
{
    QByteArray bytes = golden();
    // A lone 0xE9 byte is not valid UTF-8, so that line is read as Latin-1. The next value and the
    // last row still decode as before.
    bytes.replace("Main Color", "Caf\xe9 au lait"); // Latin-1, not UTF-8
    const Table table = readBytes(bytes);
    QCOMPARE(table[0][10], QStringLiteral("Café au lait"));
    QCOMPARE(table[0][11], QStringLiteral("Accent #1"));
    QCOMPARE(table[27], defaults()[27]);
}

void tst_DataFile::readingStopsAtTheLimit()
{
    // One endless line: the reader takes no more than its limit, whatever the file's size, and
    // keeps no more of a value than a field can hold; what it left is reported.
    QByteArray bytes(ReadLimit * 3, 'x');
    // Three times ReadLimit bytes of 'x' with no line end, so the whole input is one line.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Overflow overflow;
    const Table table = read(buffer, &overflow);
    // Reading stops at exactly ReadLimit bytes. The first value is cut to ValueLimit characters,
    // and the second stays empty because no line end was ever reached.
    QCOMPARE(buffer.pos(), ReadLimit);
    QCOMPARE(table[0][0], QString(ValueLimit, u'x'));
    QVERIFY(table[0][1].isEmpty());
    QVERIFY(overflow.pastReadLimit);
    QVERIFY(overflow.longValues);
}

void tst_DataFile::longLinesAcrossTheReadersPieces_data()
{
    // The reader takes the file 64 KiB at a time and keeps only what a field can use of a long
    // value; a line must read as it would whole. Each first line is long enough to reach past
    // the first piece.
    constexpr qsizetype Piece = 64 * 1024;
    const QByteArray e = "\xc3\xa9"; // é in UTF-8
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The 'a's take the first piece's first Piece - 1 bytes, so the CR is its last byte and the LF
    // opens the next piece. The pair must count as one line end, not two.
    QTest::newRow("CRLF split between pieces")
        << QByteArray(Piece - 1, 'a') + "\r\nNext\n"
        << QString(ValueLimit, u'a') << QStringLiteral("Next");
    QTest::newRow("lone CR at a piece's end")
        << QByteArray(Piece - 1, 'a') + "\rNext\n"
        << QString(ValueLimit, u'a') << QStringLiteral("Next");
    // The two-byte é plus Piece - 3 'a's fill Piece - 1 bytes. The second é's first byte therefore
    // ends the first piece and its second byte opens the next, yet the line still decodes as
    // UTF-8.
    QTest::newRow("a character split between pieces")
        << e + QByteArray(Piece - 3, 'a') + e + "b\nNext" << u'é' + QString(ValueLimit - 1, u'a')
        << QStringLiteral("Next");
    // The 0xFF byte lies beyond the kept part but makes the whole line invalid UTF-8. The leading
    // é's two bytes therefore read as the two Latin-1 characters Ã and ©.
    QTest::newRow("not UTF-8 far past what is kept: the whole line is Latin-1")
        << e + QByteArray(Piece, 'a') + "\xff\nNext"
        << QStringLiteral("Ã©") + QString(ValueLimit - 2, u'a') << QStringLiteral("Next");
    // A line ending right after the lead byte 0xC3 cannot be UTF-8, so it reads as Latin-1.
    QTest::newRow("a sequence cut off by the line end: Latin-1")
        << QByteArray("abc\xc3\nNext") << QStringLiteral("abcÃ") << QStringLiteral("Next");
    QTest::newRow("a byte order mark that begins a long value stays")
        << "\xef\xbb\xbf" + QByteArray(Piece, 'a') + "\nNext"
        << u'\xfeff' + QString(ValueLimit - 1, u'a') << QStringLiteral("Next");
}

void tst_DataFile::longLinesAcrossTheReadersPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Overflow overflow;
    const Table table = read(buffer, &overflow);
    QCOMPARE(table[0][0], first);
    QCOMPARE(table[0][1], second);
    QVERIFY(table[0][2].isEmpty());
    // longValues is expected only for rows whose first line is long; those inputs all exceed 1000
    // bytes, while the "abc" row is 10 bytes.
    QCOMPARE(overflow.longValues, bytes.size() > 1000);
    QVERIFY(!overflow.extraLines && !overflow.pastReadLimit);
}

void tst_DataFile::lineEndsInValuesBecomeSpacesOnWrite()
{
    Table table = defaults();
    // Each of LF, CRLF and lone CR becomes spaces on write; CRLF gives two spaces, as the expected
    // "Two lines  here now" shows. The file keeps Lines line ends, so "252" stays in column 1.
    table[0][0] = QStringLiteral("Two\nlines\r\nhere\rnow");
    const QByteArray bytes = serialize(table);
    QCOMPARE(bytes.count('\n'), Lines);
    QCOMPARE(readBytes(bytes)[0][0], QStringLiteral("Two lines  here now"));
    QCOMPARE(readBytes(bytes)[0][1], QStringLiteral("252"));
}

void tst_DataFile::writeCreatesTheFolder()
{
    QTemporaryDir dir;
    // Two folder levels that do not exist yet.
    const QString path = dir.filePath("new/deeper/" + QString(DataFileName));
    QCOMPARE(writeFile(path, defaults()), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), golden());
}

void tst_DataFile::failedWriteLeavesTheOldFileIntact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(DataFileName);
    QCOMPARE(writeFile(path, defaults()), QString());

    // A disk that fills up mid-write: no file may grow past 100 bytes.
    Table bigger = defaults();
    bigger[1][0] = QStringLiteral("A longer name than before");
    QString failure;
    {
        // FileSizeLimit caps every file at 100 bytes only while this block runs; the cap is gone
        // before the file is checked.
        const FileSizeLimit fullDisk(100);
        failure = writeFile(path, bigger);
    }

    QVERIFY2(!failure.isEmpty(), "the write should have failed");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file still holds the golden bytes, and no other file, such as a partly written one,
    // is left in the folder.
    QCOMPARE(file.readAll(), golden());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {DataFileName});
}

QTEST_APPLESS_MAIN(tst_DataFile)
#include "tst_datafile.moc"
