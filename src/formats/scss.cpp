// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/scss.h"

#include "formats/css.h"
#include "formats/detail.h"

#include "color/csscolor.h"

#include <QHash>

namespace tintara::formats {

namespace {

using detail::Texts;

// A `//` comment's text: one line. JavaScript also ends a line at U+2028 and U+2029.
QString lineCommentText(const QString &text)
{
    QString safe = singleLine(text);
    for (QChar &c : safe) {
        if (c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    return safe;
}

// A configuration is pasted into a page's <script> too.
QString scriptCommentText(const QString &text)
{
    return detail::tagSafe(lineCommentText(text));
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QStringList scssNames(const Document &document)
{
    QStringList names;
    QList<int> numbers;
    for (const NumberedScheme &scheme : document.schemes) {
        QString name = cssName(scheme);
        name.replace(u'_', u'-');
        // Folding "_" may leave dashes at either end or in a row: one, and none at the ends.
        while (name.contains(QStringLiteral("--")))
            name.replace(QStringLiteral("--"), QStringLiteral("-"));
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        while (name.endsWith(u'-'))
            name.chop(1);
        if (name.isEmpty() || isAsciiDigit(name.front()))
            name.prepend(QStringLiteral("scheme-"));
        if (name.endsWith(u'-'))
            name.chop(1);
        names.append(name);
        numbers.append(scheme.number);
    }
    return detail::uniqueNames(names, numbers, detail::numberedName);
}

QByteArray writeScss(const Document &document)
{
    const QStringList names = scssNames(document);
    QString text = QStringLiteral("// ") + lineCommentText(document.name.trimmed()) + u'\n';
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        text += QStringLiteral("\n// ") + lineCommentText(schemeTitle(scheme)) + u'\n';
        for (Role role : Roles) {
            text += u'$' + names[s] + u'-' + panelName(role).toLower() + QStringLiteral(": ")
                + detail::hexLower(scheme.scheme.color(role)) + u';';
            const QString note = noteText(scheme.scheme, role);
            if (!note.isEmpty())
                text += QStringLiteral(" // ") + lineCommentText(note);
            text += u'\n';
        }
    }
    return text.toUtf8();
}

QByteArray writeTailwindConfig(const Document &document)
{
    const QStringList names = cssNames(document);
    QString text = QStringLiteral("// ") + scriptCommentText(document.name.trimmed())
        + QStringLiteral("\n/** @type {import('tailwindcss').Config} */\n"
                         "module.exports = {\n  theme: {\n    extend: {\n      colors: {\n");
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        // The names hold letters, digits, marks, "_" and "-" only: nothing a quote must escape.
        text += QStringLiteral("        // ") + scriptCommentText(schemeTitle(scheme))
            + QStringLiteral("\n        '") + names[s] + QStringLiteral("': {\n");
        for (Role role : Roles) {
            text += QStringLiteral("          ") + panelName(role).toLower() + QStringLiteral(": '")
                + detail::hexLower(scheme.scheme.color(role)) + QStringLiteral("',");
            const QString note = noteText(scheme.scheme, role);
            if (!note.isEmpty())
                text += QStringLiteral(" // ") + scriptCommentText(note);
            text += u'\n';
        }
        text += QStringLiteral("        },\n");
    }
    text += QStringLiteral("      },\n    },\n  },\n};\n");
    return text.toUtf8();
}

namespace {

// A variable as read, with the comments around it.
struct Variable
{
    QString name;
    color::Rgb color;
    /** The `//` comment on the line before, when that line held nothing else. */
    std::optional<QString> heading;
    QString note;
};

// Maps nested deeper than this are passed over: no theme nests its colors so far.
constexpr int MapDepthLimit = 32;

// A Sass statement that runs over lines, `$name: (...)`: from its first `(` to the `;` that ends
// it outside parentheses, strings and comments, or to the end of the text. The comments are left
// out of the text; a `//` one ends at its line's end.
struct Statement
{
    QString text;
    /** Where the statement ends in the whole text: just after its `;`. */
    qsizetype end = 0;
    qint64 lines = 0;
};

Statement statementFrom(QStringView text, qsizetype start)
{
    Statement statement;
    int depth = 0;
    qsizetype i = start;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n')
            ++statement.lines;
        if (c == u'/' && i + 1 < text.size() && (text[i + 1] == u'/' || text[i + 1] == u'*')) {
            const bool block = text[i + 1] == u'*';
            qsizetype close = block ? text.indexOf(u"*/", i + 2) : text.indexOf(u'\n', i + 2);
            if (close < 0)
                close = text.size();
            statement.lines += text.sliced(i, close - i).count(u'\n');
            // The line end of a `//` comment is the next round's.
            i = block ? close + 1 : close - 1;
            statement.text += u' ';
            continue;
        }
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != u'\n') {
                if (text[j] == u'\\' && j + 1 < text.size() && text[j + 1] != u'\n')
                    ++j;
                ++j;
            }
            const qsizetype close = j < text.size() && text[j] == c ? j + 1 : j;
            statement.text += text.sliced(i, close - i);
            i = close - 1;
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (c == u';' && depth == 0)
            break;
        statement.text += c;
    }
    statement.end = std::min(i + 1, text.size());
    return statement;
}

// The entries of a Sass map, `(key: value, "key": (nested: value))`, each named by its keys
// joined with "-" after the variable's name; a list, `(a, b)`, or an expression in parentheses
// is no map.
class MapReader
{
public:
    struct Entry
    {
        QString name;
        QStringView value;
    };

