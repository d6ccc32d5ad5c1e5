// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "color/names.h"
#include "color/vision.h"
#include "formats/fileformat.h"
#include "formats/fixture.h"
#include "formats/scales.h"
#include "library/datafile.h"
#include "scheme/check.h"
#include "scheme/suggest.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "toolkit/buildsettings.h"

#include <QDateTime>
#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <unistd.h>

using namespace tintara;

namespace {

// Outcome of one run of the program. Status keeps -1 when the run did not end normally within the
// time allowed, so any comparison with 0, 1, 2 or 3 fails, and failureOf shows -1.
struct Run
{
    int status = -1;
    // Empty when standard output went to a file or terminal given to run, since nothing then
    // passes through the pipe.
    QByteArray out;
    QByteArray err;
};

// Every file and folder under the path with its size and time of change, one line each.
QStringList listing(const QString &path)
{
    // Builds a snapshot to compare before and after a run. The first line holds the folder's own
    // change time, which moves when an entry is created or removed, so a lock or temporary file
    // that came and went still shows.
    QStringList lines;
    const QFileInfo top(path);
    lines << QStringLiteral(". %1").arg(top.lastModified().toMSecsSinceEpoch());
    // Hidden is included so dot-named entries, such as locks or temporaries, are listed.
    // NoDotAndDotDot leaves out the folder's own entries, which would otherwise appear under every
    // subfolder.
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines << QStringLiteral("%1 %2 %3")
                     .arg(QDir(path).relativeFilePath(info.filePath()))
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // The iterator's order is not fixed, so sorting makes two listings comparable line by line.
    // The top line, starting with ". ", sorts ahead of any name beginning with a letter or digit.
    lines.sort();
    return lines;
}

// The message for QVERIFY2 when a status check fails: the status, and standard error as the
// program wrote it.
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
    // Qt Test calls this before every test function and before each row of a data-driven one, so
    // every run starts with empty folders.
    void init();
    void exportsMatchTheGoldenFiles_data();
    void exportsMatchTheGoldenFiles();
    void aBlankNameIsTheSameSchemeAloneAndInTheLibrary();
    void anEmptyLibraryIsNotExportedSilently_data();
    void anEmptyLibraryIsNotExportedSilently();
    void namesCutForPaletteReadersAreReported();
    void exitStatuses_data();
    void exitStatuses();
    void failedWritesLeaveTheOldFile_data();
    void failedWritesLeaveTheOldFile();
    void helpAndVersion_data();
    void helpAndVersion();
    void helpSaysHowSuggestionsAreRanked();
    void withoutADataFileTheDefaultsAreExportedAndNothingIsCreated();
    void theOldDataFileIsReadAndKept();
    void nothingIsWrittenBesideTheOutput();
    void binaryIsNotWrittenToATerminal();
    void checkExitStatuses_data();
    void checkExitStatuses();
    void checkJsonHoldsEveryFigure();
    void checkNamesEveryColor();
    void checkTakesTheUsersFanDecks();
    void suggestionsFollowTheSeed();
    void suggestionsAsPalettes_data();
    void suggestionsAsPalettes();
    void suggestionsMeetTheRequirements_data();
    void suggestionsMeetTheRequirements();
    void suggestRefusals_data();
    void suggestRefusals();
    void colorsFromPicture_data();
    void colorsFromPicture();
    void renderPhoto_data();
    void renderPhoto();
    void renderPhotoAsSeen();
    void noWidgetLibraryIsLoaded_data();
    void noWidgetLibraryIsLoaded();
    void importChangesOnlyItsScheme_data();
    void importChangesOnlyItsScheme();
    void importExitStatuses_data();
    void importExitStatuses();
    void importTakesTheOldFileOver();
    void scalesExitStatuses_data();
    void scalesExitStatuses();
    void scalesInEveryFormat_data();
    void scalesInEveryFormat();

private:
    /** Null when a file could not be written. */
    QImage writeRoom();
    // Starts the program with the given arguments, waits for it to finish and collects its status
    // and output. A non-empty standardOutputFile sends the program's standard output there instead
    // of into the returned Run.
    Run run(QStringList arguments, const QString &standardOutputFile = {},
        const QProcessEnvironment &extraEnvironment = {}) const;
    // A picture of three colors over 60, 30 and 10 % of it, side by side; false if not written.
    bool makePicture(const QString &name) const;
    // Writes the fixture library under fileName in the config folder; the default is the current
    // data file name, and the legacy name is used to test its migration.
    void writeFixtureLibrary(const QString &fileName = QString::fromLatin1(library::DataFileName));
    // Writes the given schemes as the library; slots past the end of the list are written as empty
    // schemes.
    void writeLibrary(const QList<Scheme> &schemes);

    // Where the program looks for its library, since XDG_CONFIG_HOME points at m_config for every
    // run.
    QString dataFile() const { return m_config->filePath(library::DataFileName); }

    // Stands in for the user's configuration folder, so the real library is never read or changed.
    std::unique_ptr<QTemporaryDir> m_config;
    // Target of every %out in arguments and of the files the tests prepare for the program to
    // read.
    std::unique_ptr<QTemporaryDir> m_outputs;
    // The user's runtime folder, where a running Tintara would listen: a test's own.
    std::unique_ptr<QTemporaryDir> m_runtime;
};

// Replacing each pointer destroys the previous test's QTemporaryDir, which removes that folder and
// its contents.
void tst_CommandLine::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_outputs = std::make_unique<QTemporaryDir>();
    m_runtime = std::make_unique<QTemporaryDir>();
    // A folder that could not be made fails the test here, before any run could write to an
    // unexpected path.
    QVERIFY(m_config->isValid() && m_outputs->isValid() && m_runtime->isValid());
}

Run tst_CommandLine::run(QStringList arguments, const QString &standardOutputFile,
    const QProcessEnvironment &extraEnvironment) const
{
    // A data function runs before init has made the folders, so rows write %out and the real path
    // is put in here.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%out"), m_outputs->path());
    QProcess program;
    // No display of any kind: a QApplication could not start here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable gone, any attempt by the program to open a window or connect to
    // a display fails, and the exit status shows it.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Points the program's configuration folder at the test's own, so the library it reads and
    // writes is the one the test prepared.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    // A private runtime folder keeps a running copy of the program on the desktop from being found
    // or disturbed, and lets importChangesOnlyItsScheme check that no socket is left behind.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    // Inserted last, so a test's own variables, such as LD_DEBUG, win over the inherited ones.
    for (const QString &name : extraEnvironment.keys())
        environment.insert(name, extraEnvironment.value(name));
    program.setProcessEnvironment(environment);
    // With no file given, standard output stays a pipe and is read into Run::out. A given file can
    // also be a terminal device, as binaryIsNotWrittenToATerminal uses.
    if (!standardOutputFile.isEmpty())
        program.setStandardOutputFile(standardOutputFile);
    program.start(QStringLiteral(TINTARA_BINARY), arguments);
    Run result;
    // Waits at most 30 seconds. A hang or a crash leaves result at its default, status -1, with no
    // output.
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) {
        // Kills and waits so no process outlives the QProcess object that ends with this function.
        program.kill();
        program.waitForFinished();
        return result;
    }
    // The exit code means something only after a normal exit, which the check above has ensured.
    result.status = program.exitCode();
    result.out = program.readAllStandardOutput();
    result.err = program.readAllStandardError();
    return result;
}

// Fills every row of the table from the fixture, so the fixture must hold at least library::Rows
// schemes. writeFile returns an error message, and an empty string means success.
void tst_CommandLine::writeFixtureLibrary(const QString &fileName)
{
    library::Table table;
    const QList<Scheme> schemes = fixture::library();
    for (int row = 0; row < library::Rows; ++row)
        table[row] = schemes[row].toRow();
    QCOMPARE(library::writeFile(m_config->filePath(fileName), table), QString());
}

// QList::value returns a default-built Scheme past the end of the list, so a short list leaves the
// later slots empty.
void tst_CommandLine::writeLibrary(const QList<Scheme> &schemes)
{
    library::Table table;
    for (int row = 0; row < library::Rows; ++row)
        table[row] = schemes.value(row).toRow();
    QCOMPARE(
        library::writeFile(m_config->filePath(QString::fromLatin1(library::DataFileName)), table),
        QString());
}

void tst_CommandLine::aBlankNameIsTheSameSchemeAloneAndInTheLibrary()
{
    // Twenty-eight slots, matching the scheme numbers 1 to 28 that exitStatuses accepts.
    QList<Scheme> schemes(28);
    schemes[10].name = QStringLiteral("  ");
    // Three colors, one per panel; the first, Top, is the one checked in the palette line below.
    schemes[10].colors = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    writeLibrary(schemes);
    const Run all = run({"--export", "gpl", "--all"});
    const Run alone = run({"--export", "gpl", "--scheme", "11"});
    QVERIFY2(all.status == 0, qPrintable(failureOf(all)));
    QVERIFY2(alone.status == 0, qPrintable(failureOf(alone)));
    // A palette line: each channel right-aligned in three places, a tab, then the scheme's
    // number-based name and the panel.
    const QByteArray line = QStringLiteral("  1   2   3\tScheme 11 \u2013 Top\n").toUtf8();
    QVERIFY2(all.out.contains(line), all.out.constData());
    QVERIFY2(alone.out.contains(line), alone.out.constData());
    QVERIFY(alone.out.contains("\nName: Scheme 11\n"));
}

// The refusal must hold for output to a pipe and to a file alike.
void tst_CommandLine::anEmptyLibraryIsNotExportedSilently_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("to standard output") << QStringList {"--export", "tokens", "--all"};
    QTest::newRow("to a file") << QStringList {
        "--export", "gpl", "--all", "--output", "%out/x.gpl"};
}

// A library of empty schemes exits with status 3, writes nothing anywhere and gives one line on
// standard error.
void tst_CommandLine::anEmptyLibraryIsNotExportedSilently()
{
    QFETCH(QStringList, arguments);
    QList<Scheme> schemes(28);
    // A note alone does not make a scheme worth exporting.
    schemes[3].notes[0] = QStringLiteral("a note");
    writeLibrary(schemes);
    const Run result = run(arguments);
    QCOMPARE(result.status, 3);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(
        result.err.startsWith("tintara: ") && result.err.count('\n') == 1, result.err.constData());
    // Even with --output, no empty or partial file may be left.
    QVERIFY(QDir(m_outputs->path()).isEmpty());
}

