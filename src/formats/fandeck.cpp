// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/fandeck.h"

#include "color/colorimetry.h"
#include "formats/cliptext.h"
#include "formats/detail.h"
#include "formats/fileformat.h"
#include "scheme/text.h"

#include <array>
#include <limits>

namespace tintara::formats {

using detail::Texts;

namespace {

// The longest name kept: as long as a scheme's.
constexpr qsizetype MaxNameLength = 255;

// The values index the three-element arrays `at` and `named` in readFanDeckCsv. Their order must
// stay Name, Hex, Lrv to match the default column positions {0, 1, 2} of a file without a header.
enum class Column { Name, Hex, Lrv };

// What a header calls each column, lower case, in the three languages of the program.
std::optional<Column> columnNamed(const QString &header)
{
    // The array's size must equal the number of entries. Several spellings lead to one column;
    // note that "farbe" is a name column while "color", "colour" and "couleur" are hex columns.
    static const std::array<std::pair<const char *, Column>, 15> names = {{
        {"name", Column::Name},
        {"color name", Column::Name},
        {"paint", Column::Name},
        {"nom", Column::Name},
        {"farbe", Column::Name},
        {"farbname", Column::Name},
        {"hex", Column::Hex},
        {"color", Column::Hex},
        {"colour", Column::Hex},
        {"couleur", Column::Hex},
        {"rgb", Column::Hex},
        {"lrv", Column::Lrv},
        {"hbw", Column::Lrv},
        {"hellbezugswert", Column::Lrv},
        {"vrl", Column::Lrv},
    }};
    // A header matches only as a whole word after trimming and lower-casing: " HEX " matches
    // "hex", but "Hex code" matches nothing.
    const QString key = header.trimmed().toLower();
    for (const auto &[name, column] : names) {
        if (key == QLatin1String(name))
            return column;
    }
    // An unknown header is no error here; readFanDeckCsv decides from all the headers whether the
    // first row is a header at all.
    return std::nullopt;
}

// One row's fields, split at the separator outside quotes; "" in quotes is one quote.
QStringList fieldsOf(const QString &line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote: `"a ""b"""` gives `a "b"`. A
            // quote in the middle of an unquoted field also opens quoting and is itself dropped.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always appended, so "a,b," gives "a", "b" and "", and an empty line gives
    // one empty field.
    fields << field;
    return fields;
}

// An LRV as makers write it: "58", "58.2", "58,2" or "58 %".
std::optional<double> lrvOf(QString text)
{
    text = text.trimmed();
    if (text.endsWith(u'%'))
        text.chop(1);
    // The comma becomes a point so "58,2" parses as 58.2. The range test is negated so that a NaN,
    // which fails every comparison, is rejected as well.
    text = text.trimmed().replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= 0 && value <= 100))
        return std::nullopt;
    return value;
}

} // namespace

