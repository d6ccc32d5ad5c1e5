// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "scheme/scheme.h"
#include "support/files.h"
#include "app/startup.h"
#include "support/fakeplatform.h"
#include "toolkit/instancelock.h"
#include "toolkit/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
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

// The data file's lines: 13 for each scheme, in order.
QList<QByteArray> linesOf(const QString &path)
{
    QList<QByteArray> lines = bytesOf(path).split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Sends bytes to the socket at path as any process of the user could, and gives what comes
// back before the other end closes; nothing when it cannot connect or the other end keeps the
// connection open.
std::optional<QByteArray> exchange(const QString &path, const QByteArray &bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return std::nullopt;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    QByteArray received;
    for (;;) {
        // The program closes every connection within seconds, answered or not: nothing after
        // 30 seconds means it kept one open.
        pollfd readable = {fd, POLLIN, 0};
        if (::poll(&readable, 1, 30000) <= 0) {
            ::close(fd);
            return std::nullopt;
        }
        char chunk[256];
        const ssize_t size = ::recv(fd, chunk, sizeof chunk, 0);
        if (size <= 0)
            break;
        received.append(chunk, size);
    }
    ::close(fd);
    return received;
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
    void onlyTheUserMayConnect();
    void aStartAfterTheFirstEndedIsFirst_data();
    void aStartAfterTheFirstEndedIsFirst();
    void aHolderThatDoesNotAnswer_data();
    void aHolderThatDoesNotAnswer();
    void anImportGoesToTheRunningProgram_data();
    void anImportGoesToTheRunningProgram();
    void aMalformedRequestIsRefused_data();
    void aMalformedRequestIsRefused();
    void anImportGivenUpOnNeverHappens();
    void aLockFromAnotherComputerIsNamed_data();
    void aLockFromAnotherComputerIsNamed();
    void aLockFromAnotherComputerIsTakenOverWhenAllowed_data();
    void aLockFromAnotherComputerIsTakenOverWhenAllowed();

private:
    struct Run
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    QProcess *start(const QStringList &arguments = {}, const QString &folder = {},
        const QList<std::pair<QString, QString>> &variables = {});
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

QProcess *tst_Instance::start(const QStringList &arguments, const QString &folder,
    const QList<std::pair<QString, QString>> &variables)
{
    auto *program = m_programs.emplace_back(std::make_unique<QProcess>()).get();
    if (!folder.isEmpty())
        program->setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_config->path());
    environment.insert("XDG_RUNTIME_DIR", m_runtimePath);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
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

void tst_Instance::onlyTheUserMayConnect()
{
    // Qt takes a runtime folder only while it is the user's alone; the socket keeps other users
    // out by itself too (Linux asks for write permission on it to connect), should the folder
    // ever be opened to them.
    QVERIFY(startFirst());
    const QStringList sockets = entries(m_runtimePath);
    QCOMPARE(sockets.size(), 1);
    struct stat status = {};
    QCOMPARE(::lstat(QFile::encodeName(QDir(m_runtimePath).filePath(sockets.front())).constData(),
                 &status),
        0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_uid, ::getuid());
    QVERIFY2((status.st_mode & (S_IRWXG | S_IRWXO)) == 0,
        qPrintable(QString::number(status.st_mode & 07777, 8)));
    // And the user still may.
    QVERIFY(exchange(QDir(m_runtimePath).filePath(sockets.front()), "raise\n"));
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

void tst_Instance::anImportGoesToTheRunningProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    QTest::newRow("scheme 1") << "sunny.gpl" << 1;
    QTest::newRow("a name with spaces, a line feed and non-ASCII letters")
        << "Caf\u00e9 \u6771\u4eac\nzwei \U0001F3A8.gpl" << 17;
}

// While Tintara runs, --import hands the file to it: the running program puts it into its
// library and saves it, so that its own writes keep it; nobody else writes the data file.
void tst_Instance::anImportGoesToTheRunningProgram()
{
    QFETCH(QString, file);
    QFETCH(int, number);
    QVERIFY(startFirst());
    QProcess *first = m_programs.front().get();
    const QList<QByteArray> before = linesOf(dataFile());
    QCOMPARE(before.size(), library::Lines);
    const QString path = m_runtime->filePath(file);
    writeBytes(path,
        "GIMP Palette\nName: Sunny Side\n#\n255 0 0\tRed one\n0 255 0\tGreen\n0 0 255\tBlue\n");
    QList<QByteArray> expected = before;
    const char *row[] = {"Sunny Side", "255", "0", "0", "0", "255", "0", "0", "0", "255", "Red one",
        "Green", "Blue"};
    for (int column = 0; column < library::Columns; ++column)
        expected[(number - 1) * library::Columns + column] = row[column];

    // Named from the file's own folder: the running program, elsewhere, gets the whole path.
    QProcess *import
        = start({"--import", QFileInfo(path).fileName(), "--scheme", QString::number(number)},
            m_runtime->path());
    QVERIFY(import->waitForFinished(30000));
    QVERIFY2(import->exitCode() == 0, import->readAllStandardError().constData());
    QCOMPARE(import->readAllStandardError(), QByteArray());
    QCOMPARE(linesOf(dataFile()), expected);
    // The command took no lock of its own and left nothing behind.
    QCOMPARE(first->state(), QProcess::Running);

    // A file that cannot be read: the running program says why, and its library stays.
    const Run missing = run({"--import", m_runtime->filePath("none.gpl"), "--scheme", "2"});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.startsWith("tintara: cannot import ") && missing.err.count('\n') == 1,
        missing.err.constData());
    QCOMPARE(linesOf(dataFile()), expected);

    // The running program's own last write keeps the import: it is in the library it holds.
    ::kill(first->processId(), SIGTERM);
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(linesOf(dataFile()), expected);
}

void tst_Instance::aMalformedRequestIsRefused_data()
{
    // %p stands for the palette's path in base64, %r for a relative path, %u for a deadline a
    // minute ahead, %g for one a second ago.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("taken");
    QTest::newRow("well formed, taken") << QByteArray("import 2 %p %u\n") << true;
    QTest::newRow("scheme 0") << QByteArray("import 0 %p %u\n") << false;
    QTest::newRow("scheme 29") << QByteArray("import 29 %p %u\n") << false;
    QTest::newRow("scheme with a sign") << QByteArray("import +2 %p %u\n") << false;
    QTest::newRow("scheme with a leading zero") << QByteArray("import 02 %p %u\n") << false;
    QTest::newRow("a relative path") << QByteArray("import 2 %r %u\n") << false;
    QTest::newRow("a path with a zero byte") << "import 2 " + QByteArray("/x\0.gpl", 7).toBase64()
            + " %u\n" << false;
    QTest::newRow("a path not in base64") << QByteArray("import 2 /x.gpl %u\n") << false;
    QTest::newRow("base64 without its padding")
        << "import 2 " + QByteArray("/x.gp").toBase64().replace("=", "") + " %u\n"
        << false;
    QTest::newRow("base64 broken by a line") << QByteArray("import 2 L3gu\nZ3Bs %u\n") << false;
    QTest::newRow("no path") << QByteArray("import 2  %u\n") << false;
    QTest::newRow("a field too many") << QByteArray("import 2 %p %p %u\n") << false;
    QTest::newRow("two spaces") << QByteArray("import 2  %p %u\n") << false;
    QTest::newRow("a second line") << QByteArray("import 2 %p %u\nraise\n") << false;
    QTest::newRow("no line end") << QByteArray("import 2 %p %u") << false;
    QTest::newRow("a word in capitals") << QByteArray("IMPORT 2 %p %u\n") << false;
    QTest::newRow("longer than a request may be") << "import 2 " + QByteArray(20000, 'A') + " %u\n"
                                                  << false;
    QTest::newRow("no deadline") << QByteArray("import 2 %p\n") << false;
    // The command that sent it no longer waits, and has said that nothing was imported.
    QTest::newRow("a deadline passed") << QByteArray("import 2 %p %g\n") << false;
}

// Anyone who can reach the socket can send anything: a request that is not exactly what the
// command sends is answered with nothing and changes nothing, and the program goes on answering.
void tst_Instance::aMalformedRequestIsRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, taken);
    const QString palette = m_runtime->filePath("x.gpl");
    writeBytes(palette, "GIMP Palette\n1 2 3\tOne\n4 5 6\tTwo\n7 8 9\tThree\n");
    request.replace("%p", QFile::encodeName(palette).toBase64());
    request.replace("%r", QByteArray("x.gpl").toBase64());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    request.replace("%u", QByteArray::number(now + 60000));
    request.replace("%g", QByteArray::number(now - 1000));
    QVERIFY(startFirst());
    QProcess *first = m_programs.front().get();
    const QByteArray library = bytesOf(dataFile());
    const QString socket = InstanceLock(m_config->path(), m_runtimePath).socketPath();

    const std::optional<QByteArray> answer = exchange(socket, request);
    QVERIFY(answer.has_value());
    if (taken) {
        QVERIFY2(answer->startsWith("imported 0 "), answer->constData());
        QVERIFY(bytesOf(dataFile()) != library);
        return;
    }
    QCOMPARE(*answer, QByteArray());
    QCOMPARE(bytesOf(dataFile()), library);
    QCOMPARE(first->state(), QProcess::Running);
    const Run later = run();
    QCOMPARE(later.status, 0);
    QCOMPARE(later.err, QByteArray());
}

