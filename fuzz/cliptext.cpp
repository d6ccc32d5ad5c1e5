// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The pasted or dropped text reader on any text: it takes exactly the texts that are one hex
// color, and reads the color those digits say; a scheme's text form gives its colors back.
#include "formats/cliptext.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace tintara;
using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "cliptext: %s for \"%s\"\n", what, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<color::Rgb> color = colorFromText(text);
    static const QRegularExpression six(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    static const QRegularExpression three(
        QStringLiteral("^#([0-9A-Fa-f])([0-9A-Fa-f])([0-9A-Fa-f])$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch sixDigits = six.match(trimmed);
    const QRegularExpressionMatch threeDigits = three.match(trimmed);
    if (bool(color) != (sixDigits.hasMatch() || threeDigits.hasMatch()))
        fail("a text taken or refused wrongly", text);
    const QString digits = sixDigits.hasMatch() ? sixDigits.captured(1).toUpper()
        : threeDigits.hasMatch()                ? QString(threeDigits.captured(1).repeated(2)
                             + threeDigits.captured(2).repeated(2) + threeDigits.captured(3).repeated(2))
                                       .toUpper()
                                 : QString();
    if (color && color->hex() != digits)
        fail("the color is not what the digits say", text);

    // The text as a scheme's name and notes: each line of its text form still starts with the
    // panel's color.
    Scheme scheme;
    scheme.name = text;
    scheme.notes = {text, text, text};
    const uint seed = qHash(text);
    for (int p = 0; p < 3; ++p)
        scheme.colors[p] = {int(seed >> (8 * p)) & 255, int(seed >> (8 * p + 3)) & 255, p};
    const QStringList lines = schemeText(scheme).split(u'\n');
    if (lines.size() != 3)
        fail("the text form is not three lines", text);
    for (int p = 0; p < 3; ++p) {
        if (colorFromText(lines[p].section(u'\t', 0, 0)) != scheme.colors[p])
            fail("a line of the text form does not start with its color", text);
    }
    return 0;
}
