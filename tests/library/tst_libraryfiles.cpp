// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "scheme/text.h"
#include "library/schemelibrary.h"
#include "mainwindow/window1.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <optional>

using namespace tintara;

namespace {

QByteArray golden()
{
    return bytesOf(QStringLiteral(TEST_DATA_DIR "/defaults.golden"));
}

// A character outside the first plane: four bytes in UTF-8, two code units in a QString.
const QString Grinning = QString::fromUtf8("\xF0\x9F\x98\x80");

void paste(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

} // namespace

// What the library's files can hold and what the user is told about them: limits that keep
// every file Tintara writes readable whole, files made elsewhere kept as a copy, the previous
// version's file taken over when it can be read at last, and messages in front of the window.
class tst_LibraryFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpMessagesWaitForTheWindow_data();
    void startUpMessagesWaitForTheWindow();
    void theStartWritesAfterTheFirstFrameBeforeAnyInput_data();
    void theStartWritesAfterTheFirstFrameBeforeAnyInput();
    void theLargestLibraryIsReadBackWhole();
    void namesAndNotesKeepToTheLimit();
    void aFileMadeElsewhereIsKeptAsACopy_data();
    void aFileMadeElsewhereIsKeptAsACopy();
    void saveSchemeOverAnUnreadableFileSaysSoOnce();
    void anUnreadableOldFileIsTakenOverOnceItCanBeRead();
    void oldSchemesThatFindNoPlaceStayInTheOldFile();

private:
    Window1 *restart();
    QString path(const char *name) const
    {
        return m_env->preferencesFile(QString::fromLatin1(name));
    }

    std::unique_ptr<TestEnvironment> m_env;
};

void tst_LibraryFiles::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_LibraryFiles::cleanup()
{
    m_env.reset();
}

Window1 *tst_LibraryFiles::restart()
{
    if (Window1 *w = Window1::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_env->openMainWindow();
}

void tst_LibraryFiles::startUpMessagesWaitForTheWindow_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("an unreadable data file") << false;
    QTest::newRow("a start-up write that fails") << true;
}

void tst_LibraryFiles::startUpMessagesWaitForTheWindow()
{
    QFETCH(bool, diskFull);
    if (diskFull)
        writeBytes(path(library::DataFileName), golden());
    else
        QVERIFY(QDir(m_env->preferences.path()).mkdir(library::DataFileName));
    QStringList seen;
    m_env->platform.onMessageBox = [&seen](const QString &, QWidget *about) {
        Window1 *window = Window1::existing();
        seen << QStringLiteral("window %1, shown %2, about it %3")
                    .arg(window != nullptr)
                    .arg(window && window->isVisible())
                    .arg(about != nullptr && about == window);
    };
    {
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (diskFull)
            fullDisk = std::make_unique<FileSizeLimit>(100);
        Window1 *w = Window1::instance();
        QVERIFY2(seen.isEmpty(), "a message came before the window was on screen");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(!w->library().settlePending());
    }
    QTRY_COMPARE(seen, QStringList {"window 1, shown 1, about it 1"});
    QCOMPARE(m_env->platform.calls.size(), 1);
}

void tst_LibraryFiles::theStartWritesAfterTheFirstFrameBeforeAnyInput_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("the first frame") << QStringLiteral("frame");
    QTest::newRow("a key typed before it") << QStringLiteral("key");
    QTest::newRow("a click before it") << QStringLiteral("click");
}

void tst_LibraryFiles::theStartWritesAfterTheFirstFrameBeforeAnyInput()
{
    QFETCH(QString, first);
    const QString data = path(library::DataFileName);
    Window1 *w = Window1::instance();
    QVERIFY2(!QFile::exists(data), "written before the window was on screen");
    if (first == QLatin1String("frame")) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(QFile::exists(data));
        QCOMPARE(m_env->platform.calls.size(), 0);
        return;
    }
    // Whatever the input sets off finds the library on disk already.
    std::optional<bool> writtenWhenHandled;
    if (first == QLatin1String("key")) {
        QLineEdit *field = controls(w).EditField[0];
        connect(field, &QLineEdit::textChanged, w,
            [&] { writtenWhenHandled = writtenWhenHandled.value_or(QFile::exists(data)); });
        QTest::keyClick(field, Qt::Key_7);
    } else {
        QRadioButton *button = controls(w).SchemeButton[0];
        connect(button, &QRadioButton::toggled, w,
            [&] { writtenWhenHandled = writtenWhenHandled.value_or(QFile::exists(data)); });
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY2(writtenWhenHandled.has_value(), "the input reached no handler");
    QVERIFY(*writtenWhenHandled);
    QCOMPARE(QFile(data).size(), golden().size());
}

