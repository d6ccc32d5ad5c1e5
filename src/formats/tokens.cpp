// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/tokens.h"

#include "formats/css.h"
#include "formats/detail.h"
#include "formats/json.h"

#include <QLocale>

using namespace Qt::StringLiterals;

#include <algorithm>
#include <cmath>

namespace tintara::formats {

namespace {

using detail::JsonValue;
using detail::Texts;

// A JSON string literal: quotes, the escapes JSON requires, everything else as UTF-8. A lone
// surrogate, which UTF-8 cannot hold, becomes U+FFFD.
void appendString(QString &json, const QString &text)
{
    json += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'"':
            json += QStringLiteral("\\\"");
            break;
        case u'\\':
            json += QStringLiteral("\\\\");
            break;
        case u'\n':
            json += QStringLiteral("\\n");
            break;
        case u'\r':
            json += QStringLiteral("\\r");
            break;
        case u'\t':
            json += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                json += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                json += c;
                json += text[++i];
            } else if (c.isSurrogate()) {
                json += QChar(QChar::ReplacementCharacter);
            } else {
                json += c;
            }
        }
    }
    json += u'"';
}

QString component(int value)
{
    return QString::number(std::clamp(value, 0, 255) / 255.0, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString tokenText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'{')
            text[i] = QChar(0xFF5B);
        else if (text[i] == u'}')
            text[i] = QChar(0xFF5D);
        else if (text[i] == u'/' && i > 0 && text[i - 1] == u'*')
            text[i] = QChar(0x2215);
    }
    return text;
}

QString plainText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0xFF5B))
            text[i] = u'{';
        else if (text[i] == QChar(0xFF5D))
            text[i] = u'}';
        else if (text[i] == QChar(0x2215) && i > 0 && text[i - 1] == u'*')
            text[i] = u'/';
    }
    return text;
}

QByteArray writeTokens(const Document &document, TokenColorForm form)
{
    const QStringList names = cssNames(document);
    QString json = QStringLiteral("{\n  \"$description\": ");
    appendString(json, tokenText(singleLine(document.name).trimmed()));
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const Scheme &scheme = document.schemes[s].scheme;
        json += QStringLiteral(",\n  ");
        appendString(json, names[s]);
        json += QStringLiteral(": {\n    \"$description\": ");
        appendString(json, tokenText(schemeTitle(document.schemes[s])));
        for (Role role : Roles) {
            const color::Rgb &c = scheme.color(role);
            const QString hex = u'#' + color::Rgb::clamped(c.red, c.green, c.blue).hex().toLower();
            json += QStringLiteral(",\n    \"") + panelName(role).toLower()
                + QStringLiteral("\": {\n      \"$type\": \"color\",\n      \"$value\": ");
            if (form == TokenColorForm::Hex) {
                json += u'"' + hex + u'"';
            } else {
                json += QStringLiteral("{\n        \"colorSpace\": \"srgb\",\n"
                                       "        \"components\": [")
                    + component(c.red) + QStringLiteral(", ") + component(c.green)
                    + QStringLiteral(", ") + component(c.blue)
                    + QStringLiteral("],\n        \"hex\": \"") + hex
                    + QStringLiteral("\"\n      }");
            }
            const QString note = noteText(scheme, role);
            if (!note.isEmpty()) {
                json += QStringLiteral(",\n      \"$description\": ");
                appendString(json, tokenText(note));
            }
            json += QStringLiteral("\n    }");
        }
        json += QStringLiteral("\n  }");
    }
    json += QStringLiteral("\n}\n");
    return json.toUtf8();
}

