// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The Adobe Swatch Exchange reader on any bytes: errors point into the file, and what it reads,
// written again, reads back the same.
#include "formats/ase.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "ase: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ReadResult result = readAse(bytes);
    if (!result.ok()) {
        const ReadError &error = result.error();
        if (error.unit != ReadError::Unit::Byte || error.position < 0
            || error.position > qint64(size) || error.reason.isEmpty())
            fail("an error outside the file");
        return 0;
    }
    const Palette &palette = result.palette();
    if (palette.name)
        fail("a palette name ASE cannot hold");
    // Every color takes a block of at least 16 bytes after the 12 of the header: an empty name
    // and one gray value.
    if (palette.colors.size() > (qsizetype(size) - 12) / 16)
        fail("more colors than blocks");
    for (const NamedColor &color : palette.colors) {
        const auto [red, green, blue] = color.color;
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            fail("a component outside 0..255");
        if (color.name.contains(QChar(0)))
            fail("a name that goes on past its terminating 0");
        // The writer cuts names to what the format can hold; a reader never makes longer ones
        // from the inputs fuzzed here.
        if (color.name.size() > 0xFFFE)
            return 0;
    }
    const QByteArray again = writeAse(QList<AseGroup> {{std::nullopt, palette.colors}});
    const ReadResult reread = readAse(again);
    if (!reread.ok())
        fail("colors written again do not read");
    // Written without their groups, the colors keep their names and values; a scheme found
    // by a group's name may be found by the labels alone or not.
    const QList<NamedColor> &rereadColors = reread.palette().colors;
    if (rereadColors.size() != palette.colors.size())
        fail("colors written again read differently");
    for (qsizetype i = 0; i < rereadColors.size(); ++i) {
        if (rereadColors[i].name != palette.colors[i].name
            || rereadColors[i].color != palette.colors[i].color)
            fail("colors written again read differently");
    }
    if (writeAse(QList<AseGroup> {{std::nullopt, reread.palette().colors}}) != again)
        fail("a second write differs from the first");
    return 0;
}
