// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace tintara::color {

/** A screen color as the panels hold it: red, green and blue, each a whole number 0..255. */
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    /** Three components, each held to 0..255. */
    static constexpr Rgb clamped(int red, int green, int blue)
    {
        return {std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
    }

    /** Exactly six hex digits, either letter case, no prefix; nothing for any other text. */
    static std::optional<Rgb> fromHex(QStringView text);
    /** Six upper-case hex digits, red first: "FF8000". */
    QString hex() const;

    /** Root mean square of the components as a percentage of 255, rounded (0..100). */
    int intensity() const;

    /**
     * Automatic mode's companions: the components turned one place each way, which keeps
     * saturation and brightness and turns the hue by a third of the circle. Left takes (blue,
     * red, green), Right (green, blue, red).
     */
    constexpr Rgb leftCompanion() const { return {blue, red, green}; }
    constexpr Rgb rightCompanion() const { return {green, blue, red}; }

    /**
     * "Blend L/R": the channel sums of a and b, all three scaled by one factor only when the
     * largest sum would pass 255, so the ratios between them stay.
     */
    static Rgb blend(Rgb a, Rgb b);

    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

} // namespace tintara::color
