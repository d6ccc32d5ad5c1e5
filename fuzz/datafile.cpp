// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The data-file reader on any bytes at all: what it reads must survive a write and a read.
#include "library/datafile.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

using namespace tintara::library;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "datafile: %s\n", what);
    std::abort();
}

Table readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        fail("the buffer does not open");
    return read(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Table table = readBytes(bytes);

    qsizetype characters = 0;
    for (const auto &row : table) {
        for (const QString &value : row) {
            if (value.contains(u'\n') || value.contains(u'\r'))
                fail("a value holds a line end");
            characters += value.size();
        }
    }
    if (characters > qsizetype(size))
        fail("more characters than bytes");

    // Written and read again, every value comes back as it was, except for the characters that
    // would end a line, which are written as spaces.
    const QByteArray written = serialize(table);
    if (written.count('\n') != Lines)
        fail("the file written does not have one line per value");
    Table expected = table;
    for (auto &row : expected) {
        for (QString &value : row)
            value = withoutLineEnds(value);
    }
    const Table again = readBytes(written);
    if (again != expected)
        fail("a value changed on its way through the file");
    if (serialize(again) != written)
        fail("a second write differs from the first");
    return 0;
}