void tst_LibraryFiles::theLargestLibraryIsReadBackWhole()
{
    // Every name and note full of four-byte characters, every component three digits.
    QString longest;
    while (longest.size() + Grinning.size() <= library::ValueLimit)
        longest += Grinning;
    library::Table largest;
    for (auto &row : largest) {
        row.fill(QStringLiteral("255"));
        for (int column : {0, 10, 11, 12})
            row[column] = longest;
    }
    QCOMPARE(limited(longest), longest);
    const QString file = path(library::DataFileName);
    QCOMPARE(library::writeFile(file, largest), QString());
    QVERIFY2(QFileInfo(file).size() < library::ReadLimit / 3, "far inside what is read whole");
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    library::Overflow overflow;
    QCOMPARE(library::read(in, &overflow), largest);
    QVERIFY(!overflow.any());

    // The program starts from it without a word and writes it back unchanged.
    const QByteArray before = bytesOf(file);
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), largest);
    QCOMPARE(controls(w).SchemeName[0]->text(), longest);
    QCOMPARE(bytesOf(file), before);
    QVERIFY(m_env->platform.calls.isEmpty());
    QVERIFY(!QFile::exists(file + QStringLiteral(".bak")));
}

void tst_LibraryFiles::namesAndNotesKeepToTheLimit()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[1], Qt::LeftButton);
    QLineEdit *name = controls(w).SchemeName[1];
    QLineEdit *note = controls(w).Comment[0];
    QString pasted = QStringLiteral("A");
    for (int i = 0; i < 300; ++i)
        pasted += Grinning;
    // "A" and 127 whole characters make 255 code units; the 128th would be cut in half.
    paste(name, pasted);
    QCOMPARE(name->text(), pasted.left(library::ValueLimit));
    paste(note, QStringLiteral("Walls\n") + QString(400, u'x'));
    QCOMPARE(note->text(), QStringLiteral("Walls ") + QString(library::ValueLimit - 6, u'x'));
    // A half character is never kept, even where the cut falls through one.
    paste(note, QStringLiteral("x") + pasted);
    QCOMPARE(note->text(), (QStringLiteral("x") + pasted).left(library::ValueLimit - 1));
    // Typing past the limit adds nothing.
    note->end(false);
    QTest::keyClicks(note, QStringLiteral("z"));
    QCOMPARE(note->text().size(), library::ValueLimit - 1 + 1);
    QTest::keyClicks(note, QStringLiteral("z"));
    QCOMPARE(note->text().size(), library::ValueLimit);

    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    const Scheme::Row stored = w->library().row(2);
    w = restart();
    QCOMPARE(w->library().row(2), stored);
    QCOMPARE(stored[0], pasted.left(library::ValueLimit));
    QVERIFY(m_env->platform.calls.isEmpty());
}

void tst_LibraryFiles::aFileMadeElsewhereIsKeptAsACopy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("earlierCopy");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("folder");
    const QByteArray lines = golden();
    QByteArray longName = lines;
    longName.replace("Demo Scheme", QByteArray(300, 'n'));
    QTest::newRow("a name longer than a field keeps")
        << longName << false << QString(library::ValueLimit, u'n') << QString();
    QTest::newRow("lines after the last scheme")
        << lines + "one more\n"
        << false << QStringLiteral("Demo Scheme") << QString();
    QTest::newRow("more than is read") << QByteArray(library::ReadLimit + 10, 'x') << false
                                       << QString(library::ValueLimit, u'x') << QString();
    QTest::newRow("beside an earlier copy") << lines + "one more\n"
                                            << true << QStringLiteral("Demo Scheme") << QString();
    // The folder's name is the user's: the message's figures never land in it.
    QTest::newRow("in a folder named with %3")
        << lines + "one more\n"
        << false << QStringLiteral("Demo Scheme") << QStringLiteral("colors %1 %3");
}

void tst_LibraryFiles::aFileMadeElsewhereIsKeptAsACopy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, earlierCopy);
    QFETCH(QString, firstName);
    QFETCH(QString, folder);
    if (!folder.isEmpty()) {
        QVERIFY(QDir(m_env->preferences.path()).mkdir(folder));
        m_env->platform.preferences = m_env->preferences.filePath(folder);
    }
    const QString file
        = QDir(m_env->platform.preferences).filePath(QLatin1String(library::DataFileName));
    writeBytes(file, bytes);
    const QString copy = file + (earlierCopy ? QStringLiteral(".bak.2") : QStringLiteral(".bak"));
    if (earlierCopy)
        writeBytes(file + QStringLiteral(".bak"), "an earlier copy\n");

    Window1 *w = m_env->openMainWindow();
    QCOMPARE(bytesOf(copy), bytes);
    if (earlierCopy)
        QCOMPARE(bytesOf(file + QStringLiteral(".bak")), QByteArray("an earlier copy\n"));
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().contains(
                 QStringLiteral("A copy of it as it was is kept in \"%1\"").arg(copy)),
        qPrintable(m_env->platform.calls.first()));
    QCOMPARE(w->library().row(1)[0], firstName);
    // What the file now holds Tintara keeps whole: the next start says nothing, copies nothing.
    const QByteArray rewritten = bytesOf(file);
    QCOMPARE(rewritten, library::serialize(w->library().table()));
    m_env->platform.calls.clear();
    w = restart();
    QVERIFY(m_env->platform.calls.isEmpty());
    QCOMPARE(bytesOf(file), rewritten);
    QVERIFY(
        !QFile::exists(file + (earlierCopy ? QStringLiteral(".bak.3") : QStringLiteral(".bak.2"))));
}

