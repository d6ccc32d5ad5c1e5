// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paints/fandecks.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tintara;
using tintara::color::Rgb;

namespace {

// Returns the path only when every byte was written. An empty string means failure, so callers can
// check it with isEmpty().
QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class tst_FanDecks : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void importedDecksAreKeptAndReadAgain();
    void nearestPaintOfEachDeckAndMeasuredLrvs();
    void whatIsNoDeckIsRefusedByName_data();
    void whatIsNoDeckIsRefusedByName();
    void aKeptDeckThatCannotBeReadIsSaid();

private:
    // Replaced in each init(). The previous QTemporaryDir is destroyed then and removes its
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where FanDecks keeps its decks, derived from the temporary path. init() does not create it.
    QString m_folder;
};

void tst_FanDecks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = paints::FanDecks::folderIn(m_dir->path());
}

void tst_FanDecks::importedDecksAreKeptAndReadAgain()
{
    // The folder is made at the first import.
    paints::FanDecks decks(m_folder);
    QVERIFY(decks.decks().empty());
    QSignalSpy changed(&decks, &paints::FanDecks::changed);

    // A maker's CSV in German, with a name that needs quoting when written again.
    const QString csv = write(m_dir->filePath("Interiors 2026.csv"),
        "Farbname;Hex;HBW\n\"Harbour Mist, pale\";#8FA3B0;58\nChalk;F2F0E6;85,5\nOchre;#C8963C;\n");
    // Semicolon separators, German headers, a decimal comma (85,5 reads as 85.5), hex with or
    // without '#', and an empty LRV that becomes nullopt. The deck is named after the file's base
    // name.
    auto result = decks.import(csv);
    QVERIFY(std::holds_alternative<paints::Imported>(result));
    QCOMPARE(std::get<paints::Imported>(result).name, QStringLiteral("Interiors 2026"));
    QCOMPARE(std::get<paints::Imported>(result).paints, 3);
    QCOMPARE(changed.count(), 1);

    // The same file again is a second deck, and a GIMP palette a third: each under its own name.
    result = decks.import(csv);
    // A name already taken gets " (2)".
    QCOMPARE(std::get<paints::Imported>(result).name, QStringLiteral("Interiors 2026 (2)"));
    const QString gpl = write(m_dir->filePath(".hidden: Trim.gpl"),
        "GIMP Palette\nName: Trim\n#\n255 255 255\tPure White\n  0   0   0\tJet\n");
    result = decks.import(gpl);
    // The name comes from the file name ".hidden: Trim" with the leading dot and the colon gone,
    // not from the palette's "Name: Trim" line.
    QCOMPARE(std::get<paints::Imported>(result).name, QStringLiteral("hidden Trim"));
    // One signal per import: 1 + 2.
    QCOMPARE(changed.count(), 3);

    // Another start reads the same decks, by name, each paint with its LRV or none.
    const paints::FanDecks again(m_folder);
    QCOMPARE(again.problems(), QStringList());
    QCOMPARE(again.decks().size(), size_t(3));
    // "hidden Trim" comes before "Interiors 2026", so the order is not by raw character codes,
    // where 'I' would sort before 'h'.
    QCOMPARE(again.decks()[0].name, QStringLiteral("hidden Trim"));
    QCOMPARE(again.decks()[1].name, QStringLiteral("Interiors 2026"));
    const std::vector<formats::Paint> expected = {
        {QStringLiteral("Harbour Mist, pale"), Rgb {0x8F, 0xA3, 0xB0}, 58.0},
        {QStringLiteral("Chalk"), Rgb {0xF2, 0xF0, 0xE6}, 85.5},
        {QStringLiteral("Ochre"), Rgb {0xC8, 0x96, 0x3C}, std::nullopt},
    };
    QCOMPARE(again.decks()[1].paints, expected);
    // The copy keeps the quoted name with its comma through being written and read again.
    QCOMPARE(again.decks()[2].paints, expected);
    // The "#" line is not a paint, leaving White and Jet.
    QCOMPARE(again.decks()[0].paints.size(), size_t(2));

    // Removing one deletes its file; an unknown name removes nothing.
    QVERIFY(decks.remove(QStringLiteral("Interiors 2026 (2)")));
    QVERIFY(!QFile::exists(QDir(m_folder).filePath("Interiors 2026 (2).csv")));
    QVERIFY(!decks.remove(QStringLiteral("Interiors 2026 (2)")));
    // A name holding a path is refused, even though "Interiors 2026" exists.
    QVERIFY(!decks.remove(QStringLiteral("../Interiors 2026")));
    QCOMPARE(decks.decks().size(), size_t(2));
    // Only the one successful removal tells: 3 + 1.
    QCOMPARE(changed.count(), 4);
}

