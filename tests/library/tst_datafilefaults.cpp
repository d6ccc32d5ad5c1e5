// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "mainwindow/window1.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintara;

namespace {

const QString CouldNotSave = QStringLiteral("messageBox Tintara could not save your color schemes");

/**
 * Makes a file or folder read-only for as long as it lives. Permission bits do not stop root, so
 * root gets the immutable attribute, which stops every writer.
 */
class ReadOnly
{
public:
    explicit ReadOnly(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            struct stat info = {};
            m_done = ::stat(m_path.constData(), &info) == 0
                && ::chmod(m_path.constData(), info.st_mode & ~mode_t(0222)) == 0;
            m_mode = info.st_mode;
        } else {
            m_done = setImmutable(true);
        }
    }
    ~ReadOnly()
    {
        if (!m_done)
            return;
        if (::geteuid() != 0)
            ::chmod(m_path.constData(), m_mode);
        else
            setImmutable(false);
    }
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;

    bool done() const { return m_done; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray m_path;
    mode_t m_mode = 0;
    bool m_done = false;
};

} // namespace

// The data file when the disk, the folder or the file itself gets in the way: no crash, the file
// on disk never cut short or lost, the library in memory kept, and the user told why.
class tst_DataFileFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void missingPreferencesFolderIsCreated();
    void preferencesFolderThatIsAFile();
    void readOnlyPreferencesFolder_data();
    void readOnlyPreferencesFolder();
    void readOnlyDataFile();
    void unreadableDataFileLeavesTheOldFileAlone();
    void dataFileVanishesBeforeClose_data();
    void dataFileVanishesBeforeClose();
    void diskFillsWhileClosing();
    void diskFillsAtStartUp_data();
    void diskFillsAtStartUp();

private:
    QString dataFile() const { return m_env->preferencesFile(library::DataFileName); }
    void renameSchemeTwo(Window1 *w, const QString &name);
    void verifyMessages(const QString &path, int count) const;

    std::unique_ptr<TestEnvironment> m_env;
};

void tst_DataFileFaults::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_DataFileFaults::cleanup()
{
    m_env.reset();
}

// Chooses scheme 2, names it and presses Save Scheme: the library in memory changes.
void tst_DataFileFaults::renameSchemeTwo(Window1 *w, const QString &name)
{
    QTest::mouseClick(controls(w).SchemeButton[1], Qt::LeftButton);
    controls(w).SchemeName[1]->setText(name);
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QCOMPARE(w->library().table()[1][0], name);
}

// Every call so far is the message about a failed save of the file at path, and there are count.
void tst_DataFileFaults::verifyMessages(const QString &path, int count) const
{
    const QStringList &calls = m_env->platform.calls;
    QCOMPARE(calls.size(), count);
    for (const QString &call : calls) {
        QVERIFY2(call.startsWith(CouldNotSave), qPrintable(call));
        QVERIFY2(call.contains(path), qPrintable(call));
    }
}

void tst_DataFileFaults::missingPreferencesFolderIsCreated()
{
    const QString folder = m_env->preferences.filePath(QStringLiteral("Library/Preferences"));
    m_env->platform.preferences = folder;
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), library::defaults());
    QCOMPARE(
        bytesOf(folder + "/" + library::DataFileName), library::serialize(w->library().table()));
    QVERIFY2(m_env->platform.calls.isEmpty(), qPrintable(m_env->platform.calls.join('\n')));
}

void tst_DataFileFaults::preferencesFolderThatIsAFile()
{
    const QString notAFolder = m_env->preferencesFile(QStringLiteral("Preferences"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a file where the folder should be\n");
    file.close();
    m_env->platform.preferences = notAFolder;

    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), library::defaults());
    verifyMessages(notAFolder, 1);
    QVERIFY2(m_env->platform.calls.first().contains("cannot be created"),
        qPrintable(m_env->platform.calls.first()));

    renameSchemeTwo(w, QStringLiteral("Kept in memory"));
    verifyMessages(notAFolder, 2);
    QCOMPARE(w->library().table()[1][0], QStringLiteral("Kept in memory"));
    w->close();
    verifyMessages(notAFolder, 3);
    QCOMPARE(bytesOf(notAFolder), QByteArray("a file where the folder should be\n"));
}