// The running program stopped (SIGSTOP, a debugger, a machine under load) while --import waits:
// the command reports that it got no answer and ends; when the program runs again, it must not
// make the import the command has reported as failed.
void tst_Instance::anImportGivenUpOnNeverHappens()
{
    QVERIFY(startFirst());
    QProcess *first = m_programs.front().get();
    const QList<QByteArray> before = linesOf(dataFile());
    QCOMPARE(before.size(), library::Lines);
    const QString palette = m_runtime->filePath("x.gpl");
    writeBytes(palette, "GIMP Palette\nName: Given Up\n1 2 3\tOne\n4 5 6\tTwo\n7 8 9\tThree\n");

    QVERIFY(::kill(first->processId(), SIGSTOP) == 0);
    const auto resume = qScopeGuard([first] {
        if (first->state() == QProcess::Running)
            ::kill(first->processId(), SIGCONT);
    });
    QProcess *import = start({"--import", palette, "--scheme", "2"}, {},
        {{QStringLiteral("TINTARA_IMPORT_WAIT_MS"), QStringLiteral("1500")}});
    QVERIFY(import->waitForFinished(30000));
    QCOMPARE(import->exitCode(), 1);
    QVERIFY2(import->readAllStandardError().startsWith(
                 "tintara: another Tintara uses the preferences folder "),
        "no word of the missing answer");
    QVERIFY(::kill(first->processId(), SIGCONT) == 0);

    // Another import after it, which the program takes: by its answer the program has run its
    // event loop over the first request long since.
    const QString later = m_runtime->filePath("y.gpl");
    writeBytes(later, "GIMP Palette\nName: Taken\n9 8 7\tA\n6 5 4\tB\n3 2 1\tC\n");
    const Run taken = run({"--import", later, "--scheme", "3"});
    QVERIFY2(taken.status == 0, taken.err.constData());
    const QList<QByteArray> after = linesOf(dataFile());
    QCOMPARE(after.size(), library::Lines);
    QCOMPARE(after[2 * library::Columns], QByteArray("Taken"));
    QCOMPARE(after.mid(library::Columns, library::Columns),
        before.mid(library::Columns, library::Columns));

    // Nor does the program's own last write bring it back.
    ::kill(first->processId(), SIGTERM);
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(linesOf(dataFile()).mid(library::Columns, library::Columns),
        before.mid(library::Columns, library::Columns));
}