void tst_FanDecks::nearestPaintOfEachDeckAndMeasuredLrvs()
{
    paints::FanDecks decks(m_folder);
    QVERIFY(std::holds_alternative<paints::Imported>(decks.import(write(m_dir->filePath("A.csv"),
        "Name,Hex,LRV\nMist,#8FA3B0,58\nChalk,#F2F0E6,85\nNavy,#1F2A44,\n"))));
    QVERIFY(std::holds_alternative<paints::Imported>(decks.import(
        write(m_dir->filePath("B.csv"), "Name,Hex,LRV\nSnow,#FAFAFA,90\nMist Two,#8FA3B0,60\n"))));

    // One match per deck, in the decks' order, each the nearest by CIEDE2000.
    const std::vector<paints::DeckMatch> near = decks.nearest(Rgb {0xF0, 0xF0, 0xE8});
    QCOMPARE(near.size(), size_t(2));
    QCOMPARE(near[0].deck, QStringLiteral("A"));
    QCOMPARE(near[0].paint.name, QStringLiteral("Chalk"));
    QCOMPARE(near[1].paint.name, QStringLiteral("Snow"));
    QVERIFY(near[0].deltaE > 0.5 && near[0].deltaE < 3);
    // The ΔE is shown with one decimal, and the LRV part appears only for a paint that has one.
    QCOMPARE(paints::matchText(near[0]),
        QStringLiteral("Chalk (A), \u0394E00 %1, LRV 85 measured")
            .arg(QString::number(near[0].deltaE, 'f', 1)));
    const paints::DeckMatch navy = decks.nearest(Rgb {0x20, 0x2A, 0x44})[0];
    QCOMPARE(paints::matchText(navy),
        QStringLiteral("Navy (A), \u0394E00 %1").arg(QString::number(navy.deltaE, 'f', 1)));

    // A measured LRV belongs to the paint's own color: the first deck that measured it gives it,
    // a paint without one gives none, and a color merely near a paint gives none.
    const std::optional<MeasuredLrv> mist = decks.measuredLrv(Rgb {0x8F, 0xA3, 0xB0});
    QVERIFY(mist);
    QCOMPARE(mist->lrv, 58.0);
    QCOMPARE(mist->source, QStringLiteral("A"));
    QVERIFY(!decks.measuredLrv(Rgb {0x1F, 0x2A, 0x44}));
    // One step off in blue gives no LRV: the match is exact.
    QVERIFY(!decks.measuredLrv(Rgb {0x8F, 0xA3, 0xB1}));

    // The check takes it for that color and for the differences of its pairs.
    Scheme scheme;
    scheme.colors = {Rgb {0x8F, 0xA3, 0xB0}, Rgb {0xF2, 0xF0, 0xE6}, Rgb {0x80, 0x80, 0x80}};
    const SchemeCheck check
        = checkScheme(scheme, [&decks](Rgb rgb) { return decks.measuredLrv(rgb); });
    QCOMPARE(check.colors[0].lrv, 58.0);
    QCOMPARE(check.colors[1].lrv, 85.0);
    // Gray 808080 is in no deck, so it keeps the estimate that checkScheme gives without a lookup.
    QCOMPARE(check.colors[2].lrvSource, QString());
    QCOMPARE(check.colors[2].lrv, checkScheme(scheme).colors[2].lrv);
    // 85 − 58 = 27, both from the decks.
    QCOMPARE(check.pairs[0].lrvDifference, 27.0);
    const ColorLines lines = colorLines(check.colors[0]);
    QCOMPARE(lines.back().label, QStringLiteral("LRV (measured)"));
    QCOMPARE(lines.back().value, QStringLiteral("58.0 measured (A)"));
    QCOMPARE(colorLines(check.colors[2]).back().label, QStringLiteral("LRV (estimate)"));
}

void tst_FanDecks::whatIsNoDeckIsRefusedByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // An empty name means the temporary folder itself is imported.
    QTest::newRow("a folder") << QString() << QByteArray() << "could not be opened";
    // A null QByteArray writes no file. QByteArray("") below is empty but not null, so empty.csv
    // exists with zero bytes.
    QTest::newRow("missing") << "missing.csv" << QByteArray() << "could not be opened";
    QTest::newRow("a pipe") << "pipe.csv" << QByteArray() << "could not be opened";
    QTest::newRow("empty") << "empty.csv" << QByteArray("") << "is not a fan deck";
    QTest::newRow("no paint in it")
        << "words.csv" << QByteArray("Name,Hex\nNothing,here\n") << "is not a fan deck";
    // The length is given because the bytes hold NULs.
    QTest::newRow("binary") << "photo.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
                            << "is not a fan deck";
}

void tst_FanDecks::whatIsNoDeckIsRefusedByName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const QString path = name.isEmpty() ? m_dir->path() : m_dir->filePath(name);
    if (!bytes.isNull())
        QVERIFY(!write(path, bytes).isEmpty());
    // A named pipe in place of a file.
    if (name == u"pipe.csv")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    paints::FanDecks decks(m_folder);
    QSignalSpy changed(&decks, &paints::FanDecks::changed);
    const auto result = decks.import(path);
    QVERIFY(std::holds_alternative<QString>(result));
    const QString message = std::get<QString>(result);
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(says),
        qPrintable(message));
    // Exactly one full stop at the end, never two.
    QVERIFY(message.endsWith(u'.') && !message.endsWith(QStringLiteral("..")));
    QVERIFY(decks.decks().empty());
    QCOMPARE(changed.count(), 0);
    // A refused import leaves no file behind in the folder.
    QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

void tst_FanDecks::aKeptDeckThatCannotBeReadIsSaid()
{
    // The folder is made here because only an import makes it, and these files are placed in it
    // directly.
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(
        !write(QDir(m_folder).filePath("Good.csv"), "Name,Hex,LRV\nMist,#8FA3B0,58\n").isEmpty());
    QVERIFY(!write(QDir(m_folder).filePath("Broken.csv"), QByteArray("\0\0\0\0", 4)).isEmpty());
    // Reading keeps the deck it can read and records one problem naming the broken file.
    const paints::FanDecks decks(m_folder);
    QCOMPARE(decks.decks().size(), size_t(1));
    QCOMPARE(decks.decks()[0].name, QStringLiteral("Good"));
    QCOMPARE(decks.problems().size(), 1);
    QVERIFY2(decks.problems()[0].contains(QStringLiteral("Broken.csv")),
        qPrintable(decks.problems()[0]));
}

QTEST_GUILESS_MAIN(tst_FanDecks)
#include "tst_fandecks.moc"
