// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCSS reader on any bytes: it reads every input, and the colors it finds, written again as
// plain variables, read back the same.
#include "formats/scss.h"

#include "formats/detail.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "scss: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readScss(bytes);
    // Below the size limit and the count limit, a style sheet has nothing to refuse.
    if (!result.ok())
        fail("an input under the limits was refused");
    const Palette &palette = result.palette();
    // Each color has a colon of its own: its variable's, or its key's in a map.
    if (palette.colors.size() > bytes.count(':'))
        fail("more colors than colons");
    QByteArray again;
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        const NamedColor &color = palette.colors[i];
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        if (color.scheme && color.note.contains(u'\n'))
            fail("a note that holds a line end");
        // A map's key may hold anything a text in quotes can: the colors come back by number.
        again += "$c" + QByteArray::number(i) + ": " + detail::hexLower(color.color).toLatin1()
            + ";\n";
    }
    const ReadResult reread = readScss(again);
    if (!reread.ok() || reread.palette().colors.size() != palette.colors.size())
        fail("colors written again read differently");
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        if (reread.palette().colors[i].color != palette.colors[i].color)
            fail("colors written again read differently");
    }
    return 0;
}
