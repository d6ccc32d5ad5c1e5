// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/fixture.h"
#include "library/datafile.h"
#include "support/filesizelimit.h"
#include "toolkit/buildsettings.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <unistd.h>

using namespace tintara;

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Every file and folder under the path with its size and time of change, one line each.
QStringList listing(const QString &path)
{
    QStringList lines;
    const QFileInfo top(path);
    lines << QStringLiteral(". %1").arg(top.lastModified().toMSecsSinceEpoch());
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines << QStringLiteral("%1 %2 %3")
                     .arg(QDir(path).relativeFilePath(info.filePath()))
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    return lines;
}

QString failureOf(const Run &run)
{
    return QStringLiteral("status %1, stderr: %2").arg(run.status).arg(QString::fromUtf8(run.err));
}

} // namespace

// The program started as a command: exports equal to the formats' golden files, exit statuses
// and their messages, and no window, no display and no file written but the output.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void exportsMatchTheGoldenFiles_data();
    void exportsMatchTheGoldenFiles();
    void exitStatuses_data();
    void exitStatuses();
    void failedWritesLeaveTheOldFile_data();
    void failedWritesLeaveTheOldFile();
    void helpAndVersion_data();
    void helpAndVersion();
    void withoutADataFileTheDefaultsAreExportedAndNothingIsCreated();
    void theOldDataFileIsReadAndKept();
    void nothingIsWrittenBesideTheOutput();
    void binaryIsNotWrittenToATerminal();

private:
    Run run(QStringList arguments, const QString &standardOutputFile = {}) const;
    void writeFixtureLibrary(const QString &fileName = QString::fromLatin1(library::DataFileName));

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_outputs;
};

void tst_CommandLine::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_outputs = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid() && m_outputs->isValid());
}

Run tst_CommandLine::run(QStringList arguments, const QString &standardOutputFile) const
{
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%out"), m_outputs->path());
    QProcess program;
    // No display of any kind: a QApplication could not start here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    program.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        program.setStandardOutputFile(standardOutputFile);
    program.start(QStringLiteral(TINTARA_BINARY), arguments);
    Run result;
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    result.status = program.exitCode();
    result.out = program.readAllStandardOutput();
    result.err = program.readAllStandardError();
    return result;
}

void tst_CommandLine::writeFixtureLibrary(const QString &fileName)
{
    library::Table table;
    const QList<Scheme> schemes = fixture::library();
    for (int row = 0; row < library::Rows; ++row)
        table[row] = schemes[row].toRow();
    QCOMPARE(library::writeFile(m_config->filePath(fileName), table), QString());
}

void tst_CommandLine::exportsMatchTheGoldenFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("golden");
    QTest::newRow("gpl, library") << QStringList {"--export", "gpl", "--all"} << "library.gpl";
    QTest::newRow("ase, library") << QStringList {"--export", "ase", "--all"} << "library.ase";
    QTest::newRow("css, library") << QStringList {"--export", "css", "--all"} << "library.css";
    QTest::newRow("tokens, library")
        << QStringList {"--all", "--export", "tokens"} << "library.tokens.json";
    QTest::newRow("gpl, scheme 1")
        << QStringList {"--export", "gpl", "--scheme", "1"} << "demo.gpl";
    QTest::newRow("ase, scheme 1") << QStringList {"--export=ase", "--scheme=1"} << "demo.ase";
    QTest::newRow("css, scheme 1")
        << QStringList {"--scheme", "1", "--export", "CSS"} << "demo.css";
    QTest::newRow("tokens.json, scheme 1")
        << QStringList {"--export", "tokens.json", "--scheme", "1"} << "demo.tokens.json";
}

