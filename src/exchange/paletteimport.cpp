// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/paletteimport.h"

#include "color/conversions.h"
#include "color/csscolor.h"
#include "formats/fileformat.h"
#include "scheme/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace tintara::exchange {

namespace {

// The same context as the rest of the exchange's texts, which these were among.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::exchange)
};

} // namespace

// Unqualified, so that lupdate does not take the return type's namespace for the function's.
using formats::ReadResult;

ReadResult readPaletteFile(const QString &path)
{
    QFile file(path);
    // Opening a pipe or a device waits for a writer, or reads without end.
    if (file.exists() && !QFileInfo(file).isFile())
        return formats::ReadError::wholeFile(Texts::tr("it is not a file"));
    // The size is known before a byte is read: a file too large is not read at all.
    if (QFileInfo(file).size() > formats::MaxInputSize)
        return formats::ReadError::wholeFile(Texts::tr("the file is larger than 16 MiB"));
    if (!file.open(QIODevice::ReadOnly))
        return formats::ReadError::wholeFile(file.errorString());
    const QByteArray bytes = file.read(formats::MaxInputSize + 1);
    // What the file holds decides, whatever its name; the name only where the bytes do not.
    std::optional<formats::Format> format = formats::formatForContent(bytes);
    if (!format)
        format = formats::formatForFileName(path);
    if (!format || !formats::canRead(*format)) {
        return formats::ReadError::wholeFile(
            Texts::tr("Tintara takes colors from these files: %1").arg(formats::formatList(true)));
    }
    return formats::read(*format, bytes);
}

Incoming incomingFrom(const formats::Palette &palette, const std::array<int, 3> &picked)
{
    Incoming incoming;
    std::optional<QString> scheme;
    bool oneScheme = true;
    for (int p = 0; p < 3; ++p) {
        const int index = palette.colors.size() <= 3 ? p : picked[p];
        if (index < 0 || index >= palette.colors.size()) {
            oneScheme = false;
            continue;
        }
        const formats::NamedColor &named = palette.colors[index];
        incoming.colors[p] = named.color;
        if (p == 0)
            scheme = named.scheme;
        oneScheme = oneScheme && named.scheme && named.scheme == scheme;
        // A panel of one of our own schemes brings its note, a blank one too; another
        // program's color brings its name, and nothing when it has none.
        const QString note = limited(singleLine(named.scheme ? named.note : named.name).trimmed());
        if (!note.isEmpty() || named.scheme)
            incoming.notes[p] = note;
    }
    // Three panels of one of our schemes bring its name; anything else, the palette's.
    const std::optional<QString> name = oneScheme ? scheme : palette.name;
    if (name) {
        const QString text = limited(singleLine(*name).trimmed());
        if (!text.isEmpty())
            incoming.name = text;
    }
    return incoming;
}

Scheme::Row importedRow(Scheme::Row row, const Incoming &incoming)
{
    for (int p = 0; p < 3; ++p) {
        if (const std::optional<color::Rgb> &rgb = incoming.colors[p]) {
            row[1 + 3 * p] = color::decimalText(rgb->red);
            row[2 + 3 * p] = color::decimalText(rgb->green);
            row[3 + 3 * p] = color::decimalText(rgb->blue);
        }
        if (incoming.notes[p])
            row[10 + p] = *incoming.notes[p];
    }
    if (incoming.name)
        row[0] = *incoming.name;
    return row;
}

QList<color::Rgb> colorsInText(QStringView text, qsizetype limit)
{
    QList<color::Rgb> colors;
    if (text.size() > formats::MaxInputSize || limit <= 0)
        return colors;
    const QByteArray bytes = text.toUtf8();
    // The formats whose colors are numbers or objects rather than color texts are read whole.
    if (const std::optional<formats::Format> format = formats::formatForContent(bytes)) {
        switch (*format) {
        case formats::Format::Gpl:
        case formats::Format::Tokens:
        case formats::Format::TokensHex:
        case formats::Format::Soc:
            if (const formats::ReadResult read = formats::read(*format, bytes); read.ok()) {
                for (const formats::NamedColor &named : read.palette().colors) {
                    if (colors.size() == limit)
                        break;
                    colors << named.color;
                }
                return colors;
            }
            break;
        default:
            break;
        }
    }
    if (const color::CssParse whole = color::parseCssColor(text.trimmed());
        whole.outcome == color::CssParse::Outcome::Color) {
        return {color::toScreen(whole.color).rgb};
    }
    // A color function, a hex color with its "#", or six hex digits standing alone: these at
    // the start of a line or with a digit among them, so that words such as "facade" or
    // "decade" in a color's name or in prose are no colors.
    static const QRegularExpression forms(
        QStringLiteral("(?<![\\w-])(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch|color)\\s*\\([^()]*\\)"
                       "|#[0-9a-f]{3,8}(?![\\w-])|(?<bare>(?<![\\w#-])[0-9a-f]{6}(?![\\w-]))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString all = text.toString();
    for (const QRegularExpressionMatch &match : forms.globalMatch(all)) {
        QString found = match.captured();
        if (match.hasCaptured(QStringLiteral("bare"))) {
            const qsizetype line = all.lastIndexOf(u'\n', match.capturedStart()) + 1;
            const bool first
                = QStringView(all).mid(line, match.capturedStart() - line).trimmed().isEmpty();
            if (!first
                && std::none_of(found.cbegin(), found.cend(), [](QChar c) { return c.isDigit(); }))
                continue;
            found.prepend(u'#');
        }
        const color::CssParse parse = color::parseCssColor(found);
        if (parse.outcome != color::CssParse::Outcome::Color)
            continue;
        colors << color::toScreen(parse.color).rgb;
        if (colors.size() == limit)
            break;
    }
    return colors;
}

} // namespace tintara::exchange