std::variant<DeckRead, ReadError> readFanDeckCsv(QByteArrayView bytes)
{
    // The size is checked before decoding, so no text is ever built from an oversized input.
    if (bytes.size() > MaxInputSize)
        return ReadError::wholeFile(Texts::tr("the file is larger than 16 MiB"));
    if (bytes.contains('\0'))
        return ReadError::wholeFile(Texts::tr("the file is not text"));
    QString text = utf8OrLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A "\r" left at the end of each line is removed by the trims that follow.
    const QStringList lines = text.split(u'\n');

    // The first line that holds anything decides the separator and whether there is a header.
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size())
        return ReadError::wholeFile(Texts::tr("the file holds no paint"));
    const QString head = lines[first];
    // The comma is the default; a tab or a semicolon wins only with strictly more occurrences than
    // the current pick. "Name;Hex;LRV" has two semicolons and no commas, so ';' is chosen.
    // Separators inside quotes are counted as well.
    QChar separator = u',';
    for (QChar candidate : {u'\t', u';'}) {
        if (head.count(candidate) > head.count(separator))
            separator = candidate;
    }
    std::array<qsizetype, 3> at = {0, 1, 2};
    bool hasLrv = true;
    const QStringList headers = fieldsOf(head.trimmed(), separator);
    // Only the first column with each meaning is kept; a second "Hex" header is ignored.
    std::array<qsizetype, 3> named = {-1, -1, -1};
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (const std::optional<Column> column = columnNamed(headers[i]);
            column && named[size_t(*column)] < 0)
            named[size_t(*column)] = i;
    }
    // Only a name or hex column makes the row a header. A header naming a name column but no hex
    // column fails the whole file, with the line counted from 1.
    const bool header = named[size_t(Column::Name)] >= 0 || named[size_t(Column::Hex)] >= 0;
    if (header) {
        if (named[size_t(Column::Hex)] < 0)
            return ReadError::atLine(first + 1,
                Texts::tr("the first row names no column of colors in hex (\u201cHex\u201d)"));
        // A header with no name column leaves at[0] at -1, and every paint then has an empty name.
        at = named;
        hasLrv = named[size_t(Column::Lrv)] >= 0;
        ++first;
    }

    DeckRead deck;
    for (qsizetype l = first; l < lines.size(); ++l) {
        const QString line = lines[l].trimmed();
        if (line.isEmpty())
            continue;
        const auto skip = [&deck, l](const QString &reason) {
            deck.skipped << ReadError::atLine(l + 1, reason).message();
        };
        const QStringList fields = fieldsOf(line, separator);
        // The LRV may be left out of a row; the name and the color may not.
        const qsizetype needed = std::max(at[0], at[1]) + 1;
        if (fields.size() < needed) {
            skip(Texts::tr("the row has %1 fields, fewer than the %2 the columns ask")
                     .arg(fields.size())
                     .arg(needed));
            continue;
        }
        Paint paint;
        paint.name = at[0] >= 0 && at[0] < fields.size()
            ? limited(singleLine(fields[at[0]]).trimmed()).left(MaxNameLength)
            : QString();
        const std::optional<color::Rgb> color = colorFromText(fields[at[1]]);
        if (!color) {
            // The quoted field is cut to 40 characters so that a long value cannot flood the list
            // of skipped rows.
            skip(Texts::tr("\u201c%1\u201d is not a color in hex")
                     .arg(singleLine(fields[at[1]]).trimmed().left(40)));
            continue;
        }
        paint.color = *color;
        // An empty or missing LRV field leaves lrv empty and keeps the row; a field that is
        // present but unreadable skips the whole row.
        if (hasLrv && at[2] < fields.size() && !fields[at[2]].trimmed().isEmpty()) {
            paint.lrv = lrvOf(fields[at[2]]);
            if (!paint.lrv) {
                skip(Texts::tr("\u201c%1\u201d is not an LRV from 0 to 100")
                         .arg(singleLine(fields[at[2]]).trimmed().left(40)));
                continue;
            }
        }
        // The test comes before the push, so a deck holds at most MaxPaints paints and one more
        // fails the whole file instead of being cut short. Skipped rows are not counted.
        if (qsizetype(deck.paints.size()) == MaxPaints)
            return ReadError::wholeFile(
                Texts::tr("the file holds more than %L1 paints").arg(MaxPaints));
        deck.paints.push_back(std::move(paint));
    }
    // When every row is skipped, the result is an error and the skipped messages are not returned.
    if (deck.paints.empty())
        return ReadError::wholeFile(Texts::tr("the file holds no paint"));
    return deck;
}

std::variant<DeckRead, ReadError> readFanDeck(QByteArrayView bytes)
{
    const std::optional<Format> format = formatForContent(bytes);
    // Only GIMP and ASE content go to the palette readers; content recognised as any other format,
    // and content recognised as none, is read as CSV.
    if (!format || (*format != Format::Gpl && *format != Format::Ase))
        return readFanDeckCsv(bytes);
    const ReadResult read = formats::read(*format, bytes);
    if (!read.ok())
        return read.error();
    DeckRead deck;
    for (const NamedColor &color : read.palette().colors) {
        if (qsizetype(deck.paints.size()) == MaxPaints)
            return ReadError::wholeFile(
                Texts::tr("the file holds more than %L1 paints").arg(MaxPaints));
        // These formats carry no LRV, so each paint has none.
        deck.paints.push_back({color.name, color.color, std::nullopt});
    }
    if (deck.paints.empty())
        return ReadError::wholeFile(Texts::tr("the file holds no paint"));
    return deck;
}

std::optional<PaintMatch> nearestPaint(const std::vector<Paint> &paints, color::Rgb color)
{
    std::vector<color::Lab> labs;
    // Each call converts every paint to CIELAB; searching the same deck repeatedly should use the
    // overload that takes the labs.
    labs.reserve(paints.size());
    for (const Paint &paint : paints)
        labs.push_back(color::toLab(paint.color));
    return nearestPaint(paints, labs, color);
}

std::optional<PaintMatch> nearestPaint(
    const std::vector<Paint> &paints, const std::vector<color::Lab> &labs, color::Rgb color)
{
    // labs must match paints one by one; this is checked only in debug builds.
    Q_ASSERT(labs.size() == paints.size());
    const color::Lab lab = color::toLab(color);
    std::optional<size_t> best;
    double bestDeltaE = 0;
    for (size_t i = 0; i < labs.size(); ++i) {
        const double deltaE = color::deltaE2000(lab, labs[i]);
        // Because the comparison is strict, the earliest of several equally near paints wins.
        // `!best` makes the first paint the starting value, so the initial 0 is never compared. An
        // empty deck leaves best empty.
        if (!best || deltaE < bestDeltaE) {
            best = i;
            bestDeltaE = deltaE;
        }
    }
    if (!best)
        return std::nullopt;
    return PaintMatch {paints[*best], bestDeltaE};
}

} // namespace tintara::formats
