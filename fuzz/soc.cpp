// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The LibreOffice palette reader on any bytes: errors name a line of the file, and what it reads,
// written again as a color table, reads back the same.
#include "formats/soc.h"

#include "formats/detail.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "soc: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readSoc(bytes);
    if (!result.ok()) {
        const ReadError &error = result.error();
        if (error.unit != ReadError::Unit::Line || error.position < 1 || error.reason.isEmpty())
            fail("an error without its line");
        if (error.position > bytes.count('\n') + bytes.count('\r') + 1)
            fail("an error past the last line");
        if (error.message().endsWith(QStringLiteral("..")))
            fail("a message with two full stops");
        return 0;
    }
    const Palette &palette = result.palette();
    if (palette.name)
        fail("a palette name a color table cannot hold");
    QString again = QStringLiteral("<t:color-table xmlns:t=\"t\">");
    for (const NamedColor &color : palette.colors) {
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        again += QStringLiteral("<t:color t:name=\"") + detail::xmlAttribute(color.name)
            + QStringLiteral("\" t:color=\"") + detail::hexLower(color.color)
            + QStringLiteral("\"/>");
    }
    again += QStringLiteral("</t:color-table>");
    const ReadResult reread = readSoc(again.toUtf8());
    if (!reread.ok())
        fail("colors written again do not read");
    if (reread.palette() != palette)
        fail("colors written again read differently");
    return 0;
}