void tst_CommandLine::exportsMatchTheGoldenFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, golden);
    writeFixtureLibrary();
    const QByteArray expected = fixture::golden(golden);

    const Run toStandardOutput = run(arguments);
    QVERIFY2(toStandardOutput.status == 0, qPrintable(failureOf(toStandardOutput)));
    QCOMPARE(toStandardOutput.err, QByteArray());
    QCOMPARE(toStandardOutput.out, expected);

    const QString path = m_outputs->filePath(golden);
    const Run toFile = run(arguments << "--output" << path);
    QVERIFY2(toFile.status == 0, qPrintable(failureOf(toFile)));
    QCOMPARE(toFile.out, QByteArray());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void tst_CommandLine::exitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("neither --scheme nor --all") << QStringList {"--export", "gpl"} << 2;
    QTest::newRow("both --scheme and --all")
        << QStringList {"--export", "gpl", "--all", "--scheme", "1"} << 2;
    QTest::newRow("scheme 0") << QStringList {"--export", "gpl", "--scheme", "0"} << 2;
    QTest::newRow("scheme 29") << QStringList {"--export", "gpl", "--scheme", "29"} << 2;
    QTest::newRow("scheme in words") << QStringList {"--export", "gpl", "--scheme", "two"} << 2;
    QTest::newRow("unknown format") << QStringList {"--export", "png", "--all"} << 2;
    QTest::newRow("format missing") << QStringList {"--all", "--export"} << 2;
    QTest::newRow("unknown option") << QStringList {"--export", "gpl", "--all", "--bogus"} << 2;
    QTest::newRow("--scheme without --export") << QStringList {"--scheme", "3"} << 2;
    QTest::newRow("--all without --export") << QStringList {"--all"} << 2;
    QTest::newRow("--output without --export") << QStringList {"--output", "%out/x.gpl"} << 2;
    QTest::newRow("a stray argument") << QStringList {"--export", "gpl", "--all", "extra"} << 2;
    QTest::newRow("an empty file name")
        << QStringList {"--export", "gpl", "--all", "--output="} << 2;
    QTest::newRow("into a missing folder")
        << QStringList {"--export", "gpl", "--all", "--output", "%out/missing/x.gpl"} << 1;
    QTest::newRow("onto a folder")
        << QStringList {"--export", "gpl", "--all", "--output", "%out"} << 1;
    QTest::newRow("format in capitals") << QStringList {"--export", "GPL", "--all"} << 0;
    QTest::newRow("- is standard output")
        << QStringList {"--export", "gpl", "--scheme", "28", "--output", "-"} << 0;
}

void tst_CommandLine::exitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    writeFixtureLibrary();
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    if (status == 0) {
        QCOMPARE(result.err, QByteArray());
        QVERIFY(result.out.startsWith("GIMP Palette\n"));
        return;
    }
    // Nothing on standard output; one line on standard error that says what went wrong.
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("tintara: ") && result.err.endsWith('\n')
            && result.err.count('\n') == 1,
        result.err.constData());
    QVERIFY(QDir(m_outputs->path()).isEmpty());
}

void tst_CommandLine::failedWritesLeaveTheOldFile_data()
{
    QTest::addColumn<bool>("toStandardOutput");
    QTest::newRow("--output") << false;
    QTest::newRow("standard output") << true;
}

void tst_CommandLine::failedWritesLeaveTheOldFile()
{
    QFETCH(bool, toStandardOutput);
    writeFixtureLibrary();
    const QString path = m_outputs->filePath(QStringLiteral("palette.css"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Run result;
    {
        // The program inherits a limit that lets no file grow past 100 bytes: a full disk.
        FileSizeLimit limit(100);
        result = toStandardOutput ? run({"--export", "css", "--all"}, m_outputs->filePath("out"))
                                  : run({"--export", "css", "--all", "--output", path});
    }
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.startsWith("tintara: cannot write") && result.err.count('\n') == 1,
        result.err.constData());
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // No temporary file stays behind.
    const QStringList expected
        = toStandardOutput ? QStringList {"out", "palette.css"} : QStringList {"palette.css"};
    QCOMPARE(QDir(m_outputs->path()).entryList(QDir::Files | QDir::Hidden), expected);
}

void tst_CommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral("Tintara %1\n").arg(build::ShortVersion);
    QTest::newRow("--help") << "--help"
                            << "";
    QTest::newRow("-h") << "-h"
                        << "";
    QTest::newRow("--version") << "--version" << version;
    QTest::newRow("-v") << "-v" << version;
}

