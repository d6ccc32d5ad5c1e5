// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace tintara::picture {

/** A picture in memory: 0xAARRGGBB sRGB pixels, row after row, top row first. */
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const
    {
        return argb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

} // namespace tintara::picture
