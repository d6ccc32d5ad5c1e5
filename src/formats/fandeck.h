// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "color/rgb.h"
#include "formats/palette.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tintara::formats {

/** A maker's paint as a fan deck lists it: its name, its screen color and, where the maker
 * measured it, its light reflectance value (0..100). */
struct Paint
{
    QString name;
    color::Rgb color;
    std::optional<double> lrv;

    friend bool operator==(const Paint &, const Paint &) = default;
};

/** The most paints a deck may hold: more is no fan deck. */
inline constexpr qsizetype MaxPaints = 100'000;

/** What reading a fan deck gives: its paints, and the rows it left out, each said by line. */
struct DeckRead
{
    std::vector<Paint> paints;
    /** "Line 4: ...", one translated sentence per row left out. */
    QStringList skipped;
};

/**
 * A fan deck in CSV: a row per paint with its name, its color in hex and optionally its LRV. A
 * first row that names the columns (in English, German or French: "Name", "Hex", "LRV"; "Farbe",
 * "HBW"; "Nom", "Couleur", "VRL") says which is which, in any order; without one the columns are
 * name, hex and LRV. Commas, semicolons or tabs separate the fields, whichever the first row
 * uses; fields may be quoted as CSV quotes them. A row that cannot be read is left out and said by
 * line; a file with no paint at all, too large, or not text, is an error.
 */
std::variant<DeckRead, ReadError> readFanDeckCsv(QByteArrayView bytes);

/**
 * A fan deck in any form Tintara reads: a GIMP palette or an Adobe swatch exchange file (their
 * colors, without LRVs), known by what the file holds, else CSV.
 */
std::variant<DeckRead, ReadError> readFanDeck(QByteArrayView bytes);

/** The paint nearest a color by CIEDE2000 and how far it is; nothing for an empty deck. */
struct PaintMatch
{
    Paint paint;
    double deltaE = 0;
};
std::optional<PaintMatch> nearestPaint(const std::vector<Paint> &paints, color::Rgb color);
/** The same with the paints' CIELAB given, in their order: a deck searched often converts once. */
std::optional<PaintMatch> nearestPaint(
    const std::vector<Paint> &paints, const std::vector<color::Lab> &labs, color::Rgb color);

} // namespace tintara::formats
