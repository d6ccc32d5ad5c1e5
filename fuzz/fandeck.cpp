// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The fan deck reader on any bytes: it reads paints or says why not, never more paints than its
// limit, every paint with a name on one line and an LRV from 0 to 100.
#include "formats/fandeck.h"

#include <cstdio>
#include <cstdlib>

using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fandeck: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const auto read = readFanDeck(bytes);
    if (const auto *error = std::get_if<ReadError>(&read)) {
        if (error->reason.isEmpty())
            fail("an error without its reason");
        return 0;
    }
    const DeckRead &deck = std::get<DeckRead>(read);
    if (deck.paints.empty() || qsizetype(deck.paints.size()) > MaxPaints)
        fail("a deck without paints, or with too many");
    for (const Paint &paint : deck.paints) {
        if (paint.name.contains(u'\n') || paint.name.contains(u'\r'))
            fail("a name of more than one line");
        if (paint.lrv && !(*paint.lrv >= 0 && *paint.lrv <= 100))
            fail("an LRV outside 0..100");
    }
    return 0;
}