// A GIMP palette export shortens names that are too long for the line, and reports how many it
// shortened, while a tokens export of the same library keeps them whole.
void tst_CommandLine::namesCutForPaletteReadersAreReported()
{
    writeLibrary(fixture::awkwardLibrary());
    const Run result = run({"--export", "gpl", "--all"});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    // The shortened names themselves are fixed by the golden file; standard error only gives their
    // count, 6 for this fixture.
    QCOMPARE(result.out, fixture::golden(QStringLiteral("awkward.gpl")));
    QCOMPARE(result.err,
        QStringLiteral("tintara: names shortened to fit the line a palette reader takes, each "
                       "ending in \"\u2026\": 6\n")
            .toUtf8());
    // Other formats keep every name whole and say nothing.
    const Run tokens = run({"--export", "tokens-hex", "--all"});
    QCOMPARE(tokens.status, 0);
    QCOMPARE(tokens.err, QByteArray());
    QCOMPARE(tokens.out, fixture::golden(QStringLiteral("awkward.hex.tokens.json")));
}

// Besides covering every format, the rows vary how options are written: --export=ase, the format
// in capitals, options in another order, and "tokens.json" as a second name for tokens.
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
    QTest::newRow("tokens-hex, library")
        << QStringList {"--export", "tokens-hex", "--all"} << "library.hex.tokens.json";
    QTest::newRow("soc, library") << QStringList {"--export", "soc", "--all"} << "library.soc";
    QTest::newRow("aco, scheme 1")
        << QStringList {"--export", "aco", "--scheme", "1"} << "demo.aco";
    QTest::newRow("hex, library") << QStringList {"--export", "hex", "--all"} << "library.hex";
    QTest::newRow("scss, library") << QStringList {"--export", "scss", "--all"} << "library.scss";
    QTest::newRow("kpl, library") << QStringList {"--export", "kpl", "--all"} << "library.kpl";
    QTest::newRow("svg, library: a sheet per scheme")
        << QStringList {"--export", "svg", "--all"} << "library.svg";
    QTest::newRow("tailwind-js, scheme 1")
        << QStringList {"--export", "tailwind-js", "--scheme", "1"} << "demo.tailwind.config.js";
    QTest::newRow("tailwind-css, library")
        << QStringList {"--export", "tailwind-css", "--all"} << "library.tailwind.css";
}

// Each row runs twice, once to standard output and once with --output, and both must give the
// golden file's bytes exactly.
void tst_CommandLine::exportsMatchTheGoldenFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, golden);
    writeFixtureLibrary();
    const QByteArray expected = fixture::golden(golden);

    const Run toStandardOutput = run(arguments);
    QVERIFY2(toStandardOutput.status == 0, qPrintable(failureOf(toStandardOutput)));
    // A successful export is silent on standard error.
    QCOMPARE(toStandardOutput.err, QByteArray());
    QCOMPARE(toStandardOutput.out, expected);

    const QString path = m_outputs->filePath(golden);
    // The stream operator appends to the local copy fetched for this row, so the first run used
    // the arguments without --output.
    const Run toFile = run(arguments << "--output" << path);
    QVERIFY2(toFile.status == 0, qPrintable(failureOf(toFile)));
    // With --output, nothing goes to standard output.
    QCOMPARE(toFile.out, QByteArray());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

// The rows hold to one scheme of statuses: 2 for a command line that cannot be run, 1 for a file
// that cannot be written, 0 for success.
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
    // A card is made for one scheme only, so --all with card is a usage error.
    QTest::newRow("a card of the whole library") << QStringList {"--export", "card", "--all"} << 2;
    QTest::newRow("a card into a missing folder")
        << QStringList {"--export=CARD", "--scheme", "2", "--output", "%out/missing/x.png"} << 1;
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
    // Format names ignore case.
    QTest::newRow("format in capitals") << QStringList {"--export", "GPL", "--all"} << 0;
    // Scheme 28 is the last valid number, and "-" as the output means standard output, so the
    // palette appears there.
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
    // Every row with status 0 exports a GIMP palette, so its output starts with that format's
    // header.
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
    // A failed run must leave no file. For "onto a folder" the target is the outputs folder
    // itself, which must stay empty.
    QVERIFY(QDir(m_outputs->path()).isEmpty());
}

// The write must fail the same way whether the target is named with --output or the shell's
// redirection of standard output.
void tst_CommandLine::failedWritesLeaveTheOldFile_data()
{
    QTest::addColumn<bool>("toStandardOutput");
    QTest::newRow("--output") << false;
    QTest::newRow("standard output") << true;
}

// A write that runs out of room exits with status 1, says it cannot write, and leaves the file
// that was there before unchanged and no other file behind.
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
        // In the standard-output row the program writes into the file "out", and palette.css is
        // only the untouched earlier file.
        result = toStandardOutput ? run({"--export", "css", "--all"}, m_outputs->filePath("out"))
                                  : run({"--export", "css", "--all", "--output", path});
    }
    // The CSS export of the whole fixture library is longer than 100 bytes, so it cannot fit under
    // the limit and the write fails.
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.startsWith("tintara: cannot write") && result.err.count('\n') == 1,
        result.err.constData());
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // This holds only if the program does not cut the existing file short before its write fails.
    QCOMPARE(old.readAll(), QByteArray("old"));
    // No temporary file stays behind.
    const QStringList expected
        = toStandardOutput ? QStringList {"out", "palette.css"} : QStringList {"palette.css"};
    // Hidden is included so a dot-named temporary file would show in the list.
    QCOMPARE(QDir(m_outputs->path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// An empty expected string marks the help rows, whose text is checked for words instead of
// compared whole; qtOptions says whether Qt's own options must appear.
void tst_CommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("qtOptions");
    // The version line built from the same build settings the program uses.
    const QString version = QStringLiteral("Tintara %1\n").arg(build::ShortVersion);
    QTest::newRow("--help") << "--help"
                            << "" << false;
    QTest::newRow("-h") << "-h"
                        << "" << false;
    QTest::newRow("--help-all") << "--help-all"
                                << "" << true;
    QTest::newRow("--version") << "--version" << version << false;
    QTest::newRow("-v") << "-v" << version << false;
}

void tst_CommandLine::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QFETCH(bool, qtOptions);
    const Run result = run({option});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QByteArray());
    const QString out = QString::fromLocal8Bit(result.out);
    if (!expected.isEmpty()) {
        QCOMPARE(out, expected);
        return;
    }
    // Help starts with the usage line and must name every option and format of the words below.
    QVERIFY2(out.startsWith(QStringLiteral("Usage: ")), qPrintable(out));
    for (const char *word : {"--export <FORMAT>", "--scheme <N>", "--all", "--output <FILE>", "gpl",
             "ase", "css", "tokens", "--version", "--suggest", "--top <HEX>",
             "--contrast <PAIR=LEVEL>", "--lrv <PAIR>", "--color-blind-safe", "--seed <N>",
             "--check", "--colors <HEX,HEX,HEX>", "--require <REQUIREMENT>", "--format <FORMAT>",
             "--import <FILE>", "--scales", "--background <HEX>"})
        QVERIFY2(out.contains(QString::fromLatin1(word)), word);
    // Qt's own options (of a QCoreApplication) come with --help-all alone.
    QCOMPARE(out.contains(QStringLiteral("--qmljsdebugger")), qtOptions);
}

// What --help says of the order of suggestions holds: with Top given and no harmony, the free
// panels come nearest to mid gray first, and no two suggestions are one.
void tst_CommandLine::helpSaysHowSuggestionsAreRanked()
{
    // simplified joins the help's wrapped lines, so a phrase split across two lines still matches.
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    const QString text = QString::fromLocal8Bit(help.out).simplified();
    for (const char *words :
        {"best first: the closest fit to the harmony asked, then the colors nearest to those given",
            "is ranked by its closeness to mid gray (#808080)",
            "One within CIEDE2000 8 of a better one on every free panel, or with Left and Right "
            "swapped, is left out"})
        QVERIFY2(text.contains(QLatin1String(words)), words);

    // Top is kept and no harmony is asked, so the ranking falls back to closeness to mid gray; the
    // seed makes the run repeatable.
    const Run suggested = run({"--suggest", "--top", "3366CC", "--seed", "3"});
    QVERIFY2(suggested.status == 0, qPrintable(failureOf(suggested)));
    const QStringList lines
        = QString::fromLocal8Bit(suggested.out).split(u'\n', Qt::SkipEmptyParts);
    // At least two suggestions are needed for the order to be tested at all.
    QVERIFY(lines.size() >= 2);
    const color::Lab gray = color::toLab(color::Rgb {128, 128, 128});
    double before = 0;
    for (const QString &line : lines) {
        // Each line holds three #hex colors separated by single spaces, and then, after two
        // spaces, other text; only the part before the first double space is taken.
        const QStringList hexes = line.section(QStringLiteral("  "), 0, 0).split(u' ');
        QCOMPARE(hexes.size(), 3);
        // The kept Top comes back as given, in capitals with a leading '#'.
        QCOMPARE(hexes[0], QStringLiteral("#3366CC"));
        double distance = 0;
        // Panels 1 and 2 are the free ones. Their mean CIEDE2000 distance from #808080 must not
        // fall down the list: a line at 9.8 after one at 10.2 would fail. The 1e-6 allows for
        // rounding.
        for (int panel = 1; panel < 3; ++panel)
            distance
                += color::deltaE2000(color::toLab(*color::Rgb::fromHex(hexes[panel].mid(1))), gray);
        distance /= 2;
        QVERIFY2(distance >= before - 1e-6, qPrintable(line));
        before = distance;
    }
}

// With no configuration folder at all, the program uses its built-in library, and a read-only
// command must not create the folder or a data file.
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
    // The folder removed above must still be missing after both runs.
    QVERIFY(!QFileInfo::exists(m_config->path()));
}

