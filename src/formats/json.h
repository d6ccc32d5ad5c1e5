// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// A small JSON reader for the design tokens: unlike QJsonDocument it keeps the members of an
// object in file order, keeps duplicates, and knows the line of every value.
namespace tintara::formats::detail {

struct JsonValue
{
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    /** The line (from 1) where the value begins. */
    qint64 line = 0;
    bool boolean = false;
    double number = 0;
    QString string;
    /** The elements of an array, or the values of an object's members. */
    std::vector<JsonValue> items;
    /** The names of an object's members, in file order, one for each of items. */
    std::vector<QString> keys;

    /** The value of the object's last member of that name, or null when there is none. */
    const JsonValue *member(QStringView key) const;
};

/** Objects and arrays nested deeper than this are refused. */
inline constexpr int JsonDepthLimit = 128;
/** A text with more values than this is refused: it bounds the memory a tree takes. */
inline constexpr qsizetype JsonValueLimit = qsizetype(1) << 20;

/**
 * What the text may be: JSON alone, or JSON5 too, which people write by hand (design systems
 * keep their sources in it): line and block comments, names without quotes, texts in single
 * quotes, a comma after the last member or element, `\x` escapes and line continuations,
 * numbers with `+`, a point at either end, in hex, Infinity and NaN.
 */
enum class JsonSyntax { Json, Json5 };

/**
 * Reads the JSON text (RFC 8259, UTF-8, an optional byte order mark) into root; nothing, or the
 * line of the first error and why. Nesting beyond JsonDepthLimit, more than JsonValueLimit
 * values, text that is not UTF-8, raw control characters in strings and numbers out of a
 * double's range are errors; the cost is linear in the input.
 */
std::optional<ReadError> parseJson(
    QByteArrayView bytes, JsonValue &root, JsonSyntax syntax = JsonSyntax::Json);

} // namespace tintara::formats::detail
