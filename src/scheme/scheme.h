// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

#include <QString>

#include <array>

namespace tintara {

/**
 * The longest name or note a scheme keeps, in UTF-16 code units (what a text field counts): long
 * enough for any note, short enough that a library of them is always read back whole.
 */
inline constexpr qsizetype TextLimit = 255;

/** The three panels of a scheme: the main color and its two accents. */
enum class Role { Top, Left, Right };

inline constexpr std::array<Role, 3> Roles = {Role::Top, Role::Left, Role::Right};

/** The panel's name as every window shows it: "Top", "Left" or "Right", translated. */
QString roleName(Role role);

/** The panel's position in tables ordered Top, Left, Right. */
constexpr int indexOf(Role role)
{
    return static_cast<int>(role);
}

/**
 * One color scheme as a value: its name, the colors of the three panels and what each is used
 * for (the "Used For" notes).
 */
struct Scheme
{
    /** One row of the library table: the name, the nine components as decimal text (Top red,
     * green, blue, then Left, then Right) and the three notes. */
    using Row = std::array<QString, 13>;

    QString name;
    std::array<color::Rgb, 3> colors {};
    std::array<QString, 3> notes {};

    color::Rgb &color(Role role) { return colors[indexOf(role)]; }
    const color::Rgb &color(Role role) const { return colors[indexOf(role)]; }
    QString &note(Role role) { return notes[indexOf(role)]; }
    const QString &note(Role role) const { return notes[indexOf(role)]; }

    /**
     * The scheme a library row holds. Components are read as the value fields read them (the
     * leading number, 0 when there is none) and held to 0..255.
     */
    static Scheme fromRow(const Row &row);
    /** The row that stores this scheme: components as decimal text. */
    Row toRow() const;

    friend bool operator==(const Scheme &, const Scheme &) = default;
};

/**
 * Which color each role takes in an arrangement: element r is the role whose color goes to
 * role r. The identity keeps every color where it is.
 */
using Arrangement = std::array<Role, 3>;

/** The six ways of assigning three colors to the three roles, the identity first. */
inline constexpr std::array<Arrangement, 6> Arrangements = {{
    {Role::Top, Role::Left, Role::Right},
    {Role::Top, Role::Right, Role::Left},
    {Role::Left, Role::Top, Role::Right},
    {Role::Left, Role::Right, Role::Top},
    {Role::Right, Role::Top, Role::Left},
    {Role::Right, Role::Left, Role::Top},
}};

/** The colors moved between the roles as the arrangement says. */
constexpr std::array<color::Rgb, 3> arranged(
    const std::array<color::Rgb, 3> &colors, const Arrangement &arrangement)
{
    return {colors[indexOf(arrangement[0])], colors[indexOf(arrangement[1])],
        colors[indexOf(arrangement[2])]};
}

/** The six arrangements of the colors, in the order of Arrangements: the colors as they are first.
 */
constexpr std::array<std::array<color::Rgb, 3>, 6> arrangements(
    const std::array<color::Rgb, 3> &colors)
{
    std::array<std::array<color::Rgb, 3>, 6> all {};
    for (size_t i = 0; i < Arrangements.size(); ++i)
        all[i] = arranged(colors, Arrangements[i]);
    return all;
}

} // namespace tintara
