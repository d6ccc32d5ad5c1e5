// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines `tintara --import` and the running program exchange, on any bytes: a line is taken
// only when it is exactly what the other side writes, so what is taken writes back as the same
// bytes; a request names a scheme of the library and an absolute path.
#include "app/importing.h"
#include "library/datafile.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using namespace tintara;

namespace {

[[noreturn]] void fail(const char *what, QByteArrayView line)
{
    std::fprintf(stderr, "importrequest: %s for \"%s\"\n", what, line.toByteArray().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<ImportRequest> request = decodeImportRequest(line)) {
        if (request->scheme < 1 || request->scheme > library::Rows)
            fail("a scheme out of range taken", line);
        if (!QFileInfo(request->path).isAbsolute())
            fail("a relative path taken", line);
        if (encodeImportRequest(*request) != line)
            fail("a request taken that the command does not write", line);
    }
    if (const std::optional<ImportOutcome> outcome = decodeImportAnswer(line)) {
        if (outcome->status != 0 && outcome->status != 1 && outcome->status != 3)
            fail("a status no import ends with taken", line);
        if (encodeImportAnswer(*outcome) != line)
            fail("an answer taken that the program does not write", line);
    }
    return 0;
}