    explicit MapReader(QStringView text)
        : m_text(text)
    { }

    /** The map the whole text is (after flags such as !default), or nothing when it is none. */
    std::optional<QList<Entry>> read(const QString &name)
    {
        QList<Entry> entries;
        if (!map(name, 1, entries))
            return std::nullopt;
        skipSpace();
        QStringView rest = m_text.sliced(m_at).trimmed();
        for (const QStringView flag : {QStringView(u"!default"), QStringView(u"!global")}) {
            if (rest.startsWith(flag))
                rest = rest.sliced(flag.size()).trimmed();
        }
        if (!rest.isEmpty())
            return std::nullopt;
        return entries;
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    // A text in quotes at m_at, passed over; its inside without the quotes.
    QStringView quoted()
    {
        const QChar quote = m_text[m_at];
        const qsizetype first = ++m_at;
        while (m_at < m_text.size() && m_text[m_at] != quote) {
            if (m_text[m_at] == u'\\' && m_at + 1 < m_text.size())
                ++m_at;
            ++m_at;
        }
        const QStringView inside = m_text.sliced(first, m_at - first);
        if (m_at < m_text.size())
            ++m_at;
        return inside;
    }

    // A value up to the `,` or `)` that ends it outside parentheses and strings.
    QStringView value()
    {
        const qsizetype first = m_at;
        int depth = 0;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == u'"' || c == u'\'') {
                quoted();
                continue;
            }
            if (depth == 0 && (c == u',' || c == u')'))
                break;
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            ++m_at;
        }
        return m_text.sliced(first, m_at - first).trimmed();
    }

