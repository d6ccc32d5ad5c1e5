// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

// The tables behind decode() and encodeByTable(), for the per-pixel loops that look them up
// directly rather than through a call per component. Inside the color library only.
namespace tintara::color::tables {

struct Decode
{
    std::array<double, 256> linear {};
    Decode();
};

// Encoding by table: the linear value's bucket among Buckets equal steps gives the component at
// the bucket's lower end, and one comparison with the next component's threshold finishes it.
// A bucket is narrower than the closest two thresholds (1/(255 * 12.92) apart, on the straight
// part of the curve), so it holds at most one of them.
struct Encode
{
    static constexpr int Buckets = 4096;
    static_assert(1.0 / Buckets < 1.0 / (255 * 12.92));

    // threshold[k] is the smallest linear value that encode() turns into k or more.
    std::array<double, 257> threshold {};
    std::array<unsigned char, Buckets + 1> bucketStart {};
    Encode();

    int operator()(double linear) const
    {
        if (!(linear > 0)) // NaN too
            return 0;
        return finite(linear < 1 ? linear : 1.0);
    }

    // For the pixel loops, whose values are finite and small (a matrix of small entries times
    // components 0..1): the bucket's index is clamped instead of the value, which compiles
    // without branches. Below 0 the first threshold is never reached; at or above 1 the last
    // bucket starts at 255 and the next threshold is infinite.
    int finite(double linear) const
    {
        const int bucket = std::clamp(static_cast<int>(linear * Buckets), 0, int(Buckets));
        const int value = bucketStart[bucket];
        return value + int(linear >= threshold[value + 1]);
    }
};

const Decode &decode();
const Encode &encode();

} // namespace tintara::color::tables
