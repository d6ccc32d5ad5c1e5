// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace tintara::color {

/** Three components: a linear RGB color, a CIE XYZ color or a white point. */
using Vector3 = std::array<double, 3>;

/** A 3x3 matrix, row by row, acting on column vectors. */
struct Matrix3
{
    std::array<Vector3, 3> rows {};

    static constexpr Matrix3 identity() { return {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}; }
    static constexpr Matrix3 diagonal(const Vector3 &d)
    {
        return {{{{d[0], 0, 0}, {0, d[1], 0}, {0, 0, d[2]}}}};
    }

    constexpr const Vector3 &operator[](int row) const { return rows[row]; }
    constexpr Vector3 &operator[](int row) { return rows[row]; }

    // Written out: the pixel loops call this, and a loop here is left rolled at -O2.
    constexpr Vector3 operator*(const Vector3 &v) const
    {
        return {rows[0][0] * v[0] + rows[0][1] * v[1] + rows[0][2] * v[2],
            rows[1][0] * v[0] + rows[1][1] * v[1] + rows[1][2] * v[2],
            rows[2][0] * v[0] + rows[2][1] * v[1] + rows[2][2] * v[2]};
    }

    constexpr Matrix3 operator*(const Matrix3 &other) const
    {
        Matrix3 out;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                out[r][c] = rows[r][0] * other[0][c] + rows[r][1] * other[1][c]
                    + rows[r][2] * other[2][c];
            }
        }
        return out;
    }

    constexpr Matrix3 scaled(double factor) const
    {
        Matrix3 out = *this;
        for (auto &row : out.rows) {
            for (double &value : row)
                value *= factor;
        }
        return out;
    }

    /** The inverse by cofactors; the matrices here (RGB to XYZ, Bradford) are far from singular. */
    constexpr Matrix3 inverted() const
    {
        const auto &m = rows;
        const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
        const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
        const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
        const double determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
        const double f = 1 / determinant;
        return {{{
            {c00 * f, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f,
                (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f},
            {c01 * f, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f,
                (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f},
            {c02 * f, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f,
                (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f},
        }}};
    }

    friend constexpr bool operator==(const Matrix3 &, const Matrix3 &) = default;
};

} // namespace tintara::color