    bool map(const QString &name, int depth, QList<Entry> &entries)
    {
        skipSpace();
        if (depth > MapDepthLimit || m_at >= m_text.size() || m_text[m_at] != u'(')
            return false;
        ++m_at;
        bool first = true;
        while (true) {
            skipSpace();
            if (m_at >= m_text.size())
                return false;
            if (m_text[m_at] == u')') {
                ++m_at;
                // "()" is Sass's empty list, and an empty map too.
                return true;
            }
            if (!first) {
                if (m_text[m_at] != u',')
                    return false;
                ++m_at;
                skipSpace();
                // A comma may follow the last entry.
                if (m_at < m_text.size() && m_text[m_at] == u')')
                    continue;
            }
            first = false;
            QStringView key;
            if (m_at < m_text.size() && (m_text[m_at] == u'"' || m_text[m_at] == u'\'')) {
                key = quoted();
            } else {
                const qsizetype start = m_at;
                while (m_at < m_text.size() && m_text[m_at] != u':' && m_text[m_at] != u','
                    && m_text[m_at] != u')' && m_text[m_at] != u'(')
                    ++m_at;
                key = m_text.sliced(start, m_at - start).trimmed();
            }
            skipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != u':' || key.isEmpty())
                return false;
            ++m_at;
            const QString entryName = name + u'-' + singleLine(key.toString());
            skipSpace();
            const qsizetype start = m_at;
            if (m_at < m_text.size() && m_text[m_at] == u'(') {
                // A map within the map; a list or an expression there is a value like any other.
                QList<Entry> nested;
                if (map(entryName, depth + 1, nested)) {
                    skipSpace();
                    if (m_at < m_text.size() && (m_text[m_at] == u',' || m_text[m_at] == u')')) {
                        entries.append(nested);
                        continue;
                    }
                }
                if (depth + 1 > MapDepthLimit)
                    return false;
                m_at = start;
            }
            entries.append({entryName, value()});
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

ReadResult readScss(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    const QString text = utf8OrLatin1(bytes);
    QHash<QString, color::Rgb> known;
    QList<Variable> variables;
    detail::Remarks remarks;
    std::optional<QString> heading;
    qint64 line = 0;

    // The color a value gives, or nothing; a broken color is remarked.
    const auto colorOf = [&](const QString &name, QStringView value) -> std::optional<color::Rgb> {
        const qsizetype index = variables.size();
        if (value.startsWith(u'$')) {
            const auto found = known.constFind(value.sliced(1).toString());
            if (found != known.cend())
                return *found;
            return std::nullopt;
        }
        const color::CssParse parse = color::parseCssColor(value);
        if (parse.outcome == color::CssParse::Outcome::Malformed) {
            remarks.add(Texts::tr("%1 is left out: \u201c%2\u201d is not a well-formed CSS "
                                  "color.")
                            .arg(detail::remarkName(name, index), value.left(64).toString()));
            return std::nullopt;
        }
        if (parse.outcome != color::CssParse::Outcome::Color)
            return std::nullopt;
        const color::ScreenColor shown = color::toScreen(parse.color);
        if (!color::isSrgbForm(parse.color.space) || shown.mapped)
            remarks.add(detail::converted(name, index, parse.color.space, shown.mapped));
        if (parse.color.alpha < 0.995)
            remarks.add(detail::alphaDropped(name, index, parse.color.alpha));
        return shown.rgb;
    };
    const auto tooMany = [&line] {
        return ReadError::atLine(
            line, Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
    };

    for (qsizetype start = 0; start < text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', start);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView raw = QStringView(text).sliced(start, lineEnd - start);
        const qsizetype next = lineEnd + 1;
        ++line;
        QStringView rest = raw.trimmed();
        std::optional<QString> lastHeading = std::move(heading);
        heading.reset();
        if (rest.startsWith(u"//")) {
            heading = rest.sliced(2).trimmed().toString();
            start = next;
            continue;
        }
        const qsizetype colon = rest.indexOf(u':');
        if (!rest.startsWith(u'$') || colon < 0) {
            start = next;
            continue;
        }
        const QString name = rest.sliced(1, colon - 1).trimmed().toString();
        const QStringView afterColon = rest.sliced(colon + 1).trimmed();
        if (afterColon.startsWith(u'(')) {
            // A map, over as many lines as it takes: every color in it comes in, named after
            // the variable and its keys.
            const qsizetype open = afterColon.data() - text.constData();
            const Statement statement = statementFrom(text, open);
            if (const auto entries = MapReader(statement.text).read(name)) {
                for (const MapReader::Entry &entry : *entries) {
                    const std::optional<color::Rgb> rgb = colorOf(entry.name, entry.value);
                    if (!rgb)
                        continue;
                    if (variables.size() == MaxColors)
                        return tooMany();
                    variables.append({entry.name, *rgb, std::nullopt, QString()});
                }
            }
            // The rest of the line the statement ends on is passed over, as after a variable.
            line += statement.lines;
            const qsizetype after = text.indexOf(u'\n', statement.end);
            start = after < 0 ? text.size() : std::max(after + 1, next);
            continue;
        }
        start = next;
        const qsizetype end = rest.indexOf(u';');
        if (end < colon)
            continue;
        QStringView value = rest.sliced(colon + 1, end - colon - 1).trimmed();
        for (const QStringView flag : {QStringView(u"!default"), QStringView(u"!global")}) {
            if (value.endsWith(flag))
                value = value.chopped(flag.size()).trimmed();
        }
        QStringView after = rest.sliced(end + 1).trimmed();
        const QString note
            = after.startsWith(u"//") ? after.sliced(2).trimmed().toString() : QString();

        const std::optional<color::Rgb> rgb = colorOf(name, value);
        if (!rgb)
            continue;
        if (variables.size() == MaxColors)
            return tooMany();
        known.insert(name, *rgb);
        variables.append({name, *rgb, lastHeading, note});
    }

    Palette palette;
    for (const Variable &variable : variables)
        palette.colors.append({variable.name, variable.color});
    // Three panels of a scheme as writeScss writes one, under the scheme's title.
    for (qsizetype i = 0; i + 2 < variables.size(); ++i) {
        const Variable &top = variables[i];
        if (!top.heading || variables[i + 1].heading || variables[i + 2].heading
            || !detail::namesOneScheme(top.name, variables[i + 1].name, variables[i + 2].name))
            continue;
        for (int p = 0; p < 3; ++p) {
            palette.colors[i + p].scheme = *top.heading;
            palette.colors[i + p].note = variables[i + p].note;
        }
        i += 2;
    }
    palette.remarks = remarks.finished();
    return palette;
}

} // namespace tintara::formats
