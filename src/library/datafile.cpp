// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"

#include "scheme/text.h"
#include "toolkit/atomicwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tintara::library {

Table defaults()
{
    Table table;
    table[0] = {QStringLiteral("Demo Scheme"), QStringLiteral("252"), QStringLiteral("254"),
        QStringLiteral("202"), QStringLiteral("230"), QStringLiteral("218"), QStringLiteral("12"),
        QStringLiteral("153"), QStringLiteral("78"), QStringLiteral("6"),
        QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QStringLiteral("Accent #2")};
    for (int row = 1; row < Rows; ++row) {
        table[row][0] = QStringLiteral(" ");
        for (int column = 1; column <= 9; ++column)
            table[row][column] = QStringLiteral("0");
        for (int column = 10; column <= 12; ++column)
            table[row][column] = QStringLiteral(" ");
    }
    return table;
}

namespace {

/** A line that came whole, as nearly every line does. */
QString decodeLine(QByteArrayView bytes)
{
    // An empty value, the most common one, needs no decoder and no string of its own.
    if (bytes.isEmpty())
        return QString();
    // Every line is decoded on its own: a U+FEFF that begins a value is text to keep, not a
    // byte order mark to drop.
    return utf8OrLatin1(bytes);
}

/**
 * One line of the data file as its bytes arrive, piece by piece. Of a value it keeps only the
 * bytes a field can use; the rest is only decoded to learn whether the line is UTF-8, into a
 * buffer used again and again. So a line of a mebibyte, which a file made elsewhere can hold,
 * costs no mebibyte of memory (on a virtual machine each new page of memory is a fault).
 */
class LineReader
{
public:
    // Enough bytes for more than ValueLimit code units in either encoding: UTF-8 takes at most
    // three bytes a unit, Latin-1 one.
    static constexpr qsizetype KeptBytes = (ValueLimit + 2) * 3;

    void add(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;
        const qsizetype keep = std::min(bytes.size(), KeptBytes - m_kept.size());
        if (keep > 0) {
            m_kept += bytes.first(keep);
            m_text += m_utf8(bytes.first(keep));
        }
        if (keep < bytes.size()) {
            m_cut = true;
            rest(bytes.sliced(keep));
        }
    }

    bool isEmpty() const { return m_kept.isEmpty(); }

    /** The line's value; the reader is ready for the next line. */
    QString take(bool *cut)
    {
        QString value;
        if (!m_kept.isEmpty()) {
            // A sequence cut off by the line's end is an error, as in a line decoded whole:
            // a line end completes no sequence.
            rest("\n");
            // Every line is decoded on its own: a U+FEFF that begins a value is text to keep,
            // not a byte order mark to drop. A line that is not UTF-8 is Latin-1.
            value = m_utf8.hasError() ? QString::fromLatin1(m_kept) : std::move(m_text);
        }
        *cut = m_cut || value.size() > ValueLimit;
        if (*cut)
            value = limited(std::move(value));
        m_kept.clear();
        m_text = QString();
        m_cut = false;
        m_utf8.resetState();
        return value;
    }

private:
    void rest(QByteArrayView bytes)
    {
        const qsizetype room = m_utf8.requiredSpace(bytes.size());
        if (qsizetype(m_scratch.size()) < room)
            m_scratch.resize(room);
        m_utf8.appendToBuffer(m_scratch.data(), bytes);
    }

    QStringDecoder m_utf8 {QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom};
    QByteArray m_kept;
    QString m_text;
    bool m_cut = false;
    std::vector<QChar> m_scratch;
};

} // namespace