void tst_DataFileFaults::readOnlyPreferencesFolder_data()
{
    QTest::addColumn<bool>("withDataFile");
    QTest::newRow("with a data file") << true;
    QTest::newRow("without one") << false;
}

void tst_DataFileFaults::readOnlyPreferencesFolder()
{
    QFETCH(bool, withDataFile);
    library::Table stored = library::defaults();
    stored[0][0] = QStringLiteral("Porch");
    if (withDataFile)
        QCOMPARE(library::writeFile(dataFile(), stored), QString());
    const QByteArray before = bytesOf(dataFile());

    ReadOnly readOnly(m_env->preferences.path());
    if (!readOnly.done())
        QSKIP("this file system cannot make a folder read-only");
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), withDataFile ? stored : library::defaults());
    QCOMPARE(
        controls(w).SchemeName[0]->text(), withDataFile ? QStringLiteral("Porch") : "Demo Scheme");
    // The rewrite at start-up fails, and so do Save Scheme and the write at close.
    verifyMessages(dataFile(), 1);
    renameSchemeTwo(w, QStringLiteral("Not on disk"));
    verifyMessages(dataFile(), 2);
    // The first close keeps the window open for the user to make room; the next one quits.
    QVERIFY(!w->close());
    verifyMessages(dataFile(), 3);
    QVERIFY(m_env->platform.calls.last().contains("Tintara stays open"));
    QVERIFY(w->close());
    verifyMessages(dataFile(), 3);

    QCOMPARE(bytesOf(dataFile()), before);
    QCOMPARE(QFile::exists(dataFile()), withDataFile);
    const QStringList left
        = QDir(m_env->preferences.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left, withDataFile ? QStringList {library::DataFileName} : QStringList {});
}

void tst_DataFileFaults::readOnlyDataFile()
{
    library::Table stored = library::defaults();
    stored[3][10] = QStringLiteral("Tiles");
    QCOMPARE(library::writeFile(dataFile(), stored), QString());
    const QByteArray before = bytesOf(dataFile());

    ReadOnly readOnly(dataFile());
    if (!readOnly.done())
        QSKIP("this file system cannot make a file read-only");
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), stored);
    renameSchemeTwo(w, QStringLiteral("Not on disk"));
    w->close();
    // As root the attribute stops even the replacing rename; as a user, permission bits on the
    // file do not, and the file is replaced whole.
    if (::geteuid() == 0) {
        verifyMessages(dataFile(), 3);
        QCOMPARE(bytesOf(dataFile()), before);
    } else {
        QVERIFY(m_env->platform.calls.isEmpty());
    }
    QCOMPARE(QDir(m_env->preferences.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList {library::DataFileName});
}

void tst_DataFileFaults::unreadableDataFileLeavesTheOldFileAlone()
{
    // A data file that cannot be read (here a folder of that name) beside the previous version's
    // file: the old file is neither imported nor deleted.
    QVERIFY(QDir(m_env->preferences.path()).mkdir(library::DataFileName));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"),
        m_env->preferencesFile(library::LegacyFileName)));
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), library::defaults());
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY(m_env->platform.calls.first().startsWith(
        "messageBox Tintara could not read your color schemes from"));
    w->close();
    QCOMPARE(bytesOf(m_env->preferencesFile(library::LegacyFileName)),
        bytesOf(QStringLiteral(TEST_DATA_DIR "/legacy.plist")));
    QVERIFY(QFileInfo(dataFile()).isDir());
}

void tst_DataFileFaults::dataFileVanishesBeforeClose_data()
{
    QTest::addColumn<QString>("whatGoes");
    QTest::newRow("the data file") << "file";
    QTest::newRow("the whole folder") << "folder";
    QTest::newRow("the file, replaced by a folder") << "replaced";
}