// A library in the legacy file is read as it stands and not moved, rewritten or touched, and a
// data file that exists but cannot be read stops the export.
void tst_CommandLine::theOldDataFileIsReadAndKept()
{
    writeFixtureLibrary(QString::fromLatin1(library::LegacyFileName));
    // Comparing whole listings, times included, shows that nothing in the folder was written, not
    // even with the same content.
    const QStringList before = listing(m_config->path());
    const Run result = run({"--export", "gpl", "--all"});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QCOMPARE(result.out, fixture::golden("library.gpl"));
    QCOMPARE(listing(m_config->path()), before);

    // A data file that cannot be read is reported, not replaced by the defaults.
    QVERIFY(QDir(m_config->path()).mkdir(QString::fromLatin1(library::DataFileName)));
    const Run unreadable = run({"--export", "gpl", "--all"});
    // Status 1 with nothing exported, rather than falling back to the built-in library.
    QCOMPARE(unreadable.status, 1);
    QCOMPARE(unreadable.out, QByteArray());
    QVERIFY2(unreadable.err.startsWith("tintara: cannot read ") && unreadable.err.count('\n') == 1,
        unreadable.err.constData());
}

// Exports to files change nothing in the configuration folder and create nothing in the outputs
// folder but the files asked for.
void tst_CommandLine::nothingIsWrittenBesideTheOutput()
{
    writeFixtureLibrary();
    const QStringList before = listing(m_config->path());
    // File times have coarse steps on some file systems: a write in the same step as the first
    // one must still show.
    QTest::qWait(20);
    // Two binary and two text formats, each written to its own file.
    for (const char *format : {"gpl", "ase", "css", "tokens"}) {
        const Run result = run({"--export", format, "--all", "--output",
            m_outputs->filePath(QStringLiteral("all.") + QString::fromLatin1(format))});
        QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    }
    QCOMPARE(listing(m_config->path()), before);
    // Exactly the four outputs, with no hidden temporary file left beside them.
    QCOMPARE(QDir(m_outputs->path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList {"all.ase", "all.css", "all.gpl", "all.tokens"}));
}

// A binary format refuses a terminal as its standard output with a usage error that points to
// --output, while a text format writes to the terminal.
void tst_CommandLine::binaryIsNotWrittenToATerminal()
{
    writeFixtureLibrary();
    // Opens the master side of a new pseudo-terminal; O_NOCTTY keeps it from becoming the test's
    // controlling terminal.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    // Both calls must succeed before the slave side can be opened by name.
    QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // The slave's path is given to run as the standard output file, so the program's standard
    // output is a real terminal.
    const QString device = QString::fromLocal8Bit(::ptsname(terminal));

    // Status 2 with a message naming --output, as for other usage errors.
    const Run ase = run({"--export", "ase", "--scheme", "1"}, device);
    QCOMPARE(ase.status, 2);
    QVERIFY2(ase.err.contains("--output") && ase.err.count('\n') == 1, ase.err.constData());

    // Text goes to a terminal as it is.
    const Run gpl = run({"--export", "gpl", "--scheme", "1"}, device);
    QVERIFY2(gpl.status == 0, qPrintable(failureOf(gpl)));
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char shown[4096];
    // One read of up to 4096 bytes; the check needs only the start of the palette.
    const ssize_t size = ::read(terminal, shown, sizeof shown);
    QVERIFY(size > 0);
    QVERIFY(QByteArray(shown, size).startsWith("GIMP Palette"));
}

// failures lists, for status 3, the text each line of standard error must contain, in order; for 1
// it holds the one message expected, and for 2 it stays empty.
void tst_CommandLine::checkExitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // For status 3: what each line on standard error holds, in order.
    QTest::addColumn<QStringList>("failures");
    // Three grays whose contrasts the row names give: #777777 against #060606 reaches 4.52:1 and
    // against #FFFFFF 4.48:1.
    const QString grays = QStringLiteral("#777777,#060606,#FFFFFF");
    QTest::newRow("no requirement")
        << QStringList {"--check", "--colors", grays} << 0 << QStringList();
    QTest::newRow("AA met at 4.52:1") << QStringList {"--check", "--colors", grays, "--require",
        "top-left=AA"} << 0 << QStringList();
    QTest::newRow("AA failed at 4.48:1")
        << QStringList {"--check", "--colors", grays, "--require", "top-right=aa"} << 3
        << QStringList {"Top and Right: the contrast is 4.48:1, below AA (4.5:1)"};
    // Three requirements, one of them met: left-right=3 holds, so two lines come, in pair order,
    // though they were given in another. "right-top" is accepted as a pair written the other way
    // round.
    QTest::newRow("each failure on its own line")
        << QStringList {"--check", "--colors", grays, "--require", "lrv:top-left", "--require",
               "right-top=AAA", "--require", "left-right=3"}
        << 3
        << QStringList {"Top and Left: the LRV difference is 18.3, below 30",
               "Top and Right: the contrast is 4.48:1, below AAA (7:1)"};
    // #777777 and #7A7A7A are almost the same gray, so the pair cannot be told apart.
    QTest::newRow("not color-blind safe")
        << QStringList {"--check", "--colors", "#777777,#7A7A7A,#FFFFFF", "--require",
               "color-blind-safe"}
        << 3 << QStringList {"Top and Left: not color-blind safe, the CIEDE2000 difference is"};
    // A palette file given as the argument of --check, instead of --colors or --scheme.
    QTest::newRow("a palette file") << QStringList {"--check", "%out/three.gpl", "--require",
        "top-left=AAA", "--format", "json"}
                                    << 0 << QStringList();
    QTest::newRow("a library scheme")
        << QStringList {"--check", "--scheme", "28", "--format=text"} << 0 << QStringList();
    // Files that cannot be read or used give status 1; the command-line errors below give 2.
    QTest::newRow("a missing file")
        << QStringList {"--check", "%out/missing.gpl"} << 1 << QStringList {"cannot read"};
    QTest::newRow("a file that is no palette")
        << QStringList {"--check", "%out/broken.gpl"} << 1 << QStringList {"cannot read"};
    QTest::newRow("a palette of two colors")
        << QStringList {"--check", "%out/two.gpl"} << 1 << QStringList {"fewer than three"};
    QTest::newRow("no scheme") << QStringList {"--check"} << 2 << QStringList();
    QTest::newRow("two schemes") << QStringList {"--check", "--scheme", "1", "--colors", grays} << 2
                                 << QStringList();
    QTest::newRow("two colors") << QStringList {"--check", "--colors", "#777777,#060606"} << 2
                                << QStringList();
    QTest::newRow("unknown requirement") << QStringList {"--check", "--colors", grays, "--require",
        "top-left=AAAA"} << 2 << QStringList();
    QTest::newRow("unknown pair") << QStringList {"--check", "--colors", grays, "--require",
        "lrv:top-bottom"} << 2 << QStringList();
    QTest::newRow("unknown format")
        << QStringList {"--check", "--colors", grays, "--format", "css"} << 2 << QStringList();
    QTest::newRow("--require without --check")
        << QStringList {"--require", "color-blind-safe"} << 2 << QStringList();
    QTest::newRow("--check with --export")
        << QStringList {"--check", "--export", "gpl", "--scheme", "1"} << 2 << QStringList();
    QTest::newRow("--check with --all") << QStringList {"--check", "--all"} << 2 << QStringList();
}

// Runs a check and tests the statuses together with the shape of the output: a report on standard
// output for 0 and 3, nothing there otherwise, and one "tintara: " line on standard error for each
// problem.
void tst_CommandLine::checkExitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, failures);
    writeFixtureLibrary();
    // Writes a file into the outputs folder for the rows that name it.
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(m_outputs->filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Every row gets all three files; only the rows that name a file read it.
    write("three.gpl",
        "GIMP Palette\nName: Three\n#\n0 0 0\tInk\n255 255 255\tPaper\n"
        "255 255 0\tSun\n");
    write("two.gpl", "GIMP Palette\n0 0 0\tInk\n255 255 255\tPaper\n");
    write("broken.gpl", "not a palette\n");

    const Run result = run(arguments);
    QVERIFY2(result.status == status, qPrintable(failureOf(result)));
    // Status 3 still prints the full report, in text or JSON.
    if (status == 0 || status == 3) {
        // The report whether or not the requirements hold.
        QVERIFY2(result.out.startsWith("Check of the scheme") || result.out.startsWith("{"),
            result.out.constData());
    } else {
        QCOMPARE(result.out, QByteArray());
    }
    if (status == 0) {
        QCOMPARE(result.err, QByteArray());
        return;
    }
    const QStringList lines = QString::fromUtf8(result.err).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(result.err.endsWith('\n'), result.err.constData());
    // Statuses 1 and 2 give a single line; status 3 gives one line for each unmet requirement.
    if (status != 3)
        QCOMPARE(lines.size(), 1);
    else
        QCOMPARE(lines.size(), failures.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("tintara: ")), qPrintable(lines[i]));
        // Rows with status 2 list no expected texts, so for them only the prefix is checked.
        if (i < failures.size())
            QVERIFY2(lines[i].contains(failures[i]), qPrintable(lines[i]));
    }
}

