// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The GIMP palette reader on any bytes: what it reads, written again as GIMP writes palettes,
// reads back the same.
#include "formats/gpl.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

// Aborts, so the fuzzer records the input as a crash.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "gpl: %s\n", what);
    std::abort();
}

// Counts either line-end character as a line end.
bool holdsALineEnd(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readGpl(bytes);
    if (!result.ok()) {
        const ReadError &error = result.error();
        // Line numbers start at 1, and the reason must not be empty.
        if (error.unit != ReadError::Unit::Line || error.position < 1 || error.reason.isEmpty())
            fail("an error without its line");
        // Every \n and every \r counts as a line break, so "a\r\nb" allows up to 3 lines. This
        // makes the bound generous for CRLF files.
        if (error.position > bytes.count('\n') + bytes.count('\r') + 1)
            fail("an error past the last line");
        return 0;
    }
    const Palette &palette = result.palette();
    // The same line bound limits the colors, since each color takes a line.
    if (palette.colors.size() > bytes.count('\n') + bytes.count('\r') + 1)
        fail("more colors than lines");
    // The header line always comes first. A Name line is written only when the palette has a name.
    QByteArray again("GIMP Palette\n");
    if (palette.name) {
        if (palette.name->isEmpty() || holdsALineEnd(*palette.name))
            fail("a palette name that is empty or holds a line end");
        again += "Name: " + palette.name->toUtf8() + '\n';
    }
    for (const NamedColor &color : palette.colors) {
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        if (holdsALineEnd(color.name))
            fail("a name that holds a line end");
        // Each color is written as "R G B", in decimal, followed by a tab and its name.
        again += QByteArray::number(red) + ' ' + QByteArray::number(green) + ' '
            + QByteArray::number(blue) + '\t' + color.name.toUtf8() + '\n';
    }
    const ReadResult reread = readGpl(again);
    if (!reread.ok())
        fail("a palette written again does not read");
    // The whole palette is compared, its name included.
    if (reread.palette() != palette)
        fail("a palette written again reads differently");
    return 0;
}
