// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/paletteimport.h"

#include "color/conversions.h"
#include "formats/fileformat.h"
#include "scheme/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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

} // namespace tintara::exchange