void tst_CommandLine::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const Run result = run({option});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QByteArray());
    const QString out = QString::fromLocal8Bit(result.out);
    if (!expected.isEmpty()) {
        QCOMPARE(out, expected);
        return;
    }
    QVERIFY2(out.startsWith(QStringLiteral("Usage: ")), qPrintable(out));
    for (const char *word : {"--export <FORMAT>", "--scheme <N>", "--all", "--output <FILE>", "gpl",
             "ase", "css", "tokens", "--version"})
        QVERIFY2(out.contains(QString::fromLatin1(word)), word);
}

void tst_CommandLine::withoutADataFileTheDefaultsAreExportedAndNothingIsCreated()
{
    // XDG_CONFIG_HOME names a folder that does not exist, and must not come to.
    QVERIFY(QDir(m_config->path()).removeRecursively());
    const Run scheme = run({"--export", "gpl", "--scheme", "1"});
    QVERIFY2(scheme.status == 0, qPrintable(failureOf(scheme)));
    // The defaults' first scheme is the fixture's first.
    QCOMPARE(scheme.out, fixture::golden("demo.gpl"));
    const Run all = run({"--export", "gpl", "--all"});
    QVERIFY2(all.status == 0, qPrintable(failureOf(all)));
    // Only the demonstration scheme is used; the 27 free slots are left out.
    QCOMPARE(all.out.count('\n'), 4 + 3);
    QVERIFY(all.out.contains("\tDemo Scheme \xE2\x80\x93 Right: Accent #2\n"));
    QVERIFY(!QFileInfo::exists(m_config->path()));
}

void tst_CommandLine::theOldDataFileIsReadAndKept()
{
    writeFixtureLibrary(QString::fromLatin1(library::LegacyFileName));
    const QStringList before = listing(m_config->path());
    const Run result = run({"--export", "gpl", "--all"});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QCOMPARE(result.out, fixture::golden("library.gpl"));
    QCOMPARE(listing(m_config->path()), before);

    // A data file that cannot be read is reported, not replaced by the defaults.
    QVERIFY(QDir(m_config->path()).mkdir(QString::fromLatin1(library::DataFileName)));
    const Run unreadable = run({"--export", "gpl", "--all"});
    QCOMPARE(unreadable.status, 1);
    QCOMPARE(unreadable.out, QByteArray());
    QVERIFY2(unreadable.err.startsWith("tintara: cannot read ") && unreadable.err.count('\n') == 1,
        unreadable.err.constData());
}

void tst_CommandLine::nothingIsWrittenBesideTheOutput()
{
    writeFixtureLibrary();
    const QStringList before = listing(m_config->path());
    // File times have coarse steps on some file systems: a write in the same step as the first
    // one must still show.
    QTest::qWait(20);
    for (const char *format : {"gpl", "ase", "css", "tokens"}) {
        const Run result = run({"--export", format, "--all", "--output",
            m_outputs->filePath(QStringLiteral("all.") + QString::fromLatin1(format))});
        QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    }
    QCOMPARE(listing(m_config->path()), before);
    QCOMPARE(QDir(m_outputs->path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList {"all.ase", "all.css", "all.gpl", "all.tokens"}));
}

void tst_CommandLine::binaryIsNotWrittenToATerminal()
{
    writeFixtureLibrary();
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    const QString device = QString::fromLocal8Bit(::ptsname(terminal));

    const Run ase = run({"--export", "ase", "--scheme", "1"}, device);
    QCOMPARE(ase.status, 2);
    QVERIFY2(ase.err.contains("--output") && ase.err.count('\n') == 1, ase.err.constData());

    // Text goes to a terminal as it is.
    const Run gpl = run({"--export", "gpl", "--scheme", "1"}, device);
    QVERIFY2(gpl.status == 0, qPrintable(failureOf(gpl)));
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char shown[4096];
    const ssize_t size = ::read(terminal, shown, sizeof shown);
    QVERIFY(size > 0);
    QVERIFY(QByteArray(shown, size).startsWith("GIMP Palette"));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
