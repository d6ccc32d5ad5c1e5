// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/hexlist.h"

#include "formats/detail.h"

#include <algorithm>

namespace tintara::formats {

namespace {

using detail::Texts;
using detail::trimmedBlanks;

// Only a space or a tab counts as blank here, both for ending a color and, through trimmedBlanks,
// around a line.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// ASCII hex digits only, in either letter case.
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The color at the start of a line and how many bytes it takes; 0 when it begins with none.
qsizetype colorLength(QByteArrayView line)
{
    // A leading `#` is part of the color's bytes but not of its digit count.
    const bool hash = line.startsWith('#');
    qsizetype digits = hash ? 1 : 0;
    while (digits < line.size() && isHexDigit(line[digits]))
        ++digits;
    // The digits must end the line or be followed by a blank, so "#12345g" and "#abc,red" begin
    // with no color and give 0.
    if (digits < line.size() && !isBlank(line[digits]))
        return 0;
    const qsizetype count = digits - (hash ? 1 : 0);
    // With `#`, 3, 4, 6 or 8 digits; without, exactly 6. "#abc red" gives 4, "123456 red" gives 6,
    // a bare "abc" gives 0.
    if (hash ? (count == 3 || count == 4 || count == 6 || count == 8) : count == 6)
        return digits;
    return 0;
}

} // namespace

// Each line is hexLower's text upper-cased, a tab and the label; no name line is written, as the
// list has none.
QByteArray writeHexList(const Document &document)
{
    QString text;
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles)
            text += detail::hexLower(scheme.scheme.color(role)).toUpper() + u'\t'
                + colorLabel(scheme, role) + u'\n';
    }
    return text.toUtf8();
}

bool beginsWithHexColor(QByteArrayView line)
{
    return colorLength(trimmedBlanks(line)) > 0;
}

ReadResult readHexList(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    Palette palette;
    detail::Remarks remarks;
    qsizetype start = 0;
    // An empty input, or one holding only a byte order mark, ends the loop at once and gives an
    // empty palette without an error.
    for (qint64 line = 1; start < bytes.size(); ++line) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView text = trimmedBlanks(bytes.sliced(start, end - start));
        // A line ends at LF, CR or CRLF; the CRLF pair is skipped as one line end so it is not
        // counted as two lines.
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
        // A line beginning with `#` is not a comment here, as `#` begins a color.
        if (text.isEmpty() || text.startsWith("//") || text.startsWith(';'))
            continue;
        const qsizetype length = colorLength(text);
        if (length == 0) {
            QString shown
                = singleLine(utf8OrLatin1(text.first(std::min(text.size(), qsizetype(24)))));
            if (text.size() > 24)
                shown += u'\u2026';
            return ReadError::atLine(
                line, Texts::tr("\u201c%1\u201d does not begin with a color in hex").arg(shown));
        }
        // Checked before appending, so exactly MaxColors colors are accepted and the next color
        // line fails.
        if (palette.colors.size() == MaxColors)
            return ReadError::atLine(
                line, Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
        QString hex = QString::fromLatin1(text.first(length));
        // A bare six-digit color gets its `#` so fromHexText is always given the hashed form,
        // whose lengths colorLength has already limited.
        if (!hex.startsWith(u'#'))
            hex.prepend(u'#');
        const QString name = utf8OrLatin1(trimmedBlanks(text.sliced(length)));
        // The index the color is about to take, used by the remark to point at it.
        const qsizetype index = palette.colors.size();
        palette.colors.append({name, *detail::fromHexText(hex)});
        // An alpha is two digits of eight, or one of four.
        const qsizetype digits = hex.size() - 1;
        // Example: "#1238" has 4 digits, its last "8" doubled to "88" is 136; "#11223380" takes
        // "80", also 128.
        if (digits == 4 || digits == 8) {
            const int alpha = digits == 4 ? hex.right(1).repeated(2).toInt(nullptr, 16)
                                          : hex.right(2).toInt(nullptr, 16);
            // 254 and 255 pass without a remark; 128 is remarked as 128 / 255.0, about 0.502.
            if (alpha < 254)
                remarks.add(detail::alphaDropped(name, index, alpha / 255.0));
        }
    }
    palette.remarks = remarks.finished();
    recogniseSchemes(palette.colors);
    return palette;
}

} // namespace tintara::formats
