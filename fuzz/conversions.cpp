// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The component conversions on any text: up to three lines, one per component.
#include "color/conversions.h"
#include "color/rgb.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tintara::color;

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "conversions: %s for \"%s\"\n", what, qPrintable(text));
    std::abort();
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

void oneText(const QString &text)
{
    const double value = numericValue(text);
    const int component = std::clamp(toInteger(value), 0, 255);

    // Plain digits, as a value field holds them, read as their decimal number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    if (digits.match(text).hasMatch() && value != double(text.toLongLong()))
        fail("digits read as another number", text);
    if (text.isEmpty() && value != 0)
        fail("the empty text is not 0", text);

    // Two upper-case hex digits whatever the text, which ConvertHex reads back.
    const QString hex = DigToHex(text);
    if (hex.size() != 2 || !isHexDigit(hex[0]) || !isHexDigit(hex[1]) || hex != hex.toUpper())
        fail("DigToHex gave no two upper-case hex digits", text);
    if (ConvertHex(hex) != decimalText(component))
        fail("ConvertHex does not read DigToHex back", text);

    // ConvertHex: a decimal text of 0..255 from any text; two hex digits read as a byte.
    bool ok = false;
    const int converted = ConvertHex(text).toInt(&ok);
    if (!ok || converted < 0 || converted > 255)
        fail("ConvertHex left 0..255", text);
    if (text.size() == 2 && isHexDigit(text[0]) && isHexDigit(text[1])
        && converted != text.toInt(nullptr, 16))
        fail("ConvertHex misread two hex digits", text);
    if (text.size() == 1 && isHexDigit(text[0]) && converted != text.toInt(nullptr, 16))
        fail("ConvertHex misread a lone digit", text);

    // The decimal text of a component is what a value field shows, and reads back the same.
    if (numericValue(decimalText(component)) != component)
        fail("a decimal text reads back as another number", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList texts = input.split(u'\n');
    for (const QString &text : texts)
        oneText(text);
    while (texts.size() < 3)
        texts << QString();

    // The intensity of three texts: never undefined, 0..100 for components of 0..255.
    const int percent = intensity(texts[0], texts[1], texts[2]);
    const bool components = std::all_of(texts.cbegin(), texts.cbegin() + 3, [](const QString &t) {
        const double v = numericValue(t);
        return v >= 0 && v <= 255;
    });
    if (components && (percent < 0 || percent > 100))
        fail("intensity left 0..100", input);
    const Rgb color = Rgb::clamped(toInteger(numericValue(texts[0])),
        toInteger(numericValue(texts[1])), toInteger(numericValue(texts[2])));
    if (Rgb::fromHex(color.hex()) != color)
        fail("a color does not survive its hex text", input);
    return 0;
}
