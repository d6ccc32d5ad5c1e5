// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The design tokens reader on any bytes: its JSON reader agrees with Qt's about what is JSON,
// errors have lines, and the colors it finds, written as tokens again, read back the same.
#include "formats/json.h"
#include "formats/tokens.h"

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>

using namespace tintara;
using namespace tintara::formats;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "tokens: %s\n", what);
    std::abort();
}

int depthOf(const detail::JsonValue &value)
{
    int deepest = 0;
    for (const detail::JsonValue &item : value.items)
        deepest = std::max(deepest, depthOf(item));
    const bool container = value.kind == detail::JsonValue::Kind::Array
        || value.kind == detail::JsonValue::Kind::Object;
    return deepest + (container ? 1 : 0);
}

bool sameJson(const detail::JsonValue &a, const detail::JsonValue &b)
{
    // NaN is no number of JSON's, so == on numbers is sound here.
    if (a.kind != b.kind || a.line != b.line || a.boolean != b.boolean || a.number != b.number
        || a.string != b.string || a.keys != b.keys || a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        if (!sameJson(a.items[i], b.items[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const qint64 lines = bytes.count('\n') + 1;

    detail::JsonValue root;
    const std::optional<ReadError> syntax = detail::parseJson(bytes, root);
    if (syntax
        && (syntax->unit != ReadError::Unit::Line || syntax->position < 1
            || syntax->position > lines))
        fail("a JSON error without its line");
    if (!syntax && depthOf(root) > detail::JsonDepthLimit)
        fail("nesting past the limit was accepted");
    // Qt's reader as the second opinion, where the two are meant to agree: Qt takes no byte
    // order mark, treats escapes of half a surrogate pair its own way, wants an object or an
    // array at the top, and nests deeper.
    const bool container = root.kind == detail::JsonValue::Kind::Object
        || root.kind == detail::JsonValue::Kind::Array;
    if (!bytes.startsWith("\xEF\xBB\xBF") && !bytes.contains("\\u") && (syntax || container)) {
        QJsonParseError qtError;
        QJsonDocument::fromJson(bytes.toByteArray(), &qtError);
        const bool qtAccepts = qtError.error == QJsonParseError::NoError;
        if (!syntax && !qtAccepts)
            fail("JSON Qt refuses was accepted");
        // Qt also takes raw control characters and unknown escapes in texts, and numbers
        // without digits before or after the point (".5", "1."), which the JSON standard does
        // not; those refusals are ours to make.
        const bool qtIsLenientThere = syntax
            && (syntax->reason.contains(QStringLiteral("nested deeper"))
                || syntax->reason.contains(QStringLiteral("control character"))
                || syntax->reason.contains(QStringLiteral("not an escape"))
                || syntax->reason.contains(QStringLiteral("must have digits"))
                || syntax->reason.contains(QString::fromUtf8("cannot begin with \u201c.\u201d")));
        if (syntax && qtAccepts && !qtIsLenientThere)
            fail("JSON Qt accepts was refused");
    }

    // JSON5 takes every JSON text, as JSON reads it.
    detail::JsonValue root5;
    const std::optional<ReadError> syntax5
        = detail::parseJson(bytes, root5, detail::JsonSyntax::Json5);
    if (syntax5
        && (syntax5->unit != ReadError::Unit::Line || syntax5->position < 1
            || syntax5->position > lines))
        fail("a JSON5 error without its line");
    if (!syntax && syntax5)
        fail("JSON that JSON5 refuses");
    if (!syntax && !sameJson(root, root5))
        fail("JSON that JSON5 reads otherwise");
    if (!syntax5 && depthOf(root5) > detail::JsonDepthLimit)
        fail("JSON5 nesting past the limit was accepted");

    const ReadResult result = readTokens(bytes);
    if (!result.ok()) {
        if (result.error().unit != ReadError::Unit::Line || result.error().position < 1
            || result.error().position > lines)
            fail("an error without its line");
        return 0;
    }
    if (syntax5)
        fail("a file with a JSON5 error was read");
    // The colors as schemes of three, written as tokens and read again: the same colors.
    const Palette &palette = result.palette();
    Document document;
    for (qsizetype i = 0; i < palette.colors.size(); i += 3) {
        NumberedScheme scheme {int(i / 3) + 1, {}};
        for (int p = 0; p < 3 && i + p < palette.colors.size(); ++p)
            scheme.scheme.colors[p] = palette.colors[i + p].color;
        document.schemes.append(scheme);
    }
    const ReadResult reread = readTokens(writeTokens(document));
    if (!reread.ok())
        fail("colors written as tokens do not read");
    const QList<NamedColor> &colors = reread.palette().colors;
    if (colors.size() != document.schemes.size() * 3)
        fail("tokens written went missing");
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        if (colors[i].color != palette.colors[i].color)
            fail("a color written as a token reads differently");
    }
    return 0;
}