Table read(QIODevice &device, Overflow *overflow)
{
    // At most ReadLimit bytes: the cost of start-up must not grow with the size of the file.
    // They are read a piece at a time, so a file of a few kilobytes takes a few kilobytes.
    constexpr qint64 Piece = 64 * 1024;
    Overflow found;
    Table table;
    LineReader reader;
    QByteArray piece(Piece, Qt::Uninitialized);
    int line = 0;
    qint64 total = 0;
    bool afterCarriageReturn = false;
    bool lineOpen = false; // bytes of a line not yet ended
    while (total < ReadLimit) {
        const qint64 got = device.read(piece.data(), std::min(Piece, ReadLimit - total));
        if (got <= 0)
            break;
        total += got;
        const char *data = piece.constData();
        qsizetype start = 0;
        // A lone CR ends a line as LF and CRLF do; the LF of a CRLF may come in the next piece.
        if (afterCarriageReturn && data[0] == '\n')
            start = 1;
        afterCarriageReturn = false;
        const char *cr = nullptr;
        bool crSearched = false;
        while (start < got) {
            if (line >= Lines) {
                found.extraLines = true;
                break;
            }
            const char *lf
                = static_cast<const char *>(std::memchr(data + start, '\n', size_t(got - start)));
            // The next CR is looked for again only once it has been passed: most files have
            // none, and a search of the whole piece for every line would cost more than the
            // lines.
            if (!crSearched || (cr && cr < data + start)) {
                cr = static_cast<const char *>(
                    std::memchr(data + start, '\r', size_t(got - start)));
                crSearched = true;
            }
            const char *lineEnd = lf && cr ? std::min(lf, cr) : (lf ? lf : cr);
            if (!lineEnd) {
                reader.add(QByteArrayView(data + start, got - start));
                lineOpen = true;
                break;
            }
            const QByteArrayView bytes(data + start, lineEnd - data - start);
            QString value;
            bool cut = false;
            if (reader.isEmpty() && bytes.size() <= LineReader::KeptBytes) {
                value = decodeLine(bytes);
                cut = value.size() > ValueLimit;
                if (cut)
                    value = limited(std::move(value));
            } else {
                reader.add(bytes);
                value = reader.take(&cut);
            }
            table[line / Columns][line % Columns] = std::move(value);
            found.longValues = found.longValues || cut;
            ++line;
            lineOpen = false;
            start = lineEnd - data + 1;
            if (*lineEnd == '\r') {
                if (start < got && data[start] == '\n')
                    ++start;
                else if (start == got)
                    afterCarriageReturn = true;
            }
        }
        if (found.extraLines)
            break;
    }
    // The last line needs no line end.
    if (lineOpen && line < Lines) {
        bool cut = false;
        table[line / Columns][line % Columns] = reader.take(&cut);
        found.longValues = found.longValues || cut;
    }
    found.pastReadLimit = total >= ReadLimit && !device.atEnd();
    if (overflow)
        *overflow = found;
    return table;
}

namespace {
bool isLineEnd(QChar c)
{
    // Every line end is below the space or above the last of ASCII: most characters leave here.
    if (c.unicode() > u'\r' && c.unicode() < 0x85)
        return false;
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == QChar(0x85) || c == u'\v' || c == u'\f';
}
} // namespace

QString withoutLineEnds(QString value)
{
    // Looking first leaves a value without line ends shared rather than copied.
    if (std::none_of(value.cbegin(), value.cend(), isLineEnd))
        return value;
    for (QChar &c : value) {
        if (isLineEnd(c))
            c = u' ';
    }
    return value;
}

QByteArray serialize(const Table &table)
{
    // Encoded straight into one buffer: no intermediate byte array per value.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    qsizetype room = Lines;
    for (const auto &row : table) {
        for (const QString &value : row)
            room += utf8.requiredSpace(value.size());
    }
    QByteArray bytes(room, Qt::Uninitialized);
    char *end = bytes.data();
    for (const auto &row : table) {
        for (const QString &value : row) {
            end = utf8.appendToBuffer(end, withoutLineEnds(value));
            *end++ = '\n';
        }
    }
    bytes.truncate(end - bytes.constData());
    return bytes;
}

QString writeFile(const QString &path, const Table &table)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("tintara::library", "the folder %1 cannot be created")
            .arg(QDir::toNativeSeparators(folder));
    return writeWhole(path, serialize(table));
}

} // namespace tintara::library
