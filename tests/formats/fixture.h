// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The library every writer's golden file was made from, shared by the formats' tests and the
// command line's: names with a tab, quotes, comment and block ends, dots, braces, a leading $ and
// letters of several scripts; names that fold to the same text; a blank name with a color; notes
// that are blank, padded or hold a line end; unused schemes between the used ones.

#include "formats/palette.h"
#include "scheme/scheme.h"

#include <QFile>
#include <QList>

#include <stdexcept>

namespace fixture {

inline QList<tintara::Scheme> library()
{
    using tintara::Scheme;
    QList<Scheme> schemes(28);
    for (Scheme &scheme : schemes) {
        scheme.name = QStringLiteral(" ");
        scheme.notes = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    }
    schemes[0] = {QStringLiteral("Demo Scheme"), {{{252, 254, 202}, {230, 218, 12}, {153, 78, 6}}},
        {QStringLiteral("Main Color"), QStringLiteral("Accent #1"), QStringLiteral("Accent #2")}};
    schemes[2] = {QStringLiteral("Caf\u00e9 \u00abNoir\u00bb */ } \u6771\u4eac\t1"),
        {{{18, 52, 86}, {255, 255, 255}, {0, 0, 0}}},
        {QStringLiteral("Walls, \"matt\" */ done"), QStringLiteral("   "),
            QStringLiteral("two\nlines \\ {x.y}")}};
    schemes[3] = {QString(), {{{128, 128, 128}, {0, 0, 0}, {0, 0, 0}}},
        {QString(), QString(), QStringLiteral("  Door  ")}};
    schemes[4] = {QStringLiteral("Kitchen"), {{{200, 100, 50}, {10, 20, 30}, {1, 2, 3}}},
        {QStringLiteral("Tiles"), QString(), QString()}};
    schemes[5] = {QStringLiteral("kitchen!"), {{{50, 100, 200}, {30, 20, 10}, {3, 2, 1}}}, {}};
    schemes[7] = {QStringLiteral("Demo Scheme"), {{{0, 0, 0}, {127, 128, 129}, {255, 0, 255}}}, {}};
    schemes[9] = {QStringLiteral("$price.list {a}"), {{{1, 1, 1}, {254, 254, 254}, {7, 8, 9}}}, {}};
    // Black with a blank name counts as unused, whatever its notes say.
    schemes[12].notes[0] = QStringLiteral("a note alone");
    return schemes;
}

/** Why a read failed, for a check's message; empty when it did not. */
inline QString failure(const tintara::formats::ReadResult &result)
{
    return result.ok() ? QString() : result.error().message();
}

/** The bytes of a file in tests/formats/data. */
inline QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(FORMATS_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("golden file missing: " + name.toStdString());
    return file.readAll();
}

} // namespace fixture
