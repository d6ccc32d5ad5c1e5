// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/rgb.h"

#include "color/conversions.h"

namespace tintara::color {

// Each pair of digits gives one component, high digit first, so "FF8000" reads as 255, 128, 0; a
// character that hexDigit rejects with a negative value ends the parse with nothing.
std::optional<Rgb> Rgb::fromHex(QStringView text)
{
    if (text.size() != 6)
        return std::nullopt;
    int components[3];
    for (int c = 0; c < 3; ++c) {
        const int high = hexDigit(text[2 * c].unicode());
        const int low = hexDigit(text[2 * c + 1].unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        components[c] = 16 * high + low;
    }
    return Rgb {components[0], components[1], components[2]};
}

QString Rgb::hex() const
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const int components[3] = {red, green, blue};
    QChar text[6];
    for (int c = 0; c < 3; ++c) {
        // A component outside 0..255 is held to the range first, so two digits always suffice: 300
        // prints as "FF" and -5 as "00".
        const int value = std::clamp(components[c], 0, 255);
        text[2 * c] = QChar(Digits[value / 16]);
        text[2 * c + 1] = QChar(Digits[value % 16]);
    }
    return QString(text, 6);
}

int Rgb::intensity() const
{
    return intensityOf(red, green, blue);
}

Rgb Rgb::blend(Rgb a, Rgb b)
{
    const std::array<int, 3> sum = color::blend({double(a.red), double(a.green), double(a.blue)},
        {double(b.red), double(b.green), double(b.blue)});
    // clamped holds each channel to 0..255 whatever color::blend returns, so the result is always
    // a valid Rgb.
    return clamped(sum[0], sum[1], sum[2]);
}

} // namespace tintara::color
