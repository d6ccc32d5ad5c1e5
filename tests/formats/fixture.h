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

/**
 * A library as real users fill theirs, for what other programs make of our files and for reading
 * them back: quotes, comment ends, braces that look like references, emoji (with a modifier and
 * joined), right-to-left text, names and notes of the longest length in 2- and 3-byte UTF-8,
 * names shared, a blank name, and a name that holds what a color's label puts between name and
 * note.
 */
inline QList<tintara::Scheme> awkwardLibrary()
{
    using tintara::Scheme;
    QList<Scheme> schemes(28);
    const QString threeBytes = QString(255, QChar(0x6771));
    const QString twoBytes = QString(255, QChar(0x00e9));
    schemes[0] = {QStringLiteral("\"Quoted\" 'single' \\ back"),
        {{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}},
        {QStringLiteral("ends */ a comment"), QStringLiteral("{brand.primary}"),
            QStringLiteral("} { and {}")}};
    schemes[1] = {QStringLiteral("\U0001F3A8 Palette \U0001F469\u200D\U0001F469\u200D\U0001F467"),
        {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
        {QStringLiteral("\U0001F44D\U0001F3FD thumbs"), QString(),
            QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308")}};
    schemes[2]
        = {QStringLiteral("\u0644\u0648\u062D\u0629 \u0627\u0644\u0623\u0644\u0648\u0627\u0646"),
            {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
            {QStringLiteral("\u05E2\u05E8\u05DB\u05EA \u05E6\u05D1\u05E2\u05D9\u05DD"),
                QStringLiteral("mixed \u05E2\u05D1 RTL"), QString()}};
    schemes[3] = {threeBytes, {{{100, 110, 120}, {130, 140, 150}, {160, 170, 180}}},
        {threeBytes, threeBytes, threeBytes}};
    schemes[4] = {twoBytes, {{{200, 201, 202}, {203, 204, 205}, {206, 207, 208}}},
        {twoBytes, twoBytes, twoBytes}};
    schemes[5] = {QStringLiteral("Kitchen"), {{{11, 22, 33}, {44, 55, 66}, {77, 88, 99}}},
        {QStringLiteral("Tiles"), QString(), QString()}};
    schemes[6] = {QStringLiteral("Kitchen"), {{{99, 88, 77}, {66, 55, 44}, {33, 22, 11}}}, {}};
    schemes[8] = {QString(), {{{128, 0, 0}, {0, 128, 0}, {0, 0, 128}}}, {}};
    schemes[9] = {QStringLiteral("Room \u2013 Top: the trick"),
        {{{5, 5, 5}, {250, 250, 250}, {128, 128, 128}}},
        {QStringLiteral("a \u2013 Left: b"), QStringLiteral(": colon"), QStringLiteral("x")}};
    schemes[10] = {QStringLiteral("{a.b}"), {{{12, 34, 56}, {78, 90, 12}, {34, 56, 78}}},
        {QStringLiteral("{a.b}"), QStringLiteral("{"), QStringLiteral("}")}};
    return schemes;
}

/**
 * Names and notes that would end a `<style>` or `<script>` element, or begin an HTML comment,
 * where a style sheet or a script is pasted into a page; with a comment's end and braces beside.
 */
inline QList<tintara::Scheme> markupLibrary()
{
    using tintara::Scheme;
    QList<Scheme> schemes(28);
    schemes[0] = {QStringLiteral("</style><script>alert(1)</script>"),
        {{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}},
        {QStringLiteral("</STYLE >"), QStringLiteral("<!-- hidden -->"),
            QStringLiteral("</script */ {x}")}};
    schemes[1] = {QStringLiteral("a < b, <b>bold</b>"), {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {QStringLiteral("<<//"), QStringLiteral("<3 stays"), QStringLiteral("<")}};
    return schemes;
}

/**
 * What a reader that knows Tintara's own naming gives back for a document it wrote: each panel's
 * color under its label, with its scheme's title and its note.
 */
inline QList<tintara::formats::NamedColor> colorsOf(const tintara::formats::Document &document)
{
    QList<tintara::formats::NamedColor> colors;
    for (const tintara::formats::NumberedScheme &scheme : document.schemes) {
        for (tintara::Role role : tintara::Roles)
            colors.append({tintara::formats::colorLabel(scheme, role), scheme.scheme.color(role),
                tintara::formats::schemeTitle(scheme),
                tintara::formats::noteText(scheme.scheme, role)});
    }
    return colors;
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
