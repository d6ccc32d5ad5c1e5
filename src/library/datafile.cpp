// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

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
QString decodeLine(QByteArrayView bytes)
{
    // An empty value, the most common one, needs no decoder and no string of its own.
    if (bytes.isEmpty())
        return QString();
    // Every line is decoded on its own: a U+FEFF that begins a value is text to keep, not a
    // byte order mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}
} // namespace

QString limited(QString value)
{
    if (value.size() <= ValueLimit)
        return value;
    // A character outside the first plane is two code units: never keep half of one.
    qsizetype end = ValueLimit;
    if (value[end - 1].isHighSurrogate())
        --end;
    value.truncate(end);
    return value;
}

Table read(QIODevice &device, Overflow *overflow)
{
    // One bounded read: the cost of start-up must not grow with the size of the file. A file
    // that knows its size is read at that size: QIODevice::read sets aside all it is allowed,
    // and a mebibyte for a file of a few kilobytes is waste.
    const qint64 remaining = device.isSequential() ? 0 : device.size() - device.pos();
    const QByteArray bytes
        = device.read(remaining > 0 ? std::min(remaining, ReadLimit) : ReadLimit);
    Overflow found;
    found.pastReadLimit = !device.atEnd();
    Table table;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    // Most files end their lines with LF alone; those are searched a word at a time (a line of a
    // mebibyte, which a file made elsewhere can hold, took milliseconds a byte at a time).
    const bool onlyLineFeeds = std::memchr(data, '\r', size_t(size)) == nullptr;
    for (int line = 0; line < Lines && start < size; ++line) {
        qsizetype end = start;
        if (onlyLineFeeds) {
            const void *found = std::memchr(data + start, '\n', size_t(size - start));
            end = found ? static_cast<const char *>(found) - data : size;
        } else {
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
        }
        QString value = decodeLine(QByteArrayView(bytes).sliced(start, end - start));
        if (value.size() > ValueLimit) {
            found.longValues = true;
            value = limited(std::move(value));
        }
        table[line / Columns][line % Columns] = std::move(value);
        // A lone CR ends a line as LF and CRLF do.
        start = end + 1;
        if (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
    }
    found.extraLines = start < size;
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

QString singleLine(QString value)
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
            end = utf8.appendToBuffer(end, singleLine(value));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Unbuffered, a full disk shows as a short write; writing the rest then fails with the
    // system's own reason, and commit() never renames a cut-off file over the old one.
    const QByteArray bytes = serialize(table);
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += chunk;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tintara::library
