// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The update document reader and the version comparison on any reply body.
#include "update/updatewindow.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

using tintara::updateWindow;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "updatedocument: %s\n", what);
    std::abort();
}

void element(const QString &content, const QString &name)
{
    const QString value = updateWindow::returnValue(content, name);
    const QString start = updateWindow::startTag(name);
    const qsizetype p = content.indexOf(start);
    if (p < 0) {
        if (!value.isEmpty())
            fail("a value without its start tag");
        return;
    }
    // The value stands right behind the first start tag, and its end tag right behind it.
    if (!value.isEmpty()
        && QStringView(content).mid(p + start.size(), value.size() + name.size() + 3)
            != QString(value + updateWindow::endTag(name)))
        fail("the value is not what stands between the tags");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString content
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *name : {"CurrentVersion", "Description", "Free"})
        element(content, QString::fromLatin1(name));

    // The body itself read as a version, and the version the document names.
    const QString named = updateWindow::returnValue(content, QStringLiteral("CurrentVersion"));
    for (const QString &version : {content, named}) {
        constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 1;
        qint64 fields[3];
        for (int n = 1; n <= 3; ++n) {
            fields[n - 1] = updateWindow::versionField(version, n);
            if (fields[n - 1] < 0 || fields[n - 1] > beyond)
                fail("a version field out of range");
        }
        const qint64 running[3] = {5, 2, 0};
        int expected = 0;
        for (int n = 0; n < 3 && expected == 0; ++n) {
            if (fields[n] != running[n])
                expected = fields[n] < running[n] ? -1 : 1;
        }
        if (updateWindow::compareVersion(version, 5, 2, 0) != expected)
            fail("the comparison disagrees with the fields");
        if (fields[0] < beyond && fields[1] < beyond && fields[2] < beyond
            && updateWindow::compareVersion(version, int(fields[0]), int(fields[1]), int(fields[2]))
                != 0)
            fail("a version is not the same as its own fields");
    }
    return 0;
}
