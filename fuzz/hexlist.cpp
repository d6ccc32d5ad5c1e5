// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The hex list reader on any bytes: errors name a line of the file, and what it reads, written
// again a color a line, reads back the same.
#include "formats/hexlist.h"

#include "formats/detail.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

// Aborts, so the fuzzer records the input as a crash.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "hexlist: %s\n", what);
    std::abort();
}

// Either \n or \r counts as a line end.
bool holdsALineEnd(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readHexList(bytes);
    if (!result.ok()) {
        const ReadError &error = result.error();
        // Errors must name a line from 1 upward and give a reason.
        if (error.unit != ReadError::Unit::Line || error.position < 1 || error.reason.isEmpty())
            fail("an error without its line");
        // Every \n and every \r counts as a break, so a CRLF counts twice and the bound is loose.
        if (error.position > bytes.count('\n') + bytes.count('\r') + 1)
            fail("an error past the last line");
        return 0;
    }
    const Palette &palette = result.palette();
    // A plain list has no place for a palette name, so the reader must never produce one.
    if (palette.name)
        fail("a palette name a list cannot hold");
    // Each color needs a line, so colors can never outnumber the counted lines.
    if (palette.colors.size() > bytes.count('\n') + bytes.count('\r') + 1)
        fail("more colors than lines");
    QByteArray again;
    for (const NamedColor &color : palette.colors) {
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        if (holdsALineEnd(color.name))
            fail("a name that holds a line end");
        // Each color is written as its lower-case hex form from detail::hexLower, a space, the
        // name in UTF-8, and a line end.
        again += detail::hexLower(color.color).toLatin1() + ' ' + color.name.toUtf8() + '\n';
    }
    const ReadResult reread = readHexList(again);
    if (!reread.ok())
        fail("colors written again do not read");
    // Only the colors are compared, because the palette name is already known to be absent.
    if (reread.palette().colors != palette.colors)
        fail("colors written again read differently");
    return 0;
}
