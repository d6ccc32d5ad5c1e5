// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/conversions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tintara::color {

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    bool digits = false;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, scale /= 10) {
            value += (text[i].unicode() - u'0') * scale;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    return negative ? -value : value;
}

int toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // halves away from zero
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

QString decimalText(int value)
{
    return QString::number(value);
}

QString DigToHex(QStringView text)
{
    // The callers join three of these into a six-digit Hex Out text, so a value outside
    // 0..255 is held at the nearer end rather than given fewer or more digits.
    const int n = std::clamp(toInteger(numericValue(text)), 0, 255);
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const QChar result[2] = {QChar(Digits[n / 16]), QChar(Digits[n % 16])};
    return QString(result, 2);
}

namespace {
// What the value fields make of a character that is no hex digit: nothing.
int hexDigitValue(QChar c)
{
    return std::max(0, hexDigit(c.unicode()));
}
} // namespace

QString ConvertHex(QStringView text)
{
    int high = 0;
    int low = 0;
    if (text.size() == 2) {
        high = hexDigitValue(text[0]);
        low = hexDigitValue(text[1]);
    } else if (!text.isEmpty()) {
        low = hexDigitValue(text[0]);
    }
    return decimalText(16 * high + low);
}

int intensityOf(double red, double green, double blue)
{
    const double s = (std::pow(red, 2) + std::pow(green, 2)) + std::pow(blue, 2);
    const double rms = std::pow(s / 3, 0.5);
    return toInteger(rms * 100 / 255);
}

std::array<int, 3> blend(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    const double sums[3] = {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    const double largest = std::max({sums[0], sums[1], sums[2]});
    // Only a sum past 255 scales; 255 itself and black (no division by zero) stay as they are.
    const double factor = largest > 255 ? 255 / largest : 1.0;
    std::array<int, 3> blended;
    for (int c = 0; c < 3; ++c)
        blended[c] = toInteger(largest > 255 ? sums[c] * factor : sums[c]);
    return blended;
}

int intensity(QStringView red, QStringView green, QStringView blue)
{
    return intensityOf(numericValue(red), numericValue(green), numericValue(blue));
}

} // namespace tintara::color
