// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paints/fandecks.h"

#include "scheme/text.h"
#include "toolkit/atomicwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace tintara::paints {

namespace {

// Load lists only files with this suffix, import writes under it, and remove rebuilds a deck's
// file name from its name and this suffix.
const QString Suffix = QStringLiteral(".csv");
// A deck's name is its file's: long enough for any maker's collection, short enough for any
// file system with the suffix and a number.
constexpr qsizetype MaxDeckName = 100;

// A name that is a plain file name in the folder: no separators, no control characters, not
// hidden, not empty.
QString deckNameFor(const QString &fileName)
{
    QString name;
    for (const QChar c : fileName) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            name += u' ';
        else
            name += c;
    }
    // Runs of whitespace, including the spaces that stood in for separators, become one space: "a/
    // b" becomes "a  b" and then "a b".
    name = name.simplified();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Trimmed again after the cut, since the hundredth character may fall just after a space.
    name = name.left(MaxDeckName).trimmed();
    // A name that ends up empty, such as "...", falls back to the translated "Fan Deck".
    return name.isEmpty() ? FanDecks::tr("Fan Deck") : name;
}

QString csvField(const QString &text)
{
    // A field is quoted when it holds a comma or a quote, or begins or ends with whitespace; inner
    // quotes are doubled, so He said "hi" is written as "He said ""hi""".
    if (!text.contains(u',') && !text.contains(u'"') && text.trimmed() == text)
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The deck as Tintara keeps it: a header the CSV reader knows, then one paint a line.
QByteArray deckCsv(const std::vector<formats::Paint> &paints)
{
    QString text = QStringLiteral("Name,Hex,LRV\n");
    for (const formats::Paint &paint : paints) {
        // Each row is the name, "#" with the hex, then the LRV or nothing, so a paint without LRV
        // ends in a bare comma.
        text += csvField(paint.name) + QStringLiteral(",#") + paint.color.hex() + u',';
        if (paint.lrv)
            text += QString::number(*paint.lrv, 'g', 6);
        text += u'\n';
    }
    return text.toUtf8();
}

} // namespace

FanDecks::FanDecks(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    // Decks and problems are filled before the object is used.
    load();
}

QString FanDecks::folderIn(const QString &preferencesFolder)
{
    return QDir(preferencesFolder).filePath(QStringLiteral("Fan Decks"));
}