namespace {

// What became of a token's value: a color, nothing to take (a reference, another color
// space), or an error.
struct TokenColor
{
    std::optional<color::Rgb> color;
    std::optional<ReadError> error;
};

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; the alpha is left out.
std::optional<color::Rgb> fromHexText(QStringView text)
{
    if (!text.startsWith(u'#'))
        return std::nullopt;
    text = text.sliced(1);
    if (!std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    if (text.size() == 3 || text.size() == 4) {
        const QChar doubled[6] = {text[0], text[0], text[1], text[1], text[2], text[2]};
        return color::Rgb::fromHex(QStringView(doubled, 6));
    }
    if (text.size() == 6 || text.size() == 8)
        return color::Rgb::fromHex(text.first(6));
    return std::nullopt;
}

bool isReference(const QString &text)
{
    return text.startsWith(u'{') && text.endsWith(u'}');
}

int encodedLinear(double linear)
{
    const double c
        = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return int(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

TokenColor readColor(const JsonValue &value)
{
    const auto malformed = [](const JsonValue &where, const QString &reason) {
        return TokenColor {std::nullopt, ReadError::atLine(where.line, reason)};
    };
    if (value.kind == JsonValue::Kind::String) {
        if (isReference(value.string))
            return {};
        if (const auto rgb = fromHexText(value.string))
            return {rgb, std::nullopt};
        return malformed(
            value, Texts::tr("\u201c%1\u201d is not a color in hex").arg(value.string.left(24)));
    }
    if (value.kind != JsonValue::Kind::Object)
        return malformed(value, Texts::tr("a color's value must be an object or a hex text"));

    const JsonValue *space = value.member(u"colorSpace");
    const JsonValue *components = value.member(u"components");
    const JsonValue *hex = value.member(u"hex");
    if (hex && (hex->kind != JsonValue::Kind::String || !fromHexText(hex->string)))
        return malformed(
            *hex, Texts::tr("a color's hex must be a text such as \u201c#ff8000\u201d"));
    const bool srgb = space && space->kind == JsonValue::Kind::String
        && (space->string == u"srgb" || space->string == u"srgb-linear");
    if (srgb && components) {
        if (components->kind != JsonValue::Kind::Array || components->items.size() != 3)
            return malformed(
                *components, Texts::tr("an sRGB color needs three components from 0 to 1"));
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const JsonValue &item = components->items[i];
            double v = 0;
            // "none", a missing component, counts as 0.
            if (item.kind == JsonValue::Kind::Number)
                v = item.number;
            else if (item.kind != JsonValue::Kind::String || item.string != u"none")
                return malformed(item, Texts::tr("a color's component must be a number"));
            if (!(v >= 0 && v <= 1))
                return malformed(item, Texts::tr("the component %1 is not between 0 and 1").arg(v));
            rgb[i] = space->string == u"srgb" ? int(std::lround(v * 255)) : encodedLinear(v);
        }
        return {color::Rgb {rgb[0], rgb[1], rgb[2]}, std::nullopt};
    }
    if (hex)
        return {fromHexText(hex->string), std::nullopt};
    if (!space)
        return malformed(value, Texts::tr("a color needs a color space and components, or a hex"));
    return {};
}

// A value that reads as a color even where no $type says so: older files leave it out.
bool looksLikeColor(const JsonValue &value)
{
    if (value.kind == JsonValue::Kind::String)
        return value.string.startsWith(u'#');
    return value.kind == JsonValue::Kind::Object
        && (value.member(u"colorSpace") || value.member(u"hex"));
}

QString typeOf(const JsonValue &object, const QString &inherited)
{
    const JsonValue *type = object.member(u"$type");
    if (type && type->kind == JsonValue::Kind::String)
        return type->string;
    return inherited;
}

// A token's name is its path, which repeats its groups' names: held to a length, so that the
// names of many tokens under long group names cannot grow with the square of the file.
constexpr qsizetype LongestName = 256;

QString pathTo(const QString &path, const QString &key)
{
    QString name = path.isEmpty() ? key : path + u'.' + key;
    if (name.size() <= LongestName)
        return name;
    name.truncate(LongestName - 1);
    if (name.back().isHighSurrogate())
        name.chop(1);
    return name + u'\u2026';
}

class Walk
{
public:
    std::optional<ReadError> error;
    QList<NamedColor> colors;

    void token(const JsonValue &token, const QString &name, const QString &inheritedType)
    {
        const JsonValue &value = *token.member(u"$value");
        const QString type = typeOf(token, inheritedType);
        if (type != u"color" && !(type.isEmpty() && looksLikeColor(value)))
            return;
        TokenColor read = readColor(value);
        if (read.error) {
            // A value that only looked like a color is someone else's business.
            if (type == u"color")
                error = read.error;
            return;
        }
        if (read.color)
            colors.append({name, *read.color});
    }

    // A group as writeTokens writes a scheme: the tokens top, left and right and nothing else,
    // all colors. Its title is its description, or, in files written before groups had one,
    // its name.
    void takeScheme(const JsonValue &group, const QString &key, qsizetype first)
    {
        QStringList members;
        for (const QString &member : group.keys) {
            if (!member.startsWith(u'$'))
                members.append(member);
        }
        if (key.isEmpty() || colors.size() - first != 3
            || members != QStringList {u"top"_s, u"left"_s, u"right"_s})
            return;
        for (const QString &member : members) {
            if (!group.member(member)->member(u"$value"))
                return;
        }
        const JsonValue *description = group.member(u"$description");
        const QString title = description && description->kind == JsonValue::Kind::String
            ? plainText(description->string)
            : key;
        for (Role role : Roles) {
            NamedColor &color = colors[first + qsizetype(role)];
            const JsonValue *note
                = group.member(panelName(role).toLower())->member(u"$description");
            color.scheme = title;
            color.note = note && note->kind == JsonValue::Kind::String ? plainText(note->string)
                                                                       : QString();
        }
    }

    void group(const JsonValue &group, const QString &path, const QString &key,
        const QString &inheritedType)
    {
        const qsizetype first = colors.size();
        const QString type = typeOf(group, inheritedType);
        for (size_t i = 0; i < group.keys.size() && !error; ++i) {
            const QString &key = group.keys[i];
            const JsonValue &child = group.items[i];
            if (child.kind != JsonValue::Kind::Object)
                continue;
            // A group's own token, named after the group.
            if (key == u"$root") {
                if (child.member(u"$value"))
                    token(child, path, type);
                continue;
            }
            if (key.startsWith(u'$'))
                continue;
            const QString name = pathTo(path, key);
            if (child.member(u"$value"))
                token(child, name, type);
            else
                this->group(child, name, key, type);
        }
        if (!error)
            takeScheme(group, key, first);
    }
};

} // namespace

ReadResult readTokens(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    JsonValue root;
    if (const auto error = detail::parseJson(bytes, root))
        return *error;
    if (root.kind != JsonValue::Kind::Object)
        return ReadError::atLine(root.line,
            Texts::tr("the file is not a design tokens file: its top level is not an object"));
    Walk walk;
    walk.group(root, QString(), QString(), QString());
    if (walk.error)
        return *walk.error;
    Palette palette;
    palette.colors = std::move(walk.colors);
    if (const JsonValue *description = root.member(u"$description"); description
        && description->kind == JsonValue::Kind::String && !description->string.trimmed().isEmpty())
        palette.name = description->string.trimmed();
    return palette;
}

} // namespace tintara::formats