namespace {

// The lock as QLockFile writes it on another computer of that name, for a process that may well
// run there: nothing here can tell.
QByteArray lockFrom(const QByteArray &host)
{
    return "4242\nTintara\n" + host + "\n0123456789abcdef0123456789abcdef\nboot\n";
}

} // namespace

// A preferences folder shared over the network, or restored from a backup: the lock names another
// computer, whose process no test of this one can see. The command does not wait for an answer
// that cannot come: it says which computer holds the folder and which file to remove.
void tst_Instance::aLockFromAnotherComputerIsNamed_data()
{
    QTest::addColumn<QByteArray>("host");
    // "%1" in the name: it is said as written.
    QTest::newRow("another name") << QByteArray("studio-%1.example");
    // A copy of this system on another machine, or the same name given twice.
    QTest::newRow("this computer's name, another machine id")
        << QSysInfo::machineHostName().toUtf8();
}

void tst_Instance::aLockFromAnotherComputerIsNamed()
{
    QFETCH(QByteArray, host);
    // A system with no machine id (a bare container) tells another computer by its name alone.
    if (host == QSysInfo::machineHostName().toUtf8() && QSysInfo::machineUniqueId().isEmpty())
        QSKIP("this system has no machine id to tell a copy of it by");
    const QString lockFile = m_config->filePath("tintara.lock");
    writeBytes(lockFile, lockFrom(host));
    const QString palette = m_runtime->filePath("x.gpl");
    writeBytes(palette, "GIMP Palette\n1 2 3\tOne\n4 5 6\tTwo\n7 8 9\tThree\n");

    const Run import = run({"--import", palette, "--scheme", "2"});
    QCOMPARE(import.status, 1);
    QCOMPARE(QString::fromUtf8(import.err),
        QStringLiteral("tintara: the preferences folder %1 is held by Tintara on another "
                       "computer, %2; if Tintara no longer runs there, remove %3 and try again\n")
            .arg(m_config->path(), QString::fromLatin1(host), lockFile));
    // Nothing written, nothing taken.
    QCOMPARE(bytesOf(lockFile), lockFrom(host));
    QCOMPARE(entries(m_config->path()), QStringList {QStringLiteral("tintara.lock")});
}

