// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "mainwindow/window1.h"
#include "support/filesizelimit.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace tintara;

// Every way of ending the program passes through the main window's close handler, which writes
// the library, and ends with exit code 0.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void endingInProcess_data();
    void endingInProcess();
    void terminationSignal_data();
    void terminationSignal();
    void terminationWhenTheWriteFails();
    void unknownArguments_data();
    void unknownArguments();
    void versionComesFromTheBuild();
    void aStartLoadsNoZipLibrary();
};

void tst_Startup::endingInProcess_data()
{
    QTest::addColumn<bool>("byQuit");
    QTest::newRow("close box") << false;
    QTest::newRow("Quit") << true;
}

void tst_Startup::endingInProcess()
{
    QFETCH(bool, byQuit);
    TestEnvironment env;
    Window1 *window = env.openMainWindow();
    QFile file(env.preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QTest::mouseClick(controls(window).SchemeButton[4], Qt::LeftButton);
    controls(window).SchemeName[4]->setText(QStringLiteral("Kept at close"));
    QTest::mouseClick(controls(window).PushButton1, Qt::LeftButton);
    // The file as it was before Save Scheme wrote it, so that the close must write it again.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    QAction *quit = window->menuBar()->findChild<QAction *>("FileQuit");
    QTimer::singleShot(0, window, [window, quit, byQuit] {
        if (byQuit)
            quit->trigger();
        else
            window->close();
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // never hang the suite
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file)[4][0], QStringLiteral("Kept at close"));
}

void tst_Startup::terminationSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_Startup::terminationSignal()
{
    QFETCH(int, signal);
    QTemporaryDir config;
    const QString dataFile = config.filePath(library::DataFileName);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTARA_BINARY), {});
    QVERIFY(program.waitForStarted());
    // The library is written once at start-up; remove it and wait for the one written at close.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFile), 10000);
    QVERIFY(QFile::remove(dataFile));
    ::kill(program.processId(), signal);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile file(dataFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file)[0][0], QStringLiteral("Demo Scheme"));
}