// The JSON report must carry every figure that checkScheme computes for the same colors, with the
// requirement that fails listed under "unmet".
void tst_CommandLine::checkJsonHoldsEveryFigure()
{
    const Run result = run({"--check", "--colors", "#777777,#060606,#FFFFFF", "--format", "json",
        "--require", "top-right=AA"});
    QVERIFY2(result.status == 3, qPrintable(failureOf(result)));
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(result.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    // The same three colors checked within the test, as the figures to compare with. QCOMPARE on
    // doubles uses a fuzzy comparison with only a tiny tolerance, so figures rounded to a few
    // decimals in the JSON would fail.
    Scheme scheme;
    scheme.colors
        = {color::Rgb {0x77, 0x77, 0x77}, color::Rgb {6, 6, 6}, color::Rgb {255, 255, 255}};
    const SchemeCheck check = checkScheme(scheme);
    const QJsonArray colors = root[u"colors"].toArray();
    QCOMPARE(colors.size(), 3);
    for (int c = 0; c < 3; ++c) {
        const ColorFigures &expected = check.colors[c];
        const QJsonObject color = colors[c].toObject();
        QCOMPARE(color[u"hex"].toString(), u'#' + expected.rgb.hex());
        // All three colors are grays, which have no hue, so the hue is null.
        QVERIFY(color[u"hsv"][u"hue"].isNull());
        QCOMPARE(color[u"hsv"][u"value"].toDouble(), expected.hsv.value);
        QCOMPARE(color[u"oklch"][u"l"].toDouble(), expected.oklch.l);
        QCOMPARE(color[u"oklch"][u"c"].toDouble(), expected.oklch.c);
        QCOMPARE(color[u"lab"][u"l"].toDouble(), expected.lab.l);
        QCOMPARE(color[u"lrv"].toDouble(), expected.lrv);
        const color::ColorName name = color::nearestName(expected.rgb);
        QCOMPARE(color[u"nearestName"][u"name"].toString(), name.name);
        QCOMPARE(color[u"nearestName"][u"list"].toString(), name.list);
        QCOMPARE(color[u"nearestName"][u"hex"].toString(), u'#' + name.rgb.hex());
        QCOMPARE(color[u"nearestName"][u"deltaE"].toDouble(), name.deltaE);
    }
    const QJsonArray pairs = root[u"pairs"].toArray();
    QCOMPARE(pairs.size(), 3);
    // Pairs come in the order top-left, top-right, left-right. At 4.52:1 the first is AA, at
    // 4.48:1 the second only suits large text, and #060606 against white reaches AAA.
    const char *verdicts[] = {"AA", "large-text-only", "AAA"};
    for (int p = 0; p < 3; ++p) {
        const PairFigures &expected = check.pairs[p];
        const QJsonObject pair = pairs[p].toObject();
        QCOMPARE(pair[u"contrast"].toDouble(), expected.contrast);
        QCOMPARE(pair[u"verdict"].toString(), QString::fromLatin1(verdicts[p]));
        QCOMPARE(pair[u"deltaLightness"].toDouble(), expected.deltaLightness);
        QCOMPARE(pair[u"lrvDifference"].toDouble(), expected.lrvDifference);
        QCOMPARE(pair[u"deltaE"].toDouble(), expected.deltaE);
        // Index 1 of deltaEFor is the figure reported under deuteranopia.
        QCOMPARE(pair[u"deltaEUnder"][u"deuteranopia"].toDouble(), expected.deltaEFor[1]);
        QCOMPARE(pair[u"confusedUnder"].toArray().size(), qsizetype(expected.confusedUnder.size()));
    }
    // 4.48:1 is reported, not rounded up to the 4.5:1 it misses.
    QVERIFY(pairs[1][u"contrast"].toDouble() < 4.5);
    const QJsonArray harmonies = root[u"harmonies"].toArray();
    // Three harmony readings, one per wheel named in the verdicts below; with no hue among the
    // grays, none is counted and all three colors are set aside.
    QCOMPARE(harmonies.size(), 3);
    for (const QJsonValue &harmony : harmonies) {
        QCOMPARE(harmony[u"hues"].toInt(), 0);
        QCOMPARE(harmony[u"setAside"].toArray().size(), 3);
    }
    // The summary's verdicts: text levels as the pairs' verdicts, walls apart by LRV 30.
    const QJsonObject verdictsOf = root[u"verdicts"].toObject();
    QCOMPARE(verdictsOf[u"text"].toObject(),
        QJsonObject({{"top-left", "AA"}, {"top-right", "large-text-only"}, {"left-right", "AAA"}}));
    // Top and Left differ in LRV by 18.3, below 30, so only that pair fails as walls.
    QCOMPARE(verdictsOf[u"surfaces"].toObject(),
        QJsonObject({{"top-left", false}, {"top-right", true}, {"left-right", true}}));
    QCOMPARE(verdictsOf[u"colorBlind"].toObject(),
        QJsonObject({{"top-left", true}, {"top-right", true}, {"left-right", true}}));
    // With no hues, no harmony verdict can be given, so all three are null.
    QCOMPARE(verdictsOf[u"harmony"].toObject(),
        QJsonObject(
            {{"color", QJsonValue()}, {"artist", QJsonValue()}, {"perceptual", QJsonValue()}}));
    const QJsonArray unmet = root[u"unmet"].toArray();
    QCOMPARE(unmet.size(), 1);
    QCOMPARE(unmet[0][u"requirement"].toString(), QStringLiteral("top-right=AA"));
}

// Both report forms give the nearest named color of each panel, with the list it comes from and
// its distance.
void tst_CommandLine::checkNamesEveryColor()
{
    const Run text = run({"--check", "--colors", "#9CAF88,#F0F8FF,#FFFFFF"});
    QVERIFY2(text.status == 0, qPrintable(failureOf(text)));
    const QStringList lines = QString::fromUtf8(text.out).split(u'\n');
    // The text form shows the distance to one decimal: 2.46 appears as 2.5.
    for (const char *line : {"  Name: greenish grey (xkcd), ΔE00 2.5",
             "  Name: aliceblue (CSS), ΔE00 0.0", "  Name: white (CSS), ΔE00 0.0"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), text.out.constData());

    const Run json = run({"--check", "--colors", "#9CAF88,#F0F8FF,#FFFFFF", "--format", "json"});
    QVERIFY2(json.status == 0, qPrintable(failureOf(json)));
    const QJsonObject top
        = QJsonDocument::fromJson(json.out).object()[u"colors"][0][u"nearestName"].toObject();
    QCOMPARE(top[u"name"].toString(), QStringLiteral("greenish grey"));
    QCOMPARE(top[u"list"].toString(), QStringLiteral("xkcd"));
    QCOMPARE(top[u"hex"].toString(), QStringLiteral("#96AE8D"));
    // The JSON keeps the distance unrounded, so it must lie within 0.005 of 2.46.
    QVERIFY2(std::abs(top[u"deltaE"].toDouble() - 2.46) < 0.005, qPrintable(json.out));
}

// Paint decks kept in the preferences folder are read by --check: a measured LRV replaces the
// computed one, and the nearest paints get a section of their own.
void tst_CommandLine::checkTakesTheUsersFanDecks()
{
    // A deck kept as the Fan Decks dialog keeps it, in the preferences folder.
    QVERIFY(QDir(m_config->path()).mkpath(QStringLiteral("Fan Decks")));
    QFile deck(m_config->filePath(QStringLiteral("Fan Decks/Interiors 2026.csv")));
    QVERIFY(deck.open(QIODevice::WriteOnly));
    // Harbour Mist has a measured LRV; Chalk's LRV cell is empty, so it has none.
    deck.write("Name,Hex,LRV\nHarbour Mist,#8FA3B0,58\nChalk,#F2F0E6,\n");
    deck.close();

    // Top is exactly Harbour Mist, and Left lies close to Chalk.
    const Run text = run({"--check", "--colors", "#8FA3B0,#F0F0E8,#FFFFFF"});
    QVERIFY2(text.status == 0, qPrintable(failureOf(text)));
    const QStringList lines = QString::fromUtf8(text.out).split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("  LRV (measured): 58.0 measured (Interiors 2026)")),
        text.out.constData());
    QVERIFY2(lines.contains(QStringLiteral(
                 "  Top: Harbour Mist (Interiors 2026), \u0394E00 0.0, LRV 58 measured")),
        text.out.constData());
    // As Copy Report has it: the summary first, the paints after the colors.
    QCOMPARE(lines.mid(1, 3),
        QStringList({QString(), QStringLiteral("Summary"),
            QStringLiteral("  As text on each other (WCAG contrast: AA 4.5:1, AAA 7:1, large text "
                           "3:1): Top and Left not for text, Top and Right not for text, Left and "
                           "Right not for text")}));
    // The Paints section must come after Colors and before Pairs.
    QVERIFY2(lines.indexOf(QStringLiteral("Paints")) > lines.indexOf(QStringLiteral("Colors"))
            && lines.indexOf(QStringLiteral("Paints")) < lines.indexOf(QStringLiteral("Pairs")),
        text.out.constData());
    // The difference from a measured LRV uses the measured figure.
    const Run json = run({"--check", "--colors", "#8FA3B0,#F0F0E8,#FFFFFF", "--format", "json"});
    QVERIFY2(json.status == 0, qPrintable(failureOf(json)));
    const QJsonObject check = QJsonDocument::fromJson(json.out).object();
    const QJsonObject top = check[u"colors"][0].toObject();
    QCOMPARE(top[u"lrv"].toDouble(), 58.0);
    QCOMPARE(top[u"lrvMeasuredBy"].toString(), QStringLiteral("Interiors 2026"));
    const QJsonObject left = check[u"colors"][1].toObject();
    // Left takes no measured figure, since it matches no deck color exactly.
    QVERIFY(left[u"lrvMeasuredBy"].isNull());
    QCOMPARE(left[u"nearestPaints"][0][u"name"].toString(), QStringLiteral("Chalk"));
    // Chalk's empty LRV cell comes out as null, not as zero.
    QVERIFY(left[u"nearestPaints"][0][u"lrv"].isNull());
    // The top-left difference is Left's LRV minus the measured 58: with a computed 85.0 for Left,
    // it would be 27.0.
    QCOMPARE(check[u"pairs"][0][u"lrvDifference"].toDouble(), left[u"lrv"].toDouble() - 58.0);
}

// The same seed gives the same suggestions byte for byte, and another seed gives others.
void tst_CommandLine::suggestionsFollowTheSeed()
{
    const QStringList arguments {"--suggest", "--top", "204080", "--contrast", "top-left=AA",
        "--lrv", "left-right", "--count", "6"};
    // A copy, so the shared arguments stay as they were for the next run.
    const Run first = run(QStringList(arguments) << "--seed"
                                                 << "7");
    QVERIFY2(first.status == 0, qPrintable(failureOf(first)));
    // One line for each of the six suggestions asked for.
    QCOMPARE(first.out.count('\n'), 6);
    const Run again = run(QStringList(arguments) << "--seed"
                                                 << "7");
    QCOMPARE(again.out, first.out);
    const Run other = run(QStringList(arguments) << "--seed"
                                                 << "8");
    QVERIFY2(other.status == 0, qPrintable(failureOf(other)));
    QVERIFY(other.out != first.out);
}

void tst_CommandLine::suggestionsAsPalettes_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("GIMP palette") << "gpl";
    QTest::newRow("design tokens") << "tokens";
    QTest::newRow("CSS") << "css";
}

