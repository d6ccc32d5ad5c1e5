// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The Adobe Color Swatch reader on any bytes: errors point into the file, and what it reads,
// written again as RGB swatches with names, reads back the same.
#include "formats/aco.h"

#include <QtEndian>

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

// Aborts, so the fuzzer records the input as a crash.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "aco: %s\n", what);
    std::abort();
}

// Appends the value as two big-endian bytes.
void appendU16(QByteArray &bytes, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readAco(bytes);
    if (!result.ok()) {
        const ReadError &error = result.error();
        // Positions are byte offsets. The file's size itself is allowed, meaning an error at its
        // very end.
        if (error.unit != ReadError::Unit::Byte || error.position < 0
            || error.position > qint64(size) || error.reason.isEmpty())
            fail("an error outside the file");
        return 0;
    }
    const Palette &palette = result.palette();
    if (palette.name)
        fail("a palette name the format cannot hold");
    // Every color takes ten bytes after a section's four.
    if (palette.colors.size() > (qsizetype(size) - 4) / 10)
        fail("more colors than the file has room for");
    QByteArray again;
    // Section header: a 2, then the color count, both as 16-bit big-endian values.
    appendU16(again, 2);
    appendU16(again, quint16(palette.colors.size()));
    for (const NamedColor &color : palette.colors) {
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        if (color.name.contains(QChar(0)))
            fail("a name that goes on past its terminating 0");
        // Five 16-bit values: a leading 0, the three components scaled by 257, and a trailing 0.
        // Scaling by 257 maps 255 to 65535 and 128 to 32896.
        for (int v : {0, red * 257, green * 257, blue * 257, 0})
            appendU16(again, quint16(v));
        // The name length counts UTF-16 units plus the terminating 0 appended below.
        const quint32 units = qToBigEndian(quint32(color.name.size() + 1));
        again.append(reinterpret_cast<const char *>(&units), 4);
        for (QChar c : color.name)
            appendU16(again, c.unicode());
        appendU16(again, 0);
    }
    const ReadResult reread = readAco(again);
    if (!reread.ok())
        fail("colors written again do not read");
    // Only colors are compared, since a name on the palette has already failed above.
    if (reread.palette().colors != palette.colors)
        fail("colors written again read differently");
    return 0;
}