void FanDecks::load()
{
    // Each call starts empty, so the same method serves the first read and every refresh after an
    // import or a removal.
    m_decks.clear();
    m_problems.clear();
    const QDir dir(m_folder);
    const QStringList files
        = dir.entryList({QLatin1Char('*') + Suffix}, QDir::Files | QDir::Readable);
    for (const QString &file : files) {
        QFile in(dir.filePath(file));
        // The reader refuses anything larger than it takes, before reading a byte of it.
        const bool opened = in.open(QIODevice::ReadOnly);
        // A file that will not open, or is larger than the reader takes, goes to the reader as
        // empty bytes, and the reader's result decides what happens to it.
        const QByteArray bytes
            = opened && in.size() <= formats::MaxInputSize ? in.readAll() : QByteArray();
        const auto read = formats::readFanDeckCsv(bytes);
        if (const auto *error = std::get_if<formats::ReadError>(&read)) {
            m_problems << tr("The fan deck \u201c%1\u201d could not be read: %2")
                              .arg(QDir::toNativeSeparators(in.fileName()), error->message());
            continue;
        }
        // The deck's name is the file name without the suffix, "Whites.csv" giving "Whites"; labs
        // is filled next in paint order, so labs[i] belongs to paints[i] when nearestPaint uses
        // them.
        FanDeck deck {file.chopped(Suffix.size()), std::get<formats::DeckRead>(read).paints, {}};
        deck.labs.reserve(deck.paints.size());
        for (const formats::Paint &paint : deck.paints)
            deck.labs.push_back(color::toLab(paint.color));
        m_decks.push_back(std::move(deck));
    }
    // By name as a person reads it, not by the bytes of the file names.
    std::sort(m_decks.begin(), m_decks.end(), [](const FanDeck &a, const FanDeck &b) {
        // Case is ignored, so "blues" and "Greys" sort as b before g.
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
}

// Opens, checks the size, reads any form readFanDeck takes, picks a free name, makes the folder
// and writes the deck as CSV; every failure returns a message and skips the remaining steps.
std::variant<Imported, QString> FanDecks::import(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile in(path);
    // Only a plain file: opening a pipe or a device would wait for a writer, or read without end.
    if (!QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly))
        return tr("The file \u201c%1\u201d could not be opened.").arg(shown);
    if (in.size() > formats::MaxInputSize)
        return tr("The file \u201c%1\u201d is too large for a fan deck.").arg(shown);
    const auto read = formats::readFanDeck(in.readAll());
    if (const auto *error = std::get_if<formats::ReadError>(&read))
        return tr("The file \u201c%1\u201d is not a fan deck Tintara reads. %2")
            .arg(shown, error->message());
    const formats::DeckRead &deck = std::get<formats::DeckRead>(read);

    const QString base = deckNameFor(QFileInfo(path).completeBaseName());
    QString name = base;
    const QDir dir(m_folder);
    // If "Whites" is taken, "Whites (2)", then "Whites (3)" is tried, each built from the base
    // name.
    for (int n = 2; QFileInfo::exists(dir.filePath(name + Suffix)); ++n)
        name = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
    if (!dir.mkpath(QStringLiteral("."))) {
        return tr("The folder \u201c%1\u201d could not be made.")
            .arg(QDir::toNativeSeparators(m_folder));
    }
    // An empty result from writeWhole means the file was written.
    const QString error = writeWhole(dir.filePath(name + Suffix), deckCsv(deck.paints));
    if (!error.isEmpty()) {
        return tr("The fan deck could not be kept in \u201c%1\u201d: %2")
            .arg(QDir::toNativeSeparators(m_folder), error);
    }
    // Reloading rather than inserting keeps the list sorted and in step with the folder.
    load();
    emit changed();
    return Imported {name, qsizetype(deck.paints.size()), deck.skipped};
}

bool FanDecks::remove(const QString &name)
{
    const bool known = std::any_of(
        m_decks.begin(), m_decks.end(), [&name](const FanDeck &deck) { return deck.name == name; });
    // Only names among the loaded decks reach QFile::remove.
    if (!known || !QFile::remove(QDir(m_folder).filePath(name + Suffix)))
        return false;
    load();
    emit changed();
    return true;
}

// One match per deck for which nearestPaint returns one, in the decks' sorted order.
std::vector<DeckMatch> FanDecks::nearest(color::Rgb color) const
{
    std::vector<DeckMatch> matches;
    for (const FanDeck &deck : m_decks) {
        if (const std::optional<formats::PaintMatch> match
            = formats::nearestPaint(deck.paints, deck.labs, color))
            matches.push_back({deck.name, match->paint, match->deltaE});
    }
    return matches;
}

std::optional<MeasuredLrv> FanDecks::measuredLrv(color::Rgb color) const
{
    for (const FanDeck &deck : m_decks) {
        for (const formats::Paint &paint : deck.paints) {
            // Colors must be equal exactly; the first deck in sorted order with a measured LRV
            // wins.
            if (paint.color == color && paint.lrv)
                return MeasuredLrv {*paint.lrv, deck.name};
        }
    }
    return std::nullopt;
}

QString matchText(const DeckMatch &match)
{
    // Figures as the check writes them, in the user's locale.
    const QString deltaE = localNumber(match.deltaE, 1);
    // The LRV is shown only for a paint that has one.
    if (!match.paint.lrv) {
        return QCoreApplication::translate("tintara::paints", "%1 (%2), ΔE00 %3")
            .arg(match.paint.name, match.deck, deltaE);
    }
    return QCoreApplication::translate("tintara::paints", "%1 (%2), ΔE00 %3, LRV %4 measured")
        .arg(match.paint.name, match.deck, deltaE, QLocale().toString(*match.paint.lrv, 'g', 3));
}

ReportSection paintsSection(const FanDecks &decks, const SchemeCheck &check)
{
    ReportSection section {QCoreApplication::translate("tintara::paints", "Paints"), {}};
    for (const ColorFigures &color : check.colors) {
        const QString role = roleName(color.role);
        const std::vector<DeckMatch> matches = decks.nearest(color.rgb);
        for (const DeckMatch &match : matches) {
            section.lines << QCoreApplication::translate("tintara::paints", "%1: %2")
                                 .arg(role, matchText(match));
        }
        // A role matched in no deck still gets a line.
        if (matches.empty()) {
            section.lines << QCoreApplication::translate(
                "tintara::paints", "%1: no paint in the fan decks")
                                 .arg(role);
        }
    }
    return section;
}

} // namespace tintara::paints
