// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/gpl.h"

#include "formats/detail.h"

#include <algorithm>

namespace tintara::formats {

namespace {

using detail::Texts;
using detail::trimmedBlanks;

QString decimal3(int value)
{
    return QString::number(std::clamp(value, 0, 255)).rightJustified(3, u' ');
}

} // namespace

QByteArray writeGpl(const Document &document, int *shortened)
{
    int cut = 0;
    // A name fitted to the bytes its line leaves: the line's start and its line end are fixed.
    const auto fitted = [&cut](const QString &name, qsizetype before) {
        QString fit = detail::fittedUtf8(name, GplLineLimit - before - 1);
        if (fit != name)
            ++cut;
        return fit;
    };
    const QString name = singleLine(document.name).trimmed();
    QString text = QStringLiteral("GIMP Palette\nName: ") + fitted(name, 6)
        + QStringLiteral("\nColumns: 3\n#\n");
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles) {
            const color::Rgb &c = scheme.scheme.color(role);
            text += decimal3(c.red) + u' ' + decimal3(c.green) + u' ' + decimal3(c.blue) + u'\t'
                + fitted(colorLabel(scheme, role), 12) + u'\n';
        }
    }
    if (shortened)
        *shortened = cut;
    return text.toUtf8();
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// GIMP writes UTF-8; older palettes made elsewhere may be Latin-1, which is kept line by line.
// Only the file's first bytes can be a byte order mark; within a line U+FEFF is a character.
QString decode(QByteArrayView bytes)
{
    return utf8OrLatin1(bytes);
}

// A piece of the file as an error message quotes it: short enough for one line.
QString quoted(QByteArrayView bytes)
{
    constexpr qsizetype Longest = 24;
    QString text = singleLine(decode(bytes.first(std::min(bytes.size(), Longest))));
    if (bytes.size() > Longest)
        text += u'\u2026';
    return text;
}

// The number of a component: decimal digits with an optional sign. -1 for anything else;
// numbers far out of range stop growing rather than overflow.
std::optional<int> wholeNumber(QByteArrayView token)
{
    bool negative = false;
    if (!token.isEmpty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token = token.sliced(1);
    }
    if (token.isEmpty())
        return std::nullopt;
    int value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), 100000);
    }
    return negative ? -value : value;
}

} // namespace

ReadResult readGpl(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    Palette palette;
    qsizetype start = 0;
    for (qint64 line = 1; line == 1 || start < bytes.size(); ++line) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView text = trimmedBlanks(bytes.sliced(start, end - start));
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;

        if (line == 1) {
            if (text != "GIMP Palette")
                return ReadError::atLine(1,
                    Texts::tr("the file is not a GIMP palette: it does not begin with \u201cGIMP "
                              "Palette\u201d"));
            continue;
        }
        if (text.isEmpty() || text.front() == '#' || text.startsWith("Columns:"))
            continue;
        if (text.startsWith("Name:")) {
            const QString name = decode(trimmedBlanks(text.sliced(5)));
            if (!palette.name && !name.isEmpty())
                palette.name = name;
            continue;
        }

        int components[3];
        qsizetype p = 0;
        for (int c = 0; c < 3; ++c) {
            while (p < text.size() && isBlank(text[p]))
                ++p;
            const qsizetype tokenStart = p;
            while (p < text.size() && !isBlank(text[p]))
                ++p;
            const QByteArrayView token = text.sliced(tokenStart, p - tokenStart);
            if (token.isEmpty())
                return ReadError::atLine(line,
                    Texts::tr(
                        "a color needs three numbers, red, green and blue, but this line has %n",
                        nullptr, c));
            const std::optional<int> value = wholeNumber(token);
            if (!value)
                return ReadError::atLine(line,
                    Texts::tr("\u201c%1\u201d is not a whole number from 0 to 255")
                        .arg(quoted(token)));
            if (*value < 0 || *value > 255) {
                static const char *const Names[] = {QT_TRANSLATE_NOOP("tintara::formats", "red"),
                    QT_TRANSLATE_NOOP("tintara::formats", "green"),
                    QT_TRANSLATE_NOOP("tintara::formats", "blue")};
                return ReadError::atLine(line,
                    Texts::tr("the %1 component, %2, is not between 0 and 255")
                        .arg(Texts::tr(Names[c]), quoted(token)));
            }
            components[c] = *value;
        }
        palette.colors.append({decode(trimmedBlanks(text.sliced(p))),
            color::Rgb {components[0], components[1], components[2]}});
    }
    recogniseSchemes(palette.colors);
    return palette;
}

} // namespace tintara::formats