void tst_Startup::terminationWhenTheWriteFails()
{
    // A full disk: the start-up write fails and its message waits for an answer nobody gives.
    // A request to end (a signal, the session's end) still ends the program at once, with a
    // failure status and the reason on standard error.
    TestEnvironment env;
    QFile golden(QStringLiteral(TEST_DATA_DIR "/defaults.golden"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray before = golden.readAll();
    QFile file(env.preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    env.platform.onMessageBox = [](const QString &, QWidget *) {
        QTimer::singleShot(0, [] { Window1::existing()->endNow(); });
        QEventLoop nobodyAnswers;
        nobodyAnswers.exec();
    };
    QTemporaryFile errors;
    QVERIFY(errors.open());
    int status = -1;
    {
        // Room for the line on standard error, not for the library.
        const FileSizeLimit fullDisk(600);
        const int savedStderr = ::dup(STDERR_FILENO);
        ::dup2(errors.handle(), STDERR_FILENO);
        QTimer::singleShot(0, [] { Window1::instance(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // never hang the suite
        status = QApplication::exec();
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    QCOMPARE(status, 1);
    QCOMPARE(env.platform.calls.size(), 1);
    QFile written(errors.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString error = QString::fromUtf8(written.readAll());
    QVERIFY2(error.startsWith(QLatin1String("tintara: Tintara could not save your color schemes")),
        qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("File too large")), qPrintable(error));
    QCOMPARE(error.count(u'\n'), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_Startup::unknownArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QStringList>("said");
    // Without a window system: a usage error, and nothing else happens.
    QTest::newRow("unknown option") << QStringList {"--nonsense"} << "" << false
                                    << QStringList {"unknown option \"--nonsense\" (see tintara "
                                                    "--help)"};
    QTest::newRow("unknown option after Qt's own")
        << QStringList {"-style", "Fusion", "--reverse", "-qwindowtitle", "T", "-nonsense=1"} << ""
        << false << QStringList {"unknown option \"-nonsense=1\" (see tintara --help)"};
    QTest::newRow("an argument") << QStringList {"notes.txt"} << "" << false
                                 << QStringList {"unexpected argument \"notes.txt\" (see tintara "
                                                 "--help)"};
    QTest::newRow("X11 named, no display")
        << QStringList {"-platform", "xcb", "--nonsense"} << "" << false
        << QStringList {"unknown option \"--nonsense\" (see tintara --help)"};
    QTest::newRow("Wayland named, no compositor")
        << QStringList {"--nonsense"} << "wayland" << false
        << QStringList {"unknown option \"--nonsense\" (see tintara --help)"};
    // Qt reads "-platform NAME" only.
    QTest::newRow("--platform=offscreen")
        << QStringList {"--platform=offscreen"} << "" << false
        << QStringList {"unknown option \"--platform=offscreen\" (see tintara --help)"};
    // With one: the window as always, and a word about what it ignored.
    QTest::newRow("offscreen from the environment")
        << QStringList {"--nonsense"} << "offscreen" << true
        << QStringList {"ignoring unknown option \"--nonsense\""};
    QTest::newRow("offscreen from -platform")
        << QStringList {"-platform", "offscreen", "--nonsense", "notes.txt"} << "" << true
        << QStringList {"ignoring unknown option \"--nonsense\"",
               "ignoring unexpected argument \"notes.txt\""};
    QTest::newRow("Qt's own options only") << QStringList {"--platform", "offscreen",
        "-style=Fusion", "-reverse", "-session", "s1", "-title", "T"}
                                           << "" << true << QStringList {};
}

// An argument the program does not know: without a window system a usage error before any GUI
// object exists; with one the window opens anyway and standard error says what was ignored.
void tst_Startup::unknownArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(bool, window);
    QFETCH(QStringList, said);
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString dataFile = config.filePath(library::DataFileName);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTARA_BINARY), arguments);
    QVERIFY(program.waitForStarted());
    if (window) {
        // The start-up write of the library comes after the window's first frame.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFile), 30000);
        ::kill(program.processId(), SIGTERM);
    }
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), window ? 0 : 2);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QStringList ours;
    for (const QString &line : error.split(u'\n')) {
        if (line.startsWith(QLatin1String("tintara: ")))
            ours << line.mid(9);
    }
    QCOMPARE(ours, said);
    if (!window) {
        // Qt had no say: its complaint about the missing window system would be here.
        QCOMPARE(error.count(u'\n'), 1);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        QVERIFY(QDir(config.path()).isEmpty());
    }
}

void tst_Startup::versionComesFromTheBuild()
{
    QCOMPARE(App::MajorVersion(), 5);
    QCOMPARE(App::MinorVersion(), 2);
    QCOMPARE(App::BugVersion(), 0);
    QCOMPARE(App::ShortVersion(), QStringLiteral("5.2.0"));
    QVERIFY(App::LongVersion().startsWith("5.2.0 "));
    QVERIFY(App::LongVersion() != QStringLiteral("5.2.0 Intel"));
}

// A start of the windows loads what the windows need: libzip, and the crypto and compression
// libraries it brings, wait for the first Krita palette. The dynamic loader lists what it loads.
void tst_Startup::aStartLoadsNoZipLibrary()
{
#ifndef __GLIBC__
    QSKIP("the loader's list of libraries is glibc's");
#else
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString dataFile = config.filePath(library::DataFileName);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LD_DEBUG", "libs");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTARA_BINARY), {});
    QVERIFY(program.waitForStarted());
    // The start-up write of the library comes after the window's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFile), 30000);
    ::kill(program.processId(), SIGTERM);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray loaded = program.readAllStandardError();
    // The report is there: the windows' module shows in it.
    QVERIFY2(loaded.contains("tintara_gui.so"), loaded.left(2000).constData());
    for (const char *library : {"tintara_zip", "libzip", "libbz2", "libcrypto"})
        QVERIFY2(!loaded.contains(library), library);
#endif
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
