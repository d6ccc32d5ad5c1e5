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
    for (const QStringView raw : QStringView(text).tokenize(u'\n')) {
        ++line;
        QStringView rest = raw.trimmed();
        std::optional<QString> lastHeading = std::move(heading);
        heading.reset();
        if (rest.startsWith(u"//")) {
            heading = rest.sliced(2).trimmed().toString();
            continue;
        }
        if (!rest.startsWith(u'$'))
            continue;
        const qsizetype colon = rest.indexOf(u':');
        const qsizetype end = rest.indexOf(u';');
        if (colon < 0 || end < colon)
            continue;
        const QString name = rest.sliced(1, colon - 1).trimmed().toString();
        QStringView value = rest.sliced(colon + 1, end - colon - 1).trimmed();
        for (const QStringView flag : {QStringView(u"!default"), QStringView(u"!global")}) {
            if (value.endsWith(flag))
                value = value.chopped(flag.size()).trimmed();
        }
        QStringView after = rest.sliced(end + 1).trimmed();
        const QString note
            = after.startsWith(u"//") ? after.sliced(2).trimmed().toString() : QString();

        std::optional<color::Rgb> rgb;
        const qsizetype index = variables.size();
        if (value.startsWith(u'$')) {
            const auto found = known.constFind(value.sliced(1).toString());
            if (found != known.cend())
                rgb = *found;
        } else {
            const color::CssParse parse = color::parseCssColor(value);
            if (parse.outcome == color::CssParse::Outcome::Malformed) {
                remarks.add(Texts::tr("%1 is left out: \u201c%2\u201d is not a well-formed CSS "
                                      "color.")
                                .arg(detail::remarkName(name, index), value.left(64).toString()));
            } else if (parse.outcome == color::CssParse::Outcome::Color) {
                const color::ScreenColor shown = color::toScreen(parse.color);
                rgb = shown.rgb;
                if (!color::isSrgbForm(parse.color.space) || shown.mapped)
                    remarks.add(detail::converted(name, index, parse.color.space, shown.mapped));
                if (parse.color.alpha < 0.995)
                    remarks.add(detail::alphaDropped(name, index, parse.color.alpha));
            }
        }
        if (!rgb)
            continue;
        if (variables.size() == MaxColors)
            return ReadError::atLine(
                line, Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
        known.insert(name, *rgb);
        variables.append({name, *rgb, lastHeading, note});
    }

    Palette palette;
    for (const Variable &variable : variables)
        palette.colors.append({variable.name, variable.color});
    // Three panels of a scheme as writeScss writes one, under the scheme's title.
    for (qsizetype i = 0; i + 2 < variables.size(); ++i) {
        const Variable &top = variables[i];
        if (!top.heading || !top.name.endsWith(u"-top") || variables[i + 1].heading
            || variables[i + 2].heading)
            continue;
        const QString stem = top.name.chopped(3);
        if (variables[i + 1].name != stem + QStringLiteral("left")
            || variables[i + 2].name != stem + QStringLiteral("right"))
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