void tst_LibraryFiles::saveSchemeOverAnUnreadableFileSaysSoOnce()
{
    QVERIFY(QDir(m_env->preferences.path()).mkdir(library::DataFileName));
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(m_env->platform.calls.size(), 1);
    m_env->platform.calls.clear();
    QTest::mouseClick(controls(w).SchemeButton[2], Qt::LeftButton);
    controls(w).SchemeName[2]->setText(QStringLiteral("Porch"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().startsWith(
                 QStringLiteral("messageBox Your color schemes are not saved: Tintara could not "
                                "read \"%1\"")
                     .arg(path(library::DataFileName))),
        qPrintable(m_env->platform.calls.first()));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY(w->close());
    QVERIFY(QFileInfo(path(library::DataFileName)).isDir());
}

void tst_LibraryFiles::anUnreadableOldFileIsTakenOverOnceItCanBeRead()
{
    // The first start: the old file cannot be read (a folder of its name). The defaults go to
    // the data file, the old file stays, and the user hears that it will be tried again.
    const QString old = path(library::LegacyFileName);
    QVERIFY(QDir().mkdir(old));
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().contains(QLatin1String("tries again")),
        qPrintable(m_env->platform.calls.first()));
    QCOMPARE(bytesOf(path(library::DataFileName)), golden());
    // Meanwhile the user saves scheme 7, the old file's own seventh.
    QTest::mouseClick(controls(w).SchemeButton[6], Qt::LeftButton);
    controls(w).SchemeName[6]->setText(QStringLiteral("Porch"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);

    // The second start: still unreadable; still said, the library as the user left it.
    m_env->platform.calls.clear();
    w = restart();
    QCOMPARE(m_env->platform.calls.size(), 1);
    QCOMPARE(controls(w).SchemeName[6]->text(), QStringLiteral("Porch"));
    QVERIFY(QFileInfo(old).isDir());

    // The third start: the old file can be read. Its schemes go where the user has not been;
    // the one whose place is taken goes to the first free slot.
    QVERIFY(QDir().rmdir(old));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"), old));
    m_env->platform.calls.clear();
    w = restart();
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().contains(QLatin1String("at last")),
        qPrintable(m_env->platform.calls.first()));
    const library::Table table = w->library().table();
    QCOMPARE(table[0][0], QStringLiteral("Kitchen"));
    QCOMPARE(table[6][0], QStringLiteral("Porch"));
    QCOMPARE(table[1][0], QStringLiteral("Café terrace"));
    QCOMPARE(table[1][10], QStringLiteral("Awning"));
    QCOMPARE(table[27][0], QStringLiteral("Last slot"));
    QCOMPARE(bytesOf(path(library::DataFileName)), library::serialize(table));
    QVERIFY2(!QFile::exists(old), "all of it was taken over");

    // The fourth start: nothing more to take over, nothing to say.
    m_env->platform.calls.clear();
    w = restart();
    QVERIFY(m_env->platform.calls.isEmpty());
    QCOMPARE(w->library().table(), table);
}

void tst_LibraryFiles::oldSchemesThatFindNoPlaceStayInTheOldFile()
{
    // Every slot in use when the old file can at last be read: its schemes have nowhere to go.
    library::Table full = library::defaults();
    for (int row = 0; row < library::Rows; ++row)
        full[row][0] = QStringLiteral("Used %1").arg(row + 1);
    QCOMPARE(library::writeFile(path(library::DataFileName), full), QString());
    QVERIFY(
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"), path(library::LegacyFileName)));
    QSettings(m_env->preferencesFile(QStringLiteral("tintara.conf")), QSettings::IniFormat)
        .setValue(QStringLiteral("library/takeOverOldFile"), true);

    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), full);
    QCOMPARE(m_env->platform.calls.size(), 2);
    QVERIFY2(m_env->platform.calls[0].endsWith(
                 QStringLiteral("stay in that file: Kitchen, Café terrace, Last slot.")),
        qPrintable(m_env->platform.calls[0]));
    QVERIFY2(m_env->platform.calls[1].contains(QLatin1String("kept where it is")),
        qPrintable(m_env->platform.calls[1]));
    QCOMPARE(bytesOf(path(library::LegacyFileName)),
        bytesOf(QStringLiteral(TEST_DATA_DIR "/legacy.plist")));
    // Told once: the next start leaves the old file alone.
    m_env->platform.calls.clear();
    restart();
    QVERIFY(m_env->platform.calls.isEmpty());
    QVERIFY(QFile::exists(path(library::LegacyFileName)));
}

QTEST_MAIN(tst_LibraryFiles)
#include "tst_libraryfiles.moc"
