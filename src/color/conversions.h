// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The forms a color component takes: decimal text in a value field, two hex digits, a slider
// position, a share of a panel's intensity. Pure functions, no window state.
namespace tintara::color {

/** The leading number of a text ("12abc" is 12, "7.5" is 7.5); 0 when there is none. */
double numericValue(QStringView text);

/** The program's one real-to-integer rule: nearest integer, halves away from zero. */
int toInteger(double value);

/** Decimal digits of an integer, with a minus sign before a negative value. */
QString decimalText(int value);

/** The value of one hex digit, either case; -1 for any other character. */
constexpr int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

/** A component's decimal text as exactly two upper-case hex digits; clamped to 00..FF. */
QString DigToHex(QStringView text);

/** One or two hex digits (a lone digit is the low one) as decimal text; other characters 0. */
QString ConvertHex(QStringView text);

/** Root mean square of three components as a percentage of 255, rounded. */
int intensityOf(double red, double green, double blue);

/**
 * "Blend L/R" on component values: the channel sums of a and b, all three scaled by one factor
 * only when the largest sum would pass 255, then made integers.
 */
std::array<int, 3> blend(const std::array<double, 3> &a, const std::array<double, 3> &b);

/** The intensity of three component texts, each read by numericValue. */
int intensity(QStringView red, QStringView green, QStringView blue);

} // namespace tintara::color