// A suggestion written as a palette holds the same colors, in the same order, as the text form
// gives for the same seed.
void tst_CommandLine::suggestionsAsPalettes()
{
    QFETCH(QString, format);
    const QStringList arguments {"--suggest", "--top", "204080", "--contrast", "top-left=AA",
        "--count", "3", "--seed", "11"};
    // The text form names the board's colors; a palette of the same seed holds the same ones.
    const Run text = run(arguments);
    QVERIFY2(text.status == 0, qPrintable(failureOf(text)));
    QStringList expected;
    // The first three space-separated fields of each line are the colors; the leading '#' is
    // dropped and the digits are put in capitals.
    for (const QByteArray &line : text.out.split('\n')) {
        if (line.isEmpty())
            continue;
        for (const QByteArray &hex : line.split(' ').mid(0, 3))
            expected << QString::fromLatin1(hex.mid(1)).toUpper();
    }
    // Three suggestions of three panels make nine colors, and the first is the kept Top.
    QCOMPARE(expected.size(), 9);
    QCOMPARE(expected.first(), QStringLiteral("204080"));

    const Run palette = run(QStringList(arguments) << "--format" << format);
    QVERIFY2(palette.status == 0, qPrintable(failureOf(palette)));
    // CSS may write hex digits in either case, so both are accepted; the colors' order is not
    // checked.
    if (format == u"css") {
        for (const QString &hex : expected)
            QVERIFY2(palette.out.contains(hex.toLatin1())
                    || palette.out.contains(hex.toLower().toLatin1()),
                qPrintable(hex));
        return;
    }
    const formats::ReadResult read = formats::read(
        format == u"gpl" ? formats::Format::Gpl : formats::Format::Tokens, palette.out);
    // error() is called only when the read failed.
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message()));
    QStringList colors;
    for (const formats::NamedColor &color : read.palette().colors)
        colors << color.color.hex();
    // The colors must come in the same order as the text lines, Top, Left and Right for each
    // suggestion, in the form of the expected list: six digits in capitals without '#'.
    QCOMPARE(colors, expected);
}

// kept holds, for each panel, the color that must come back unchanged, or an empty string for a
// free panel; requirements restates the arguments in --require's syntax, for the test to check
// itself.
void tst_CommandLine::suggestionsMeetTheRequirements_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("requirements");
    QTest::newRow("every panel free, AA everywhere")
        << QStringList {"--contrast", "top-left=AA", "--contrast", "top-right=AA"}
        << QStringList {"", "", ""} << QStringList {"top-left=AA", "top-right=AA"};
    // A kept color may be given with a leading '#'.
    QTest::newRow("Top kept, AAA and LRV")
        << QStringList {"--top", "#FCFECA", "--contrast", "top-left=AAA", "--lrv", "top-right"}
        << QStringList {"FCFECA", "", ""} << QStringList {"top-left=AAA", "lrv:top-right"};
    // Lowercase hex is accepted and comes back in capitals.
    QTest::newRow("Left and Right kept")
        << QStringList {"--left", "1A2B3C", "--right", "#f0e0d0", "--contrast", "top-left=3"}
        << QStringList {"", "1A2B3C", "F0E0D0"} << QStringList {"top-left=3"};
    QTest::newRow("color-blind safe, triadic")
        << QStringList {"--top", "204080", "--color-blind-safe", "--harmony", "triadic", "--wheel",
               "perceptual"}
        << QStringList {"204080", "", ""} << QStringList {"color-blind-safe"};
}

// Every suggestion is checked by unmetRequirements, using the requirements as the test reads them,
// so the suggester and the check must agree.
void tst_CommandLine::suggestionsMeetTheRequirements()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, requirements);
    // At most five suggestions; fewer are allowed when not enough colors meet the requirements.
    const Run result = run(QStringList {"--suggest", "--seed", "3", "--count", "5"} << arguments);
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QCOMPARE(result.err, QByteArray());
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty() && lines.size() <= 5);

    // The requirements read here on their own, checked against the check's own figures.
    Requirements asked;
    for (const QString &requirement : requirements) {
        if (requirement == u"color-blind-safe")
            asked.colorBlindSafe = true;
        else if (requirement.startsWith(u"lrv:"))
            asked.lrvDifference[QStringList {"top-left", "top-right", "left-right"}.indexOf(
                requirement.mid(4))]
                = true;
        else
            asked.contrast[QStringList {"top-left", "top-right", "left-right"}.indexOf(
                requirement.section(u'=', 0, 0))]
                = requirement.endsWith(u"AAA") ? ContrastLevel::AAA
                : requirement.endsWith(u"AA")  ? ContrastLevel::AA
                                               : ContrastLevel::Large;
    }
    // The only row with --harmony asks for triadic on the perceptual wheel.
    if (arguments.contains(QStringLiteral("--harmony"))) {
        asked.harmony = color::Harmony::Triadic;
        asked.wheel = color::Wheel::Perceptual;
    }
    for (const QString &line : lines) {
        // As in helpSaysHowSuggestionsAreRanked, the colors are the part before the first double
        // space.
        const QStringList hexes = line.section(QStringLiteral("  "), 0, 0).split(u' ');
        QCOMPARE(hexes.size(), 3);
        Scheme scheme;
        for (int p = 0; p < 3; ++p) {
            QVERIFY2(hexes[p].startsWith(u'#'), qPrintable(line));
            const std::optional<color::Rgb> rgb = color::Rgb::fromHex(hexes[p].mid(1));
            QVERIFY2(rgb, qPrintable(line));
            scheme.colors[p] = *rgb;
            if (!kept[p].isEmpty())
                QCOMPARE(hexes[p].mid(1), kept[p]);
        }
        // Panels given on the command line are passed as locked, as the program itself has them.
        const Locks locked {!kept[0].isEmpty(), !kept[1].isEmpty(), !kept[2].isEmpty()};
        const std::vector<Binding> unmet = unmetRequirements(checkScheme(scheme), asked, locked);
        QVERIFY2(unmet.empty(), qPrintable(line));
    }
}

// Every refusal of --suggest: status 3 when the requirements cannot be met, and 2 for a command
// line that cannot be run.
void tst_CommandLine::suggestRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Against #777777, white gives only 4.48:1 and black not much more, so a 7:1 pair cannot be
    // found.
    QTest::newRow("AAA against a middle gray")
        << QStringList {"--top", "777777", "--contrast", "top-left=AAA"} << 3;
    // Five digits do not make a color.
    QTest::newRow("a color that is no color") << QStringList {"--top", "77777"} << 2;
    QTest::newRow("an unknown pair") << QStringList {"--contrast", "top-bottom=AA"} << 2;
    QTest::newRow("an unknown level") << QStringList {"--contrast", "top-left=A"} << 2;
    QTest::newRow("an unknown harmony") << QStringList {"--harmony", "tetradic"} << 2;
    QTest::newRow("an unknown mood") << QStringList {"--mood", "happy"} << 2;
    // 13 is more suggestions than --count allows.
    QTest::newRow("13 suggestions") << QStringList {"--count", "13"} << 2;
    QTest::newRow("a seed in words") << QStringList {"--seed", "seven"} << 2;
    // With all three panels kept, there is nothing left to suggest.
    QTest::newRow("every panel kept")
        << QStringList {"--top", "111111", "--left", "222222", "--right", "333333"} << 2;
    QTest::newRow("JSON") << QStringList {"--format", "json"} << 2;
    QTest::newRow("ASE") << QStringList {"--format", "ase"} << 2;
    QTest::newRow("with --colors") << QStringList {"--colors", "#777777,#060606,#FFFFFF"} << 2;
    QTest::newRow("with --check") << QStringList {"--check"} << 2;
}

// Besides status and a single line, usage errors must point to the help, and a refusal must give
// the reason Suggest itself gives.
void tst_CommandLine::suggestRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Run result = run(QStringList {"--suggest"} << arguments);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(
        result.err.startsWith("tintara: ") && result.err.count('\n') == 1, result.err.constData());
    if (status == 2) {
        QVERIFY2(result.err.endsWith("(see tintara --help)\n"), result.err.constData());
        return;
    }
    // The reason the requirements cannot be met, as Suggest itself gives it.
    SuggestRequest request;
    request.colors[0] = color::Rgb {0x77, 0x77, 0x77};
    request.locked = {true, false, false};
    request.requirements.contrast[0] = ContrastLevel::AAA;
    const std::optional<Refusal> refusal = feasibility(request).refusal;
    QVERIFY(refusal);
    QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("tintara: %1\n").arg(refusal->text));
}

// Three bands 120, 60 and 20 pixels wide out of 200, filled edge to edge.
bool tst_CommandLine::makePicture(const QString &name) const
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 120, 100, QColor(0x9C, 0xAF, 0x88));
    painter.fillRect(120, 0, 60, 100, QColor(0xC4, 0x62, 0x2D));
    painter.fillRect(180, 0, 20, 100, QColor(0x2F, 0x48, 0x58));
    painter.end();
    return image.save(m_outputs->filePath(name));
}

// For status 0, expected is a piece of standard output; otherwise it is a piece of the one line on
// standard error.
void tst_CommandLine::colorsFromPicture_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The output expected, or for a failure what standard error holds.
    QTest::addColumn<QString>("expected");
    // Colors are listed by share of the picture, the largest first.
    QTest::newRow("text") << QStringList {"--colors-from", "%out/603010.png"} << 0
                          << "#9CAF88 60%\n#C4622D 30%\n#2F4858 10%\n";
    // JPEG compression shifts the colors, so only the start of the variable line is checked. The
    // scheme takes its name from the picture's file name.
    QTest::newRow("css, vivid, a JPEG")
        << QStringList {"--colors-from", "%out/603010.jpg", "--mood", "vivid", "--format", "css"}
        << 0 << "--603010-top: #";
    // In a GIMP palette, each channel takes three places, so 98 is written with two leading
    // spaces.
    QTest::newRow("GIMP palette") << QStringList {"--colors-from=%out/603010.png", "--format=gpl"}
                                  << 0 << "156 175 136\t603010 – Top\n196  98  45\t603010 – Left";
    QTest::newRow("a missing picture") << QStringList {"--colors-from", "%out/missing.png"} << 1
                                       << "\"missing.png\" cannot be read";
    QTest::newRow("not a picture")
        << QStringList {"--colors-from", "%out/three.gpl"} << 1 << "is not a picture";
    // libpng says what is wrong on standard error itself: only Tintara's one line is there.
    QTest::newRow("a damaged PNG")
        << QStringList {"--colors-from", "%out/cut.png"} << 1 << "\"cut.png\" is damaged";
    // A picture of a single color cannot give three.
    QTest::newRow("one color") << QStringList {"--colors-from", "%out/plain.png"} << 3
                               << "fewer than three colors";
    QTest::newRow("unknown mood") << QStringList {"--colors-from", "%out/603010.png", "--mood",
        "any"} << 2 << "unknown mood";
    QTest::newRow("binary format") << QStringList {"--colors-from", "%out/603010.png", "--format",
        "ase"} << 2 << "unknown format";
    QTest::newRow("with --check") << QStringList {"--colors-from", "%out/603010.png", "--check"}
                                  << 2 << "give only one";
    QTest::newRow("--keep-background alone")
        << QStringList {"--keep-background"} << 2 << "--keep-background goes with --colors-from";
}

