// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The Krita palette reader on any bytes, in memory: it never inflates past its limits, and what
// it reads, written again as a Krita palette, reads back the same colors.
#include "formats/kpl.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara;
using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "kpl: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readKpl(bytes);
    if (!result.ok()) {
        if (result.error().reason.isEmpty()
            || result.error().message().endsWith(QStringLiteral("..")))
            fail("an error without its reason");
        return 0;
    }
    const Palette &palette = result.palette();
    // The colors written again, three to a scheme, the last filled up with black.
    Document document {palette.name.value_or(QString()), {}};
    for (qsizetype i = 0; i < palette.colors.size(); i += 3) {
        Scheme scheme;
        for (int p = 0; p < 3 && i + p < palette.colors.size(); ++p) {
            const auto [red, green, blue] = palette.colors[i + p].color;
            if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
                fail("a component outside 0..255");
            scheme.colors[size_t(p)] = palette.colors[i + p].color;
        }
        document.schemes.append({int(i / 3) + 1, scheme});
    }
    const ReadResult reread = readKpl(writeKpl(document));
    if (!reread.ok())
        fail("colors written again do not read");
    const QList<NamedColor> &again = reread.palette().colors;
    if (again.size() < palette.colors.size())
        fail("colors written again read fewer");
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        if (again[i].color != palette.colors[i].color)
            fail("colors written again read differently");
    }
    return 0;
}
