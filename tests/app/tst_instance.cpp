// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "support/files.h"
#include "toolkit/instancelock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

using namespace tintara;

namespace {

// Everything in the folder, sockets too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// One Tintara per preferences folder, tried with the real program: a second start hands over to
// the running one and ends, so that only one process ever writes the library; the commands of
// the command line stay apart from that.
class tst_Instance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aSecondStartHandsOver_data();
    void aSecondStartHandsOver();
    void aStartAfterTheFirstEndedIsFirst_data();
    void aStartAfterTheFirstEndedIsFirst();
    void aHolderThatDoesNotAnswer_data();
    void aHolderThatDoesNotAnswer();

private:
    struct Run
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    QProcess *start(const QStringList &arguments = {});
    bool startFirst();
    Run run(const QStringList &arguments = {});
    QString dataFile() const { return m_config->filePath(library::DataFileName); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_runtime;
    QString m_runtimePath;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

void tst_Instance::init()
{
    // A folder of its own for each test's preferences and sockets: tests that run side by side
    // share nothing.
    m_config = std::make_unique<QTemporaryDir>();
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid() && m_runtime->isValid());
    m_runtimePath = m_runtime->path();
}

void tst_Instance::cleanup()
{
    for (const std::unique_ptr<QProcess> &program : m_programs) {
        program->kill();
        program->waitForFinished();
    }
    m_programs.clear();
}

QProcess *tst_Instance::start(const QStringList &arguments)
{
    auto *program = m_programs.emplace_back(std::make_unique<QProcess>()).get();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_config->path());
    environment.insert("XDG_RUNTIME_DIR", m_runtimePath);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings are how the test sees a raise (aSecondStartHandsOver): shown as they are.
    for (const char *name : {"QT_LOGGING_RULES", "QT_MESSAGE_PATTERN", "QT_FATAL_WARNINGS"})
        environment.remove(QString::fromLatin1(name));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(TINTARA_BINARY), arguments);
    return program;
}

// Starts the program and waits for its window: the start-up write of the library comes after the
// window's first frame, when the event loop that answers later starts runs.
bool tst_Instance::startFirst()
{
    QFile::remove(dataFile());
    QProcess *program = start();
    return program->waitForStarted()
        && QTest::qWaitFor([this] { return QFile::exists(dataFile()); }, 30000)
        && program->state() == QProcess::Running;
}

tst_Instance::Run tst_Instance::run(const QStringList &arguments)
{
    QProcess *program = start(arguments);
    Run result;
    if (!program->waitForFinished(30000) || program->exitStatus() != QProcess::NormalExit)
        return result;
    result.status = program->exitCode();
    result.out = program->readAllStandardOutput();
    result.err = program->readAllStandardError();
    return result;
}

void tst_Instance::aSecondStartHandsOver_data()
{
    QTest::addColumn<int>("runtimeDepth");
    QTest::newRow("runtime folder") << 0;
    // A socket's address holds about a hundred bytes of path.
    QTest::newRow("runtime folder deeper than a socket address") << 160;
}

void tst_Instance::aSecondStartHandsOver()
{
    QFETCH(int, runtimeDepth);
    if (runtimeDepth > 0) {
        m_runtimePath = m_runtime->filePath(QString(runtimeDepth, u'r'));
        QVERIFY(QDir().mkpath(m_runtimePath));
        QVERIFY(QFile::setPermissions(
            m_runtimePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(startFirst());
    QProcess *first = m_programs.front().get();
    const QByteArray library = bytesOf(dataFile());
    QVERIFY(!library.isEmpty());
    const QDateTime written = QFileInfo(dataFile()).lastModified();

    for (int n = 0; n < 2; ++n) {
        const Run second = run();
        QCOMPARE(second.status, 0);
        QCOMPARE(second.err, QByteArray());
        QCOMPARE(second.out, QByteArray());
    }
    // The first goes on alone: nobody else wrote the library.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(QFileInfo(dataFile()).lastModified(), written);

    ::kill(first->processId(), SIGTERM);
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    // It brought its window to the front for each of them; the offscreen platform says it cannot
    // raise a window, which is how a test sees it tried.
    QCOMPARE(first->readAllStandardError().count("does not support raise()"), 2);
    QCOMPARE(bytesOf(dataFile()), library);
    // It leaves neither its socket nor its lock behind.
    QCOMPARE(entries(m_runtimePath), QStringList());
    QCOMPARE(entries(m_config->path()), QStringList {QString::fromLatin1(library::DataFileName)});
}

void tst_Instance::aStartAfterTheFirstEndedIsFirst_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("ended by SIGTERM") << int(SIGTERM);
    // Its lock and socket stay behind, of a process that no longer runs.
    QTest::newRow("killed by SIGKILL") << int(SIGKILL);
    // One killed while it made its lock, long ago.
    QTest::newRow("a lock that names no process") << 0;
}

void tst_Instance::aStartAfterTheFirstEndedIsFirst()
{
    QFETCH(int, signal);
    const QString lockFile = m_config->filePath("tintara.lock");
    if (signal == 0) {
        writeBytes(lockFile, {});
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(
            QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    } else {
        QVERIFY(startFirst());
        QProcess *first = m_programs.front().get();
        ::kill(first->processId(), signal);
        QVERIFY(first->waitForFinished(30000));
        if (signal == SIGKILL) {
            QVERIFY(QFile::exists(lockFile));
            QCOMPARE(entries(m_runtimePath).size(), 1);
        }
    }

    // The next start opens the window (and writes the library at its start) and stays...
    QVERIFY(startFirst());
    QProcess *next = m_programs.back().get();
    // ...and the one after it hands over to it.
    const Run later = run();
    QCOMPARE(later.status, 0);
    QCOMPARE(later.err, QByteArray());
    QCOMPARE(next->state(), QProcess::Running);
    ::kill(next->processId(), SIGTERM);
    QVERIFY(next->waitForFinished(30000));
    QCOMPARE(next->exitCode(), 0);
}

void tst_Instance::aHolderThatDoesNotAnswer_data()
{
    QTest::addColumn<bool>("listening");
    // A Tintara that has just taken the lock, or one that hangs.
    QTest::newRow("lock without a socket") << false;
    QTest::newRow("socket that never answers") << true;
}

void tst_Instance::aHolderThatDoesNotAnswer()
{
    QFETCH(bool, listening);
    // This test process holds the folder: a live process, so its lock is not stale.
    QLockFile lock(m_config->filePath("tintara.lock"));
    std::optional<InstanceLock> silent;
    if (listening) {
        silent.emplace(m_config->path(), m_runtimePath);
        QCOMPARE(silent->claim(), InstanceLock::Claim::First);
    } else {
        QVERIFY(lock.tryLock(0));
    }
    const QStringList before = entries(m_config->path());

    // No second window that could write the library over the holder's: a message and a failure.
    const Run blocked = run();
    QCOMPARE(blocked.status, 3);
    QVERIFY2(blocked.err.startsWith("tintara: another Tintara uses the preferences folder "
                 + QFile::encodeName(m_config->path()))
            && blocked.err.count('\n') == 1,
        blocked.err.constData());
    QCOMPARE(entries(m_config->path()), before);

    // The commands of the command line only read, and never wait for the lock.
    const Run exported = run({"--export", "gpl", "--scheme", "1"});
    QCOMPARE(exported.status, 0);
    QVERIFY(exported.out.startsWith("GIMP Palette\n"));
    QCOMPARE(run({"--version"}).status, 0);
}

QTEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