// Prepares every file the rows name, then runs the command and checks the status with what
// standard output or standard error holds.
void tst_CommandLine::colorsFromPicture()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    QVERIFY(makePicture(QStringLiteral("603010.png")));
    QVERIFY(makePicture(QStringLiteral("603010.jpg")));
    // cut.png gets only the first half of the PNG's bytes: a file that starts as a PNG and ends
    // early.
    QFile whole(m_outputs->filePath(QStringLiteral("603010.png")));
    QFile cut(m_outputs->filePath(QStringLiteral("cut.png")));
    QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    // A single color over the whole picture, for the "one color" row.
    QImage plain(50, 50, QImage::Format_RGB32);
    plain.fill(QColor(0x33, 0x66, 0x99));
    QVERIFY(plain.save(m_outputs->filePath(QStringLiteral("plain.png"))));
    writeFixtureLibrary();
    // A palette file, to be given where a picture is expected.
    QFile gpl(m_outputs->filePath(QStringLiteral("three.gpl")));
    QVERIFY(gpl.open(QIODevice::WriteOnly));
    gpl.write("GIMP Palette\n0 0 0\n");
    gpl.close();

    const Run result = run(arguments);
    QVERIFY2(result.status == status, qPrintable(failureOf(result)));
    if (status == 0) {
        QVERIFY2(QString::fromUtf8(result.out).contains(expected), result.out.constData());
        QVERIFY(result.err.isEmpty());
    } else {
        QVERIFY(result.out.isEmpty());
        QVERIFY2(QString::fromUtf8(result.err).contains(expected), result.err.constData());
        // Exactly one line, even where the image library could print messages of its own.
        QCOMPARE(result.err.count('\n'), 1);
    }
}

// For status 0, a non-empty expected is a warning that standard error must hold while the picture
// is still written.
void tst_CommandLine::renderPhoto_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // For a failure, what standard error holds.
    QTest::addColumn<QString>("expected");
    const QString colors = QStringLiteral("#7A9E7E,#F2EEE3,#B2443A");
    QTest::newRow("recolored") << QStringList {"--render-room", "%out/room.png", "--marks",
        "%out/marks.png", "--colors", colors, "--output", "%out/out.png"}
                               << 0 << QString();
    // "--render" is accepted as well; with transparent marks the render succeeds with a warning.
    QTest::newRow("no stroke") << QStringList {"--render", "%out/room.png", "--marks",
        "%out/empty.png", "--colors", colors, "--output", "%out/out.png"}
                               << 0 << "the marks hold no stroke";
    QTest::newRow("a missing photo") << QStringList {"--render-room", "%out/missing.png", "--marks",
        "%out/marks.png", "--colors", colors, "--output", "%out/out.png"}
                                     << 1 << "\"missing.png\" cannot be read";
    QTest::newRow("marks that are no picture") << QStringList {"--render-room", "%out/room.png",
        "--marks", "%out/three.gpl", "--colors", colors, "--output", "%out/out.png"}
                                               << 1 << "is not a picture";
    // A photo full of grain given as its own marks is refused as not being marks.
    QTest::newRow("a photo as its marks") << QStringList {"--render-room", "%out/grainy.png",
        "--marks", "%out/grainy.png", "--colors", colors, "--output",
        "%out/out.png"} << 1 << "\"grainy.png\" is a photo, not a picture of marks";
    // The 120 x 40 marks do not share the photo's 4:3 shape: a warning, and the render still goes
    // on.
    QTest::newRow("marks of another shape") << QStringList {"--render-room", "%out/room.png",
        "--marks", "%out/wide.png", "--colors", colors, "--output", "%out/out.png"}
                                            << 0
                                            << "the marks (120 x 40) are of another shape than "
                                               "the photo (160 x 120): they are stretched to it";
    QTest::newRow("no marks") << QStringList {"--render-room", "%out/room.png", "--colors", colors}
                              << 2 << "--render-room needs --marks";
    QTest::newRow("no scheme") << QStringList {"--render", "%out/room.png", "--marks",
        "%out/marks.png"} << 2 << "give one of --scheme N or --colors";
    QTest::newRow("--marks alone") << QStringList {"--marks", "%out/marks.png"} << 2
                                   << "--marks goes with --render-room PHOTO";
    QTest::newRow("an unknown vision") << QStringList {"--render-room", "%out/room.png", "--marks",
        "%out/marks.png", "--colors", colors, "--vision", "mauve"}
                                       << 2 << "unknown vision \"mauve\"";
    QTest::newRow("an unknown light") << QStringList {"--render-room", "%out/room.png", "--marks",
        "%out/marks.png", "--colors", colors, "--light", "candle"}
                                      << 2 << "unknown light \"candle\"";
    QTest::newRow("--vision alone")
        << QStringList {"--vision", "protanopia"} << 2 << "--vision goes with --render-room PHOTO";
}

// The room the renders start from, with its marks and a file that is no picture, written into
// the outputs folder: three bands under a light that falls off to the right, each marked with a
// stroke.
QImage tst_CommandLine::writeRoom()
{
    // Divisible by 3 and by 2, so the bands and the half-size marks come out in whole pixels.
    const int width = 160;
    const int height = 120;
    QImage room(width, height, QImage::Format_RGB32);
    const QColor bands[]
        = {QColor(0xE8, 0xE4, 0xDA), QColor(0x5A, 0x3C, 0x28), QColor(0x3A, 0x5F, 0x8C)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows 0 to 39 take the first band, 40 to 79 the second and 80 to 119 the third: y 40
            // gives 120 / 120, band 1.
            const QColor base = bands[y * 3 / height];
            // Light falls from 1.2 at x 0 to 0.8025 at x 159, and is exactly 1.0 at x 80, the
            // middle column that renderPhoto tests.
            const double light = 1.2 - 0.4 * x / width; // in sRGB levels: enough for the test
            // Capped at 255, since 1.2 times the first band's 0xE8 (232) would give 278.
            room.setPixel(x, y,
                qRgb(std::min(255, int(base.red() * light)),
                    std::min(255, int(base.green() * light)),
                    std::min(255, int(base.blue() * light))));
        }
    }
    if (!room.save(m_outputs->filePath(QStringLiteral("room.png"))))
        return {};
    // Half the photo's size but the same 4:3 shape, so the marks are scaled without a shape
    // warning.
    QImage marks(width / 2, height / 2, QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    // A copy taken before any stroke is drawn, so empty.png is fully transparent.
    QImage empty = marks;
    if (!empty.save(m_outputs->filePath(QStringLiteral("empty.png"))))
        return {};
    QPainter painter(&marks);
    painter.setPen(QPen(Qt::red, 2));
    // Lines at y 10, 30 and 50 of the 60-pixel marks land, scaled twice, at 20, 60 and 100 of the
    // photo: one stroke in the middle of each band.
    painter.drawLine(5, 10, 75, 10);
    painter.setPen(QPen(Qt::green, 2));
    painter.drawLine(5, 30, 75, 30);
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawLine(5, 50, 75, 50);
    painter.end();
    // wide.png is the same strokes squeezed to 120 x 40, a 3:1 shape.
    if (!marks.save(m_outputs->filePath(QStringLiteral("marks.png")))
        || !marks.scaled(120, 40).save(m_outputs->filePath(QStringLiteral("wide.png"))))
        return {};
    // The room as a camera gives it, with grain: thousands of colors.
    QImage grainy = room;
    // A fixed seed, so grainy.png is the same in every run.
    std::mt19937 generator(7);
    // Each channel is shifted by up to 12 either way, then clamped to 0 through 255.
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = grainy.pixel(x, y);
            const auto noisy
                = [&](int value) { return std::clamp(value + grain(generator), 0, 255); };
            grainy.setPixel(
                x, y, qRgb(noisy(qRed(pixel)), noisy(qGreen(pixel)), noisy(qBlue(pixel))));
        }
    }
    if (!grainy.save(m_outputs->filePath(QStringLiteral("grainy.png"))))
        return {};
    // Some rows give this palette file where a picture is expected.
    QFile gpl(m_outputs->filePath(QStringLiteral("three.gpl")));
    if (!gpl.open(QIODevice::WriteOnly))
        return {};
    gpl.write("GIMP Palette\n0 0 0\n");
    gpl.close();

    // The unmodified photo, for comparison with the render; any file that could not be saved gives
    // a null image instead.
    return room;
}

// A room photo recolored on the command line: every band shows its color at its median light.
void tst_CommandLine::renderPhoto()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const QImage room = writeRoom();
    QVERIFY(!room.isNull());
    const int width = room.width();
    const int height = room.height();
    const Run result = run(arguments);
    QVERIFY2(result.status == status, qPrintable(failureOf(result)));
    if (status != 0) {
        QVERIFY2(QString::fromUtf8(result.err).contains(expected), result.err.constData());
        // A failed render must not leave an out.png behind.
        QVERIFY(!QFile::exists(m_outputs->filePath(QStringLiteral("out.png"))));
        return;
    }
    const QImage out(m_outputs->filePath(QStringLiteral("out.png")));
    // The render keeps the photo's size, even when the marks had another shape.
    QCOMPARE(out.size(), room.size());
    if (!expected.isEmpty()) {
        // A warning, one line, and the picture made all the same.
        QVERIFY2(QString::fromUtf8(result.err).contains(expected), result.err.constData());
        QCOMPARE(result.err.count('\n'), 1);
        // Transparent marks change nothing, so the output is the photo itself; it is converted
        // because a PNG may be read back in another format.
        if (expected.contains(QStringLiteral("no stroke"))) {
            QCOMPARE(out.convertToFormat(QImage::Format_RGB32), room);
            return;
        }
    }
    // The middle column of each band is at the band's median light: the color chosen there.
    const color::Rgb chosen[] = {{0x7A, 0x9E, 0x7E}, {0xF2, 0xEE, 0xE3}, {0xB2, 0x44, 0x3A}};
    for (int band = 0; band < 3; ++band) {
        // x 80 has light 1.0, and y is the middle row of the band: 20, 60 and 100.
        const QRgb pixel = out.pixel(width / 2, band * height / 3 + height / 6);
        const color::Rgb got {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        const double difference = color::deltaE2000(color::toLab(got), color::toLab(chosen[band]));
        // Within CIEDE2000 2 of the chosen color, allowing for the render's own shading.
        QVERIFY2(difference <= 2, qPrintable(got.hex()));
    }
}

