// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/tokens.h"

#include "formats/css.h"
#include "formats/detail.h"
#include "formats/json.h"

#include "color/csscolor.h"

#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

#include <algorithm>
#include <cmath>

namespace tintara::formats {

namespace {

using detail::fromHexText;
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

// A group's name as tools make names of it: Style Dictionary's JavaScript and SCSS names cannot
// begin with a digit (of any script), a fraction or a mark, so such a name gets "scheme-" before
// it, as the SCSS export does.
QStringList groupNames(const Document &document)
{
    QStringList names;
    QList<int> numbers;
    for (const NumberedScheme &scheme : document.schemes) {
        QString name = cssName(scheme);
        const char32_t first = QStringView(name).toUcs4().value(0);
        if (first != U'_' && !QChar::isLetter(first))
            name.prepend(QStringLiteral("scheme-"));
        names.append(name);
        numbers.append(scheme.number);
    }
    return detail::uniqueNames(names, numbers, detail::numberedName);
}

QString component(int value)
{
    return QString::number(std::clamp(value, 0, 255) / 255.0, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString tokenText(QString text)
{
    for (QChar &c : text) {
        if (c == u'{')
            c = QChar(0xFF5B);
        else if (c == u'}')
            c = QChar(0xFF5D);
    }
    return detail::commentSafe(text);
}

QString plainText(QString text)
{
    for (QChar &c : text) {
        if (c == QChar(0xFF5B))
            c = u'{';
        else if (c == QChar(0xFF5D))
            c = u'}';
    }
    return detail::commentPlain(text);
}

QByteArray writeTokens(const Document &document, TokenColorForm form)
{
    const QStringList names = groupNames(document);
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

// What became of a token's value: a color, perhaps converted or with its alpha left out; nothing
// to take, perhaps with the remark why; or an error.
struct TokenColor
{
    std::optional<color::Rgb> color;
    std::optional<ReadError> error;
    /** The space a color was converted from, when it was not sRGB or a form of it. */
    std::optional<color::CssSpace> convertedFrom {};
    bool mapped = false;
    double alpha = 1;
    /** Why a color was left out, for a remark: "%1 is left out: ..." with %1 its name. */
    QString leftOut {};
};

bool isReference(const QString &text)
{
    return text.startsWith(u'{') && text.endsWith(u'}');
}

// A value that reads as a color even where no $type says so: older files leave it out.
bool looksLikeColor(const JsonValue &value)
{
    if (value.kind == JsonValue::Kind::String)
        return value.string.startsWith(u'#')
            || (value.string.contains(u'(')
                && color::parseCssColor(value.string).outcome == color::CssParse::Outcome::Color);
    return value.kind == JsonValue::Kind::Object
        && (value.member(u"colorSpace") || value.member(u"hex"));
}

// The ranges a design token file gives a space's components: a value outside is an error of
// the file, as it is for sRGB.
bool inRange(color::CssSpace space, int component, double v)
{
    using color::CssSpace;
    switch (space) {
    case CssSpace::Srgb:
    case CssSpace::SrgbLinear:
    case CssSpace::DisplayP3:
    case CssSpace::A98Rgb:
    case CssSpace::ProphotoRgb:
    case CssSpace::Rec2020:
        return v >= 0 && v <= 1;
    case CssSpace::XyzD50:
    case CssSpace::XyzD65:
        return true;
    case CssSpace::Hsl:
    case CssSpace::Hwb:
        return component == 0 || (v >= 0 && v <= 100);
    case CssSpace::Lab:
    case CssSpace::Oklab:
        return component != 0 || (v >= 0 && v <= (space == CssSpace::Lab ? 100 : 1));
    case CssSpace::Lch:
    case CssSpace::Oklch:
        if (component == 0)
            return v >= 0 && v <= (space == CssSpace::Lch ? 100 : 1);
        return component == 2 || v >= 0;
    }
    return true;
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

// References to other tokens ("{brand.blue}"), followed to the value they stand for. A file
// is outside input: a chain of references is followed at most MaxReferenceDepth steps and a
// cycle is noticed, each object's members are found through an index made the first time a
// reference looks into it, and an answer is kept for every reference on a chain that reached
// one, so a file of a million references costs a bounded multiple of its size.
class References
{
public:
    static constexpr int MaxReferenceDepth = 32;

    enum class Problem { None, Nowhere, Cycle, TooDeep };

    struct Target
    {
        const JsonValue *value = nullptr;
        /** The type of the token the chain ends at, its own or its group's. */
        QString type;
        Problem problem = Problem::None;
        /** For Nowhere: the reference that leads to no token. */
        QString reference;
    };

    explicit References(const JsonValue &root)
        : m_root(root)
    { }

    /** The value `value` stands for: itself when it is no reference. */
    Target resolve(const JsonValue &value)
    {
        std::vector<const JsonValue *> chain;
        const JsonValue *current = &value;
        Target target;
        while (current->kind == JsonValue::Kind::String && isReference(current->string)) {
            if (const auto known = m_known.constFind(current); known != m_known.cend()) {
                target = *known;
                current = target.value;
                break;
            }
            if (std::find(chain.begin(), chain.end(), current) != chain.end()) {
                target.problem = Problem::Cycle;
                break;
            }
            if (chain.size() == MaxReferenceDepth) {
                // Not kept: a reference further along the chain may be near enough its end.
                return {nullptr, QString(), Problem::TooDeep, QString()};
            }
            chain.push_back(current);
            const Target step = lookUp(current->string);
            if (step.problem != Problem::None) {
                target = step;
                break;
            }
            current = step.value;
            target.type = step.type;
        }
        target.value = target.problem == Problem::None ? current : nullptr;
        for (const JsonValue *link : chain)
            m_known.insert(link, target);
        return target;
    }

private:
    // The token a "{group.token}" names, from the root: the last member of a name counts, as
    // in member().
    Target lookUp(const QString &reference)
    {
        const QStringView path = QStringView(reference).sliced(1, reference.size() - 2);
        const JsonValue *at = &m_root;
        QString type = indexedType(m_root, QString());
        for (const QStringView segment : path.tokenize(u'.')) {
            at = at->kind == JsonValue::Kind::Object ? child(*at, segment) : nullptr;
            if (!at || at->kind != JsonValue::Kind::Object)
                return {nullptr, QString(), Problem::Nowhere, reference};
            type = indexedType(*at, type);
        }
        const JsonValue *value = child(*at, u"$value");
        // A group stands for its own token.
        if (!value) {
            if (const JsonValue *own = child(*at, u"$root");
                own && own->kind == JsonValue::Kind::Object) {
                type = indexedType(*own, type);
                value = child(*own, u"$value");
            }
        }
        if (!value || at == &m_root)
            return {nullptr, QString(), Problem::Nowhere, reference};
        return {value, type, Problem::None, QString()};
    }

    // typeOf() through the index: a reference may pass through a group of a million members.
    QString indexedType(const JsonValue &object, const QString &inherited)
    {
        const JsonValue *type = child(object, u"$type");
        return type && type->kind == JsonValue::Kind::String ? type->string : inherited;
    }

    const JsonValue *child(const JsonValue &object, QStringView key)
    {
        auto index = m_indexes.find(&object);
        if (index == m_indexes.end()) {
            index = m_indexes.insert(&object, {});
            for (size_t i = 0; i < object.keys.size(); ++i)
                index->insert(object.keys[i], i);
        }
        const auto found = index->constFind(key.toString());
        return found == index->cend() ? nullptr : &object.items[*found];
    }

    const JsonValue &m_root;
    QHash<const JsonValue *, QHash<QString, size_t>> m_indexes;
    QHash<const JsonValue *, Target> m_known;
};

class Walk
{
public:
    explicit Walk(const JsonValue &root)
        : m_references(root)
    { }

    std::optional<ReadError> error;
    QList<NamedColor> colors;
    detail::Remarks remarks;
    /** Whether the file holds a token at all, of any type: else it is no token file. */
    bool sawToken = false;

    void token(const JsonValue &token, const QString &name, const QString &inheritedType)
    {
        sawToken = true;
        const JsonValue &raw = *token.member(u"$value");
        QString type = typeOf(token, inheritedType);
        const JsonValue *value = &raw;
        const bool referred = raw.kind == JsonValue::Kind::String && isReference(raw.string);
        if (referred) {
            const References::Target target = m_references.resolve(raw);
            if (target.problem != References::Problem::None) {
                // A reference of another type is no concern of ours.
                if (type.isEmpty() || type == u"color")
                    remarks.add(unresolved(name, raw.string, target));
                return;
            }
            if (type.isEmpty())
                type = target.type;
            value = target.value;
        }
        if (type != u"color" && !(type.isEmpty() && looksLikeColor(*value)))
            return;
        TokenColor read = readColor(*value, name);
        if (read.error) {
            // A value that only looked like a color is someone else's business; a reference
            // that leads to something else than a color is this token's, not the file's.
            if (referred)
                remarks.add(Texts::tr("%1 is left out: its reference \u201c%2\u201d leads to a "
                                      "value that is not a color.")
                                .arg(detail::remarkName(name, colors.size()), raw.string.left(64)));
            else if (type == u"color")
                error = read.error;
            return;
        }
        if (!read.leftOut.isEmpty())
            remarks.add(read.leftOut);
        if (!read.color)
            return;
        const qsizetype index = colors.size();
        colors.append({name, *read.color});
        if (read.convertedFrom)
            remarks.add(detail::converted(name, index, *read.convertedFrom, read.mapped));
        // An opacity that rounds to 100% is no loss worth a word.
        if (read.alpha < 0.995)
            remarks.add(detail::alphaDropped(name, index, read.alpha));
    }

    TokenColor readColor(const JsonValue &value, const QString &name)
    {
        const auto malformed = [](const JsonValue &where, const QString &reason) {
            return TokenColor {std::nullopt, ReadError::atLine(where.line, reason)};
        };
        const auto screen = [](const color::CssColor &css) {
            const color::ScreenColor shown = color::toScreen(css);
            TokenColor read {shown.rgb, std::nullopt};
            if (!color::isSrgbForm(css.space) || shown.mapped)
                read.convertedFrom = css.space;
            read.mapped = shown.mapped;
            read.alpha = css.alpha;
            return read;
        };
        if (value.kind == JsonValue::Kind::String) {
            const color::CssParse parse = color::parseCssColor(value.string);
            if (parse.outcome == color::CssParse::Outcome::Color)
                return screen(parse.color);
            if (value.string.trimmed().startsWith(u'#'))
                return malformed(value,
                    Texts::tr("\u201c%1\u201d is not a color in hex").arg(value.string.left(24)));
            if (parse.outcome == color::CssParse::Outcome::Malformed)
                return malformed(value,
                    Texts::tr("\u201c%1\u201d is not a well-formed CSS color")
                        .arg(value.string.left(64)));
            TokenColor read;
            read.leftOut = Texts::tr("%1 is left out: Tintara does not read the color "
                                     "\u201c%2\u201d.")
                               .arg(detail::remarkName(name, colors.size()), value.string.left(64));
            return read;
        }
        if (value.kind != JsonValue::Kind::Object)
            return malformed(value, Texts::tr("a color's value must be an object or a hex text"));

        const JsonValue *space = value.member(u"colorSpace");
        const JsonValue *components = value.member(u"components");
        const JsonValue *hex = value.member(u"hex");
        const JsonValue *alpha = value.member(u"alpha");
        if (hex && (hex->kind != JsonValue::Kind::String || !fromHexText(hex->string)))
            return malformed(
                *hex, Texts::tr("a color's hex must be a text such as \u201c#ff8000\u201d"));
        std::optional<color::CssSpace> known;
        if (space && space->kind == JsonValue::Kind::String)
            known = color::cssSpaceNamed(space->string);
        color::CssColor css;
        if (alpha) {
            const JsonValue *number = part(*alpha);
            if (!number)
                return leftOutByReference(name, alpha->string);
            if (number->kind != JsonValue::Kind::Number || !(number->number >= 0)
                || !(number->number <= 1))
                return malformed(*alpha, Texts::tr("a color's alpha must be a number from 0 to 1"));
            css.alpha = number->number;
        }
        if (known && components) {
            css.space = *known;
            if (components->kind != JsonValue::Kind::Array || components->items.size() != 3)
                return malformed(*components, Texts::tr("a color needs three components"));
            for (int i = 0; i < 3; ++i) {
                const JsonValue &item = components->items[size_t(i)];
                const JsonValue *number = part(item);
                if (!number)
                    return leftOutByReference(name, item.string);
                double v = 0;
                // "none", a missing component, counts as 0.
                // JSON5's Infinity and NaN are numbers that measure no color.
                if (number->kind == JsonValue::Kind::Number && std::isfinite(number->number))
                    v = number->number;
                else if (number->kind != JsonValue::Kind::String || number->string != u"none")
                    return malformed(item, Texts::tr("a color's component must be a number"));
                if (!inRange(css.space, i, v)) {
                    if (color::isSrgbForm(css.space) && css.space != color::CssSpace::Hsl
                        && css.space != color::CssSpace::Hwb)
                        return malformed(
                            item, Texts::tr("the component %1 is not between 0 and 1").arg(v));
                    return malformed(item,
                        Texts::tr("the component %1 is out of the range of %2")
                            .arg(v)
                            .arg(color::cssSpaceTitle(css.space)));
                }
                css.components[size_t(i)] = v;
            }
            return screen(css);
        }
        if (hex) {
            TokenColor read {fromHexText(hex->string), std::nullopt};
            read.alpha = css.alpha;
            return read;
        }
        if (!space)
            return malformed(
                value, Texts::tr("a color needs a color space and components, or a hex"));
        TokenColor read;
        read.leftOut
            = Texts::tr("%1 is left out: Tintara does not read the color space "
                        "\u201c%2\u201d.")
                  .arg(detail::remarkName(name, colors.size()),
                      space->kind == JsonValue::Kind::String ? space->string.left(64) : QString());
        return read;
    }

    // A part of a color's value, through a reference when it is one; nothing when that leads
    // nowhere.
    const JsonValue *part(const JsonValue &value)
    {
        if (value.kind != JsonValue::Kind::String || !isReference(value.string))
            return &value;
        const References::Target target = m_references.resolve(value);
        m_lastProblem = target;
        return target.problem == References::Problem::None ? target.value : nullptr;
    }

    TokenColor leftOutByReference(const QString &name, const QString &reference)
    {
        TokenColor read;
        read.leftOut = unresolved(name, reference, m_lastProblem);
        return read;
    }

    static QString unresolved(
        const QString &name, const QString &reference, const References::Target &target)
    {
        const QString who = detail::remarkName(name, 0);
        switch (target.problem) {
        case References::Problem::Cycle:
            return Texts::tr("%1 is left out: its reference \u201c%2\u201d leads back to itself.")
                .arg(who, reference.left(64));
        case References::Problem::TooDeep:
            return Texts::tr("%1 is left out: its reference \u201c%2\u201d leads through more "
                             "than %3 references.")
                .arg(who, reference.left(64), QString::number(References::MaxReferenceDepth));
        case References::Problem::Nowhere:
        case References::Problem::None:
            break;
        }
        return Texts::tr("%1 is left out: the file holds no token \u201c%2\u201d.")
            .arg(who, target.reference.left(64));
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

private:
    References m_references;
    References::Target m_lastProblem;
};

// A JSON file that names colors without tokens, as design systems and scripts keep them:
// `{"brand": "#0969da", "gray": {"0": "#f6f8fa"}, "blue": ["#ddf4ff", ...]}`. Only a text that
// is a hex color or a CSS color function is a color: a word such as "red" in a plain file is
// more often something else.
class PlainWalk
{
public:
    QList<NamedColor> colors;
    detail::Remarks remarks;

    void value(const JsonValue &value, const QString &path)
    {
        switch (value.kind) {
        case JsonValue::Kind::Object:
            for (size_t i = 0; i < value.keys.size(); ++i) {
                // "$schema" and the like say something about the file, not a color.
                if (!value.keys[i].startsWith(u'$'))
                    this->value(value.items[i], joined(path, value.keys[i]));
            }
            break;
        case JsonValue::Kind::Array:
            for (size_t i = 0; i < value.items.size(); ++i)
                this->value(value.items[i], joined(path, QString::number(i)));
            break;
        case JsonValue::Kind::String:
            text(value.string, path);
            break;
        default:
            break;
        }
    }

private:
    void text(const QString &text, const QString &name)
    {
        const bool hex = text.startsWith(u'#');
        if (!hex && !text.contains(u'('))
            return;
        const color::CssParse parse = color::parseCssColor(text);
        const qsizetype index = colors.size();
        if (parse.outcome != color::CssParse::Outcome::Color) {
            if (hex || parse.outcome == color::CssParse::Outcome::Malformed)
                remarks.add(Texts::tr("%1 is left out: \u201c%2\u201d is not a well-formed CSS "
                                      "color.")
                                .arg(detail::remarkName(name, index), text.left(64)));
            return;
        }
        const color::ScreenColor shown = color::toScreen(parse.color);
        colors.append({name, shown.rgb});
        if (!color::isSrgbForm(parse.color.space) || shown.mapped)
            remarks.add(detail::converted(name, index, parse.color.space, shown.mapped));
        if (parse.color.alpha < 0.995)
            remarks.add(detail::alphaDropped(name, index, parse.color.alpha));
    }

    // The names of nested members joined with "-", as style sheets name such colors
    // ("gray-0"), cut as token paths are.
    static QString joined(const QString &path, const QString &key)
    {
        QString name = path.isEmpty() ? key : path + u'-' + key;
        if (name.size() <= LongestName)
            return name;
        name.truncate(LongestName - 1);
        if (name.back().isHighSurrogate())
            name.chop(1);
        return name + u'\u2026';
    }
};

} // namespace

ReadResult readTokens(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    JsonValue root;
    // Token files written by hand, Primer's for one, are JSON5.
    if (const auto error = detail::parseJson(bytes, root, detail::JsonSyntax::Json5))
        return *error;
    if (root.kind != JsonValue::Kind::Object)
        return ReadError::atLine(root.line,
            Texts::tr("the file is not a design tokens file: its top level is not an object"));
    Walk walk(root);
    walk.group(root, QString(), QString(), QString());
    if (walk.error)
        return *walk.error;
    if (!walk.sawToken) {
        PlainWalk plain;
        plain.value(root, QString());
        Palette palette;
        palette.colors = std::move(plain.colors);
        palette.remarks = plain.remarks.finished();
        return palette;
    }
    Palette palette;
    palette.colors = std::move(walk.colors);
    palette.remarks = walk.remarks.finished();
    if (const JsonValue *description = root.member(u"$description"); description
        && description->kind == JsonValue::Kind::String && !description->string.trimmed().isEmpty())
        palette.name = description->string.trimmed();
    return palette;
}

} // namespace tintara::formats