void tst_DataFileFaults::dataFileVanishesBeforeClose()
{
    QFETCH(QString, whatGoes);
    Window1 *w = m_env->openMainWindow();
    renameSchemeTwo(w, QStringLiteral("Written at close"));
    QVERIFY(m_env->platform.calls.isEmpty());
    const library::Table inMemory = w->library().table();

    if (whatGoes == "folder") {
        QVERIFY(QDir(m_env->preferences.path()).removeRecursively());
    } else {
        QVERIFY(QFile::remove(dataFile()));
        if (whatGoes == "replaced")
            QVERIFY(QDir(m_env->preferences.path()).mkdir(library::DataFileName));
    }
    if (whatGoes == "replaced") {
        // Nothing may be written over the folder; the user hears why, and the window stays
        // open until a second close.
        QVERIFY(!w->close());
        verifyMessages(dataFile(), 1);
        QVERIFY(QFileInfo(dataFile()).isDir());
        QVERIFY(w->close());
        verifyMessages(dataFile(), 1);
        return;
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Window1::existing(), nullptr);
    QVERIFY2(m_env->platform.calls.isEmpty(), qPrintable(m_env->platform.calls.join('\n')));
    QFile file(dataFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file), inMemory);
}

void tst_DataFileFaults::diskFillsWhileClosing()
{
    Window1 *w = m_env->openMainWindow();
    const QByteArray before = bytesOf(dataFile());
    QTest::mouseClick(controls(w).SchemeButton[1], Qt::LeftButton);
    controls(w).SchemeName[1]->setText(QStringLiteral("Kept though the disk was full"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    // The file as it was before Save Scheme wrote it, so that the close must write it again.
    writeBytes(dataFile(), before);
    {
        FileSizeLimit full(100);
        QVERIFY2(!w->close(), "the window stays open while its library is not on disk");
    }
    verifyMessages(dataFile(), 1);
    QVERIFY2(m_env->platform.calls.first().contains("File too large"),
        qPrintable(m_env->platform.calls.first()));
    QCOMPARE(bytesOf(dataFile()), before);
    QCOMPARE(QDir(m_env->preferences.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList {library::DataFileName});

    // With room again, the next close writes what was in memory.
    QVERIFY(w->close());
    QFile file(dataFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file)[1][0], QStringLiteral("Kept though the disk was full"));
}

void tst_DataFileFaults::diskFillsAtStartUp_data()
{
    QTest::addColumn<bool>("legacyOnly");
    QTest::newRow("current file") << false;
    QTest::newRow("only the previous version's file") << true;
}

void tst_DataFileFaults::diskFillsAtStartUp()
{
    QFETCH(bool, legacyOnly);
    const QString legacy = m_env->preferencesFile(library::LegacyFileName);
    library::Table stored = library::defaults();
    stored[27][0] = QStringLiteral("Last slot");
    if (legacyOnly)
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"), legacy));
    else
        QCOMPARE(library::writeFile(dataFile(), stored), QString());
    const QByteArray before = bytesOf(legacyOnly ? legacy : dataFile());

    Window1 *w = nullptr;
    {
        FileSizeLimit full(100);
        w = m_env->openMainWindow();
    }
    verifyMessages(dataFile(), 1);
    if (legacyOnly) {
        QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Kitchen"));
        // The old file goes only once the new one is written.
        QCOMPARE(bytesOf(legacy), before);
        QVERIFY(!QFile::exists(dataFile()));
    } else {
        QCOMPARE(w->library().table(), stored);
        QCOMPARE(bytesOf(dataFile()), before);
    }

    // With room on the disk again, the close writes the library, and the old file can go at
    // the next start.
    const library::Table inMemory = w->library().table();
    w->close();
    QCOMPARE(m_env->platform.calls.size(), 1);
    QFile file(dataFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file), inMemory);
}

QTEST_MAIN(tst_DataFileFaults)
#include "tst_datafilefaults.moc"