// Seen with a color-vision deficiency or under another light, the render is the same picture
// with every pixel mapped as the window maps what it shows.
void tst_CommandLine::renderPhotoAsSeen()
{
    // Renders the same room twice, once as seen plainly and once with deuteranopia under warm
    // light, then applies the same color transform to the plain render within the test.
    const QImage room = writeRoom();
    QVERIFY(!room.isNull());
    const QStringList arguments {"--render-room", "%out/room.png", "--marks", "%out/marks.png",
        "--colors", "#7A9E7E,#F2EEE3,#B2443A", "--output"};
    const Run plain = run(QStringList(arguments) << "%out/plain.png");
    QVERIFY2(plain.status == 0, qPrintable(failureOf(plain)));
    const Run seen = run(QStringList(arguments) << "%out/seen.png"
                                                << "--vision"
                                                << "deuteranopia"
                                                << "--light"
                                                << "warm");
    QVERIFY2(seen.status == 0, qPrintable(failureOf(seen)));
    // ARGB32 gives one 32-bit word per pixel, the layout mapPixels works on below.
    QImage expected = QImage(m_outputs->filePath(QStringLiteral("plain.png")))
                          .convertToFormat(QImage::Format_ARGB32);
    const color::ColorTransform seeing(color::Vision::Deuteranopia, color::Light::Warm);
    for (int y = 0; y < expected.height(); ++y) {
        // Each row is mapped in place, with source and target the same.
        auto *line = reinterpret_cast<std::uint32_t *>(expected.scanLine(y));
        seeing.mapPixels(line, line, size_t(expected.width()));
    }
    const QImage got = QImage(m_outputs->filePath(QStringLiteral("seen.png")))
                           .convertToFormat(QImage::Format_ARGB32);
    // Equal pixel for pixel with the program's own render.
    QCOMPARE(got, expected);
    // The mapped picture must also differ from the plain one, or the comparison above would prove
    // nothing.
    QVERIFY(got
        != QImage(m_outputs->filePath(QStringLiteral("plain.png")))
               .convertToFormat(QImage::Format_ARGB32));
}

// One row for each mode that runs without a window, plus help and a usage error.
void tst_CommandLine::noWidgetLibraryIsLoaded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("export") << QStringList {"--export", "css", "--all"};
    QTest::newRow("suggest") << QStringList {
        "--suggest", "--seed", "7", "--require", "top-left=AA"};
    QTest::newRow("check") << QStringList {"--check", "--colors", "336699,F0F0F0,202020"};
    QTest::newRow("help") << QStringList {"--help"};
    // Status 2, which the test accepts: a failed command line must not load the GUI either.
    QTest::newRow("usage error") << QStringList {"--check"};
    QTest::newRow("colors from a picture") << QStringList {"--colors-from", "%out/603010.png"};
    QTest::newRow("a scheme card")
        << QStringList {"--export", "card", "--scheme", "1", "--output", "%out/card.png"};
    QTest::newRow("import") << QStringList {
        "--import", QStringLiteral(FORMATS_DATA_DIR "/demo.gpl"), "--scheme", "2"};
    QTest::newRow("scales") << QStringList {"--scales", "--scheme", "1", "--format", "tokens"};
    // Only a Krita palette, a zip, loads the zip module and libzip.
    QTest::newRow("a Krita palette")
        << QStringList {"--export", "kpl", "--scheme", "1", "--output", "%out/x.kpl"};
}

// What runs without a window costs no more than QtCore: the program's windows and the widget
// and GUI libraries stay unloaded. The dynamic loader itself lists what it loads.
void tst_CommandLine::noWidgetLibraryIsLoaded()
{
#ifndef __GLIBC__
    QSKIP("the loader's list of libraries is glibc's");
#else
    QFETCH(QStringList, arguments);
    QProcessEnvironment loaderReport;
    // With LD_DEBUG set to libs, glibc's dynamic loader writes each library it looks up and loads
    // to standard error.
    loaderReport.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    // Only a picture needs Qt's image readers, from the imaging module, and a card QtGui's
    // fonts, from the card module.
    const bool picture = arguments.contains("--colors-from");
    // contains matches whole arguments, so "card" is found only in the card row.
    const bool gui = picture || arguments.contains("card");
    if (picture)
        QVERIFY(makePicture(QStringLiteral("603010.png")));
    const Run result = run(arguments, {}, loaderReport);
    // Status 2 is accepted for the usage error row; any other failure also means the loader's
    // report is incomplete.
    QVERIFY2(result.status == 0 || result.status == 2, qPrintable(failureOf(result)));
    // The report is there: the one Qt library the command needs shows in it.
    QVERIFY2(result.err.contains("libQt6Core.so"), result.err.left(2000).constData());
    // Nor does OpenCV, which only refining a room photo's surfaces loads, nor libzip (and the
    // crypto and compression libraries it brings), which only a Krita palette's zip does.
    const bool zip = arguments.contains("kpl");
    // The Krita row must show both the program's zip module and libzip being loaded.
    if (zip)
        QVERIFY(result.err.contains("tintara_zip.so") && result.err.contains("libzip.so"));
    for (const char *library :
        {"libQt6Widgets", "libQt6Gui", "tintara_gui", "libopencv", "tintara_segmentation"}) {
        // Rows that read a picture or make a card may load QtGui, but never the widgets.
        if (gui && std::strcmp(library, "libQt6Gui") == 0)
            continue;
        QVERIFY2(!result.err.contains(library), library);
    }
    // The zip module and what it brings may appear only in the Krita palette row.
    for (const char *library : {"tintara_zip", "libzip", "libbz2", "libcrypto"})
        QVERIFY2(zip || !result.err.contains(library), library);
#endif
}

namespace {

// The data file's lines: 13 for each scheme, in order.
QList<QByteArray> dataFileLines(const QString &path)
{
    // A final newline leaves an empty element after the split, removed so the count matches the
    // file's lines.
    QList<QByteArray> lines = bytesOf(path).split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The strings of a scheme's lines in the data file, in the order written.
QStringList rowOf(const Scheme &scheme)
{
    const Scheme::Row row = scheme.toRow();
    return {row.begin(), row.end()};
}

} // namespace

// file is the imported file's name, contents its bytes, number the scheme it goes into, and
// expected that scheme's 13 lines after the import.
void tst_CommandLine::importChangesOnlyItsScheme_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("expected");
    const QList<Scheme> schemes = fixture::library();
    const auto golden = [](const char *name) { return fixture::golden(name); };
    // Any of the program's own exports of scheme 1 must import back to exactly scheme 1's lines.
    QStringList demo = rowOf(schemes[0]);
    // The name, nine channel values of the first three colors and their three names; the fourth
    // color is dropped.
    QTest::newRow("a GIMP palette: its first three colors, their names and its name")
        << "sunny side.gpl"
        << QByteArray("GIMP Palette\nName: Sunny Side\n#\n255 0 0\tRed one\n0 255 0\tGreen\n"
                      "0 0 255\tBlue\n9 9 9\tFourth\n")
        << 5
        << QStringList {"Sunny Side", "255", "0", "0", "0", "255", "0", "0", "0", "255", "Red one",
               "Green", "Blue"};
    // A panel without a color of its own keeps what it had, and so does the name.
    QStringList oneColor = rowOf(schemes[4]);
    // Positions 1 to 3 are the first color's channels and 10 its name, as the row above lays them
    // out.
    oneColor[1] = "16";
    oneColor[2] = "32";
    oneColor[3] = "48";
    oneColor[10] = "Only";
    QTest::newRow("a palette of one color without a name")
        << "one.gpl" << QByteArray("GIMP Palette\n16 32 48\tOnly\n") << 5 << oneColor;
    QTest::newRow("Tintara's GIMP palette: the scheme, its notes and name")
        << "demo.gpl" << golden("demo.gpl") << 28 << demo;
    QTest::newRow("Tintara's design tokens, named .json")
        << "demo.json" << golden("demo.tokens.json") << 1 << demo;
    QTest::newRow("Tintara's Adobe swatch exchange file")
        << "demo.ase" << golden("demo.ase") << 13 << demo;
    // A file name with spaces, a line feed and non-ASCII letters must be read as given.
    QTest::newRow("a name with spaces, a line feed and non-ASCII letters")
        << "Caf\u00e9 \u6771\u4eac\nzwei.gpl" << golden("demo.gpl") << 3 << demo;
}

// What a file brings goes into its scheme of the data file, exactly as Tintara writes it, and
// every other line of the file stays as it was, byte for byte.
void tst_CommandLine::importChangesOnlyItsScheme()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(int, number);
    QFETCH(QStringList, expected);
    writeFixtureLibrary();
    const QList<QByteArray> before = dataFileLines(dataFile());
    // The fixture library fills every line of the data file.
    QCOMPARE(before.size(), library::Lines);
    const QString path = m_outputs->filePath(file);
    writeBytes(path, contents);

    const Run result = run({"--import", path, "--scheme", QString::number(number)});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray());

    const QList<QByteArray> after = dataFileLines(dataFile());
    QCOMPARE(after.size(), library::Lines);
    const qsizetype first = (number - 1) * library::Columns;
    for (qsizetype line = 0; line < library::Lines; ++line) {
        if (line < first || line >= first + library::Columns)
            QCOMPARE(after[line], before[line]);
        else
            QCOMPARE(QString::fromUtf8(after[line]), expected[line - first]);
    }
    // Nothing stays behind: no lock, no temporary file, no socket.
    QCOMPARE(QDir(m_config->path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {QString::fromLatin1(library::DataFileName)});
    // Nothing may be left in the runtime folder, such as a socket.
    QVERIFY(QDir(m_runtime->path()).isEmpty());
}