void tst_Instance::aLockFromAnotherComputerIsTakenOverWhenAllowed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("takenOver");
    QTest::addColumn<QString>("alsoDone");
    QTest::newRow("OK: it runs there no more") << int(Platform::Answer::Action) << true << "";
    QTest::newRow("Cancel") << int(Platform::Answer::Cancel) << false << "";
    QTest::newRow("Show Folder") << int(Platform::Answer::Alternate) << false
                                 << "openUrl file://%1";
}

// A start of the windows asks the person, who may know that the other computer runs no Tintara,
// and takes the folder over only when told so.
void tst_Instance::aLockFromAnotherComputerIsTakenOverWhenAllowed()
{
    QFETCH(int, answer);
    QFETCH(bool, takenOver);
    QFETCH(QString, alsoDone);
    FakePlatform platform;
    platform.dialogAnswers << Platform::Answer(answer);
    Platform::install(&platform);
    const auto restore = qScopeGuard([] { Platform::install(nullptr); });
    const QString lockFile = m_config->filePath("tintara.lock");
    writeBytes(lockFile, lockFrom("studio.example"));

    InstanceLock instance(m_config->path(), m_runtimePath);
    QCOMPARE(instance.claim(), InstanceLock::Claim::HeldElsewhere);
    QCOMPARE(instance.holderHost(), QStringLiteral("studio.example"));
    QCOMPARE(instance.lockPath(), lockFile);
    QCOMPARE(takeOverHeldElsewhere(instance, m_config->path()), takenOver);
    QStringList calls {
        QStringLiteral("messageDialog Preferences Folder in Use | Tintara on another "
                       "computer, studio.example, holds the preferences folder %1. "
                       "| Choose OK only if Tintara no longer runs there (or the "
                       "folder was restored from a backup): two programs writing "
                       "the same color schemes lose each other's changes. | Show "
                       "Folder")
            .arg(m_config->path())};
    if (!alsoDone.isEmpty())
        calls << alsoDone.arg(m_config->path());
    QCOMPARE(platform.calls, calls);
    if (!takenOver) {
        QCOMPARE(bytesOf(lockFile), lockFrom("studio.example"));
        return;
    }
    // Ours now, and held: another start here hands over to this one.
    QLockFile lock(lockFile);
    qint64 pid = 0;
    QString host;
    QVERIFY(lock.getLockInfo(&pid, &host, nullptr));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(host, QSysInfo::machineHostName());
    QVERIFY(!lock.tryLock(0));
}

QTEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