// The last two rows before the empty palette end in "unreadable" or "full", words the test removes
// before the run and which set up the failure.
void tst_CommandLine::importExitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString palette = QStringLiteral(FORMATS_DATA_DIR "/demo.gpl");
    QTest::newRow("imported") << QStringList {"--import", palette, "--scheme", "2"} << 0;
    QTest::newRow("--scheme missing") << QStringList {"--import", palette} << 2;
    QTest::newRow("scheme 0") << QStringList {"--import", palette, "--scheme", "0"} << 2;
    QTest::newRow("scheme 29") << QStringList {"--import", palette, "--scheme", "29"} << 2;
    QTest::newRow("scheme in words") << QStringList {"--import", palette, "--scheme", "two"} << 2;
    QTest::newRow("file missing") << QStringList {"--scheme", "2", "--import"} << 2;
    // --import with an empty file name is a usage error.
    QTest::newRow("an empty file name") << QStringList {"--import=", "--scheme", "2"} << 2;
    QTest::newRow("unknown option")
        << QStringList {"--import", palette, "--scheme", "2", "--bogus"} << 2;
    QTest::newRow("with --all") << QStringList {"--import", palette, "--all"} << 2;
    QTest::newRow("with --export")
        << QStringList {"--import", palette, "--scheme", "2", "--export", "gpl"} << 2;
    QTest::newRow("a stray argument")
        << QStringList {"--import", palette, "--scheme", "2", "extra"} << 2;
    QTest::newRow("no such file") << QStringList {"--import", "%out/none.gpl", "--scheme", "2"}
                                  << 1;
    QTest::newRow("a folder") << QStringList {"--import", "%out", "--scheme", "2"} << 1;
    // notes.txt is plain text, not a palette.
    QTest::newRow("not a palette")
        << QStringList {"--import", "%out/notes.txt", "--scheme", "2"} << 1;
    // A channel of 300 lies beyond 255, so the palette cannot be read.
    QTest::newRow("a broken palette")
        << QStringList {"--import", "%out/broken.gpl", "--scheme", "2"} << 1;
    QTest::newRow("a data file that cannot be read")
        << QStringList {"--import", palette, "--scheme", "2", "unreadable"} << 1;
    QTest::newRow("a data file that cannot be written")
        << QStringList {"--import", palette, "--scheme", "2", "full"} << 1;
    // A palette with a header but no colors gives status 3 rather than 1.
    QTest::newRow("a palette without colors")
        << QStringList {"--import", "%out/empty.gpl", "--scheme", "2"} << 3;
}

// Every failing import leaves the library as it was, with no file left behind; a successful one
// changes the data file and is silent.
void tst_CommandLine::importExitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    writeFixtureLibrary();
    writeBytes(m_outputs->filePath("notes.txt"), "Buy paint.\n");
    writeBytes(m_outputs->filePath("broken.gpl"), "GIMP Palette\n300 0 0\tToo red\n");
    writeBytes(m_outputs->filePath("empty.gpl"), "GIMP Palette\nName: Nothing\n#\n");
    // The last argument of these rows names how the data file fails, not an argument.
    const bool unreadable = arguments.constLast() == u"unreadable";
    const bool full = arguments.constLast() == u"full";
    if (unreadable || full)
        arguments.removeLast();
    if (unreadable) {
        // A folder where the file should be: no one can read it, root neither.
        QVERIFY(QFile::remove(dataFile()));
        QVERIFY(QDir().mkpath(dataFile()));
    }
    const QStringList before = listing(m_config->path());
    // The library's bytes before the run; with a folder in its place, there is nothing to keep.
    const QByteArray library = unreadable ? QByteArray() : bytesOf(dataFile());

    Run result;
    {
        // A disk that fills up: the data file, 800 bytes and more, cannot be written.
        std::optional<FileSizeLimit> limit;
        // A limit of 100 bytes is passed to the program, too small for the data file.
        if (full)
            limit.emplace(100);
        result = run(arguments);
    }
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, QByteArray());
    if (status == 0) {
        QCOMPARE(result.err, QByteArray());
        // A successful import must change the file's bytes.
        QVERIFY(bytesOf(dataFile()) != library);
        return;
    }
    // One line on standard error, and the library as it was.
    QVERIFY2(result.err.startsWith("tintara: ") && result.err.endsWith('\n')
            && result.err.count('\n') == 1,
        result.err.constData());
    // The folder itself changed: the lock came and went.
    QCOMPARE(listing(m_config->path()).mid(1), before.mid(1));
    // With a folder in place of the data file, there are no bytes to compare.
    if (!unreadable)
        QCOMPARE(bytesOf(dataFile()), library);
}

// Without a data file, the previous version's file is what the window would show: the import
// goes into it, the data file is written from it, and it goes, as a start of the window does.
void tst_CommandLine::importTakesTheOldFileOver()
{
    // Only the legacy file exists, holding the fixture library.
    writeFixtureLibrary(QString::fromLatin1(library::LegacyFileName));
    const QString old = m_config->filePath(library::LegacyFileName);
    const QList<QByteArray> before = dataFileLines(old);
    const Run result
        = run({"--import", QStringLiteral(FORMATS_DATA_DIR "/demo.gpl"), "--scheme", "2"});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QList<QByteArray> expected = before;
    for (int column = 0; column < library::Columns; ++column)
        expected[library::Columns + column] = before[column];
    // The new data file holds the legacy library with the import applied.
    QCOMPARE(dataFileLines(dataFile()), expected);
    // The legacy file is removed once the data file has been written from it.
    QVERIFY(!QFile::exists(old));
}

// unreached is, for status 3, how many lines standard error must hold, one for each step that
// cannot be reached.
void tst_CommandLine::scalesExitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // For status 0 and 3: how standard output begins; for 3 the number of lines on standard error.
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<int>("unreached");
    const QString colors = QStringLiteral("#3B82F6,#E07A5F,#0F766E");
    // The default table form starts with the scheme's name and background, then a heading for each
    // panel.
    QTest::newRow("three colors as a table")
        << QStringList {"--scales", "--colors", colors} << 0
        << QByteArray("Color scales of Untitled on #FFFFFF\n\nTop\n  50   #") << 0;
    // A CSS comment names the scheme and the background in lowercase hex.
    QTest::newRow("a library scheme as CSS")
        << QStringList {"--scales", "--scheme", "1", "--format", "css"} << 0
        << QByteArray("@charset \"UTF-8\";\n/* Demo Scheme \u2013 color scales on #ffffff */\n")
        << 0;
    QTest::newRow("on a dark background")
        << QStringList {"--scales", "--colors", colors, "--background", "121212"} << 0
        << QByteArray("Color scales of Untitled on #121212") << 0;
    // #767676 darkens, and black gives it 4.62:1: 700 to 950 of each of the four scales.
    QTest::newRow("on mid gray, 16 steps out of reach")
        << QStringList {"--scales", "--colors", colors, "--background", "#767676"} << 3
        << QByteArray("Color scales of Untitled on #767676") << 16;
    QTest::newRow("no scheme") << QStringList {"--scales"} << 2 << QByteArray() << 0;
    QTest::newRow("two schemes") << QStringList {"--scales", "--scheme", "1", "--colors", colors}
                                 << 2 << QByteArray() << 0;
    QTest::newRow("scheme 29") << QStringList {"--scales", "--scheme", "29"} << 2 << QByteArray()
                               << 0;
    QTest::newRow("with --all") << QStringList {"--scales", "--all"} << 2 << QByteArray() << 0;
    QTest::newRow("with --export")
        << QStringList {"--scales", "--export", "gpl", "--scheme", "1"} << 2 << QByteArray() << 0;
    // --background belongs to --scales only, even with another command that runs.
    QTest::newRow("--background without --scales")
        << QStringList {"--check", "--scheme", "1", "--background", "FFFFFF"} << 2 << QByteArray()
        << 0;
    // The soc format cannot carry the step names and is refused.
    QTest::newRow("a format without names")
        << QStringList {"--scales", "--scheme", "1", "--format", "soc"} << 2 << QByteArray() << 0;
    // Only hex colors are accepted, not color names.
    QTest::newRow("a background that is no color")
        << QStringList {"--scales", "--scheme", "1", "--background", "white"} << 2 << QByteArray()
        << 0;
    QTest::newRow("an output that cannot be written")
        << QStringList {"--scales", "--scheme", "1", "--output", "%out/no/such/folder/s.css"} << 1
        << QByteArray() << 0;
}

// Status 3 still prints every scale, and each step that misses its contrast on the background is
// named on its own line of standard error.
void tst_CommandLine::scalesExitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, begins);
    QFETCH(int, unreached);
    writeFixtureLibrary();
    const Run result = run(arguments);
    QVERIFY2(result.status == status, qPrintable(failureOf(result)));
    if (status == 0 || status == 3) {
        QVERIFY2(result.out.startsWith(begins), result.out.constData());
        // Eleven steps of four scales, each on its line.
        if (!arguments.contains(QStringLiteral("--format")))
            QCOMPARE(result.out.count("\n  "), 44);
    } else {
        QCOMPARE(result.out, QByteArray());
    }
    if (status == 0) {
        QCOMPARE(result.err, QByteArray());
        return;
    }
    const QStringList lines = QString::fromUtf8(result.err).split(u'\n', Qt::SkipEmptyParts);
    // Status 1 or 2 gives one line; status 3 gives one line for each unreached step.
    QCOMPARE(lines.size(), status == 3 ? unreached : 1);
    for (const QString &line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("tintara: ")), qPrintable(line));
        if (status == 3)
            QVERIFY2(line.contains(QStringLiteral("cannot reach")), qPrintable(line));
    }
}

// One row for each format that can hold scales, named as the command line names it.
void tst_CommandLine::scalesInEveryFormat_data()
{
    QTest::addColumn<int>("format");
    for (const formats::Format format : formats::Formats) {
        if (formats::takesScales(format))
            QTest::newRow(qPrintable(formats::commandName(format))) << int(format);
    }
}

// Every format that can hold scales, written to a file with that format's suffix, must give
// exactly the bytes the formats library writes for the same scheme and background.
void tst_CommandLine::scalesInEveryFormat()
{
    QFETCH(int, format);
    const formats::Format chosen = formats::Format(format);
    writeFixtureLibrary();
    const QString output = m_outputs->filePath(QStringLiteral("scales") + formats::suffix(chosen));
    const Run result = run({"--scales", "--scheme", "3", "--background", "#0F172A", "--format",
        formats::commandName(chosen), "--output", output});
    QVERIFY2(result.status == 0, qPrintable(failureOf(result)));
    QCOMPARE(result.out, QByteArray());
    // The file is what the formats' writer makes of the scheme, which their tests read back.
    const formats::ScaleDocument document
        = formats::scaleDocument(fixture::library()[2], 3, {color::Rgb {0x0F, 0x17, 0x2A}});
    QCOMPARE(bytesOf(output), formats::writeScales(chosen, document).value());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so the test process itself needs no
// display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
