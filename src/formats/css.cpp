// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/css.h"

#include "formats/detail.h"
#include "formats/scss.h"

namespace tintara::formats {

namespace {

bool keptInName(char32_t c)
{
    if (c == U'_')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

QString hexLower(const color::Rgb &c)
{
    return detail::hexLower(c);
}

} // namespace

QString cssCommentText(const QString &text)
{
    return detail::commentSafe(singleLine(text));
}

QString cssName(const NumberedScheme &scheme)
{
    const QString title = schemeTitle(scheme).normalized(QString::NormalizationForm_C).toLower();
    QString name;
    name.reserve(title.size());
    bool dash = false;
    for (qsizetype i = 0; i < title.size(); ++i) {
        const qsizetype start = i;
        char32_t c = title[i].unicode();
        if (title[i].isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(title[i], title[i + 1]);
            ++i;
        }
        // A lone surrogate is no character and is not kept.
        if (QChar::isSurrogate(c) || !keptInName(c)) {
            dash = !name.isEmpty();
            continue;
        }
        if (dash)
            name += u'-';
        dash = false;
        name += QStringView(title).sliced(start, i + 1 - start);
    }
    if (!name.isEmpty())
        return name;
    return scheme.number > 0 ? QStringLiteral("scheme-%1").arg(scheme.number)
                             : QStringLiteral("untitled");
}

QStringList cssNames(const Document &document)
{
    QStringList names;
    QList<int> numbers;
    for (const NumberedScheme &scheme : document.schemes) {
        names.append(cssName(scheme));
        numbers.append(scheme.number);
    }
    return detail::uniqueNames(names, numbers, detail::numberedName);
}

namespace {

// The custom properties of every scheme inside `block` ("`:root`", "`@theme`"), each named
// `--<prefix><names[scheme]>-<panel>`.
QByteArray writeProperties(
    const Document &document, const QString &block, const QString &prefix, const QStringList &names)
{
    QString text = QStringLiteral("@charset \"UTF-8\";\n/* ")
        + cssCommentText(singleLine(document.name).trimmed()) + QStringLiteral(" */\n") + block
        + QStringLiteral(" {\n");
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        if (s > 0)
            text += u'\n';
        text += QStringLiteral("  /* ") + cssCommentText(schemeTitle(scheme))
            + QStringLiteral(" */\n");
        for (Role role : Roles) {
            text += QStringLiteral("  --") + prefix + names[s] + u'-' + panelName(role).toLower()
                + QStringLiteral(": ") + hexLower(scheme.scheme.color(role)) + u';';
            const QString note = noteText(scheme.scheme, role);
            if (!note.isEmpty())
                text += QStringLiteral(" /* ") + cssCommentText(note) + QStringLiteral(" */");
            text += u'\n';
        }
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

} // namespace

QByteArray writeCss(const Document &document)
{
    return writeProperties(document, QStringLiteral(":root"), QString(), cssNames(document));
}

namespace {

// How a Latin letter that has no accent to lose is written in ASCII; nothing for another.
QLatin1StringView spelledOut(char32_t c)
{
    switch (c) {
    case U'\u00df':
        return QLatin1StringView("ss");
    case U'\u00e6':
        return QLatin1StringView("ae");
    case U'\u0153':
        return QLatin1StringView("oe");
    case U'\u00f8':
        return QLatin1StringView("o");
    case U'\u0142':
        return QLatin1StringView("l");
    case U'\u0111':
    case U'\u00f0':
        return QLatin1StringView("d");
    case U'\u00fe':
        return QLatin1StringView("th");
    case U'\u0131':
        return QLatin1StringView("i");
    default:
        return {};
    }
}

} // namespace

QString themeName(const NumberedScheme &scheme)
{
    const QList<uint> title
        = schemeTitle(scheme).normalized(QString::NormalizationForm_KD).toLower().toUcs4();
    QString name;
    bool dash = false;
    for (const uint c : title) {
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        const QLatin1StringView spelled = ascii ? QLatin1StringView() : spelledOut(c);
        if (!ascii && spelled.isEmpty()) {
            // An accent goes with its letter; anything else parts words.
            const QChar::Category category = QChar::category(char32_t(c));
            if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
                && category != QChar::Mark_Enclosing)
                dash = !name.isEmpty();
            continue;
        }
        if (dash)
            name += u'-';
        dash = false;
        if (ascii)
            name += QChar(char16_t(c));
        else
            name += spelled;
    }
    if (!name.isEmpty())
        return name;
    return scheme.number > 0 ? QStringLiteral("scheme-%1").arg(scheme.number)
                             : QStringLiteral("untitled");
}

QStringList themeNames(const Document &document)
{
    QStringList names;
    QList<int> numbers;
    for (const NumberedScheme &scheme : document.schemes) {
        names.append(themeName(scheme));
        numbers.append(scheme.number);
    }
    return detail::uniqueNames(names, numbers, detail::numberedName);
}

QByteArray writeTailwindTheme(const Document &document)
{
    return writeProperties(
        document, QStringLiteral("@theme"), QStringLiteral("color-"), themeNames(document));
}

} // namespace tintara::formats

namespace tintara::formats {

namespace {

using detail::Texts;

// A declaration as read, with the comments around it: its colors, those of its last setting
// when the name is set again (a theme's colors in `@media (prefers-color-scheme: dark)`).
struct Declaration
{
    QString name;
    QList<color::Rgb> colors;
    bool custom = false;
    std::optional<QString> heading;
    QString note;
};

// A name set again, and where its last setting stands: the innermost at-rule around it.
struct Override
{
    QString name;
    QString condition;
};

// The parts of a value that may each be a color: split at white space and commas outside
// parentheses.
QList<QStringView> valueParts(QStringView value)
{
    QList<QStringView> parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        const QChar c = i < value.size() ? value[i] : QChar(u' ');
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && (c.isSpace() || c == u',' || c == u'/')) {
            if (i > start)
                parts.append(value.sliced(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

ReadResult readCss(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    const QString text = utf8OrLatin1(bytes);
    const qsizetype size = text.size();
    QList<Declaration> declarations;
    // Where each name stands in declarations, the colors they hold together, the names set again.
    QHash<QString, qsizetype> declared;
    qsizetype colorCount = 0;
    QList<Override> overrides;
    QHash<QString, qsizetype> overridden;
    detail::Remarks remarks;
    bool tooMany = false;

    // What the scanner knows: the text of the statement so far, the selector of each open block,
    // the comment that came just before this statement, and the line the last declaration ended.
    QString statement;
    QStringList selectors;
    std::optional<QString> heading;
    qsizetype lastEndLine = -1;
    qsizetype line = 1;
    bool lastWasDeclaration = false;
    bool broken = false;

    QList<color::Rgb> found;
    const auto addColor = [&](const QString &name, QStringView value) {
        const color::CssParse parse = color::parseCssColor(value);
        const qsizetype index = colorCount + found.size();
        if (parse.outcome == color::CssParse::Outcome::Malformed) {
            remarks.add(Texts::tr("%1 is left out: \u201c%2\u201d is not a well-formed CSS color.")
                            .arg(detail::remarkName(name, index), value.left(64).toString()));
            return false;
        }
        if (parse.outcome != color::CssParse::Outcome::Color)
            return false;
        if (index == MaxColors) {
            tooMany = true;
            return false;
        }
        const color::ScreenColor shown = color::toScreen(parse.color);
        if (!color::isSrgbForm(parse.color.space) || shown.mapped)
            remarks.add(detail::converted(name, index, parse.color.space, shown.mapped));
        if (parse.color.alpha < 0.995)
            remarks.add(detail::alphaDropped(name, index, parse.color.alpha));
        found.append(shown.rgb);
        return true;
    };

    // The colors found in a declaration, under its name: a name set before keeps its place and
    // takes the new colors, as the style sheet's last setting wins.
    qsizetype last = -1;
    const auto commit = [&](const QString &name, bool custom) {
        if (const auto known = declared.constFind(name); known != declared.cend()) {
            last = *known;
            Declaration &earlier = declarations[last];
            colorCount -= earlier.colors.size();
            earlier.colors = found;
            earlier.note.clear();
            // The at-rule that makes the setting count (a dark theme, a feature query), else
            // the rule's selector: what a person looks for in the file.
            QString condition = selectors.isEmpty() ? QString() : selectors.back();
            for (qsizetype s = selectors.size(); s-- > 0;) {
                if (selectors[s].startsWith(u'@')) {
                    condition = selectors[s];
                    break;
                }
            }
            if (const auto seen = overridden.constFind(name); seen != overridden.cend())
                overrides[*seen].condition = condition;
            else {
                overridden.insert(name, overrides.size());
                overrides.append({name, condition});
            }
        } else {
            last = declarations.size();
            declared.insert(name, last);
            declarations.append({name, found, custom, heading, QString()});
        }
        colorCount += found.size();
        found.clear();
    };

    const auto finishDeclaration = [&]() {
        const QStringView trimmed = QStringView(statement).trimmed();
        const qsizetype colon = trimmed.indexOf(u':');
        lastWasDeclaration = false;
        if (colon > 0 && !broken) {
            const QStringView property = trimmed.first(colon).trimmed();
            QStringView value = trimmed.sliced(colon + 1).trimmed();
            if (value.endsWith(u"!important"))
                value = value.chopped(10).trimmed();
            if (property.startsWith(u"--")) {
                const QString name = property.sliced(2).toString();
                addColor(name, value);
                lastWasDeclaration = !found.isEmpty();
                if (lastWasDeclaration)
                    commit(name, true);
            } else if (!selectors.isEmpty() && !property.isEmpty() && !property.startsWith(u'@')) {
                const QString name = selectors.back() + u' ' + property.toString();
                for (const QStringView part : valueParts(value))
                    addColor(name, part);
                lastWasDeclaration = !found.isEmpty();
                if (!found.isEmpty()) {
                    // A heading is a scheme's title, and only custom properties make schemes.
                    heading.reset();
                    commit(name, false);
                }
            }
            found.clear();
        }
        statement.clear();
        broken = false;
        heading.reset();
        lastEndLine = line;
    };

    for (qsizetype i = 0; i < size && !tooMany; ++i) {
        const QChar c = text[i];
        if (c == u'\n')
            ++line;
        if (c == u'/' && i + 1 < size && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? size : end;
            const QString comment = detail::commentPlain(
                QStringView(text).sliced(i + 2, stop - i - 2).trimmed().toString());
            const qsizetype startLine = line;
            for (qsizetype j = i; j < stop; ++j) {
                if (text[j] == u'\n')
                    ++line;
            }
            i = end < 0 ? size : end + 1;
            // After a declaration on its line, a comment is its note; else it heads what follows.
            if (startLine == lastEndLine && lastWasDeclaration
                && QStringView(statement).trimmed().isEmpty()) {
                declarations[last].note = comment;
                lastWasDeclaration = false;
            } else if (QStringView(statement).trimmed().isEmpty()) {
                heading = comment;
            }
            continue;
        }
        if (c == u'"' || c == u'\'') {
            // A string is part of the statement, and nothing in it opens or ends anything.
            qsizetype j = i + 1;
            while (j < size && text[j] != c && text[j] != u'\n') {
                if (text[j] == u'\\' && j + 1 < size && text[j + 1] != u'\n')
                    ++j;
                ++j;
            }
            // An unclosed string ends at its line's end, which the next round counts, and spoils
            // its declaration, as browsers drop it.
            const qsizetype end = j < size && text[j] == c ? j + 1 : j;
            broken = broken || end == j;
            if (statement.size() < 4096)
                statement += QStringView(text).sliced(i, end - i);
            i = end - 1;
            continue;
        }
        if (c == u'{') {
            selectors.append(singleLine(statement).simplified());
            statement.clear();
            broken = false;
            heading.reset();
            lastWasDeclaration = false;
            continue;
        }
        if (c == u';') {
            finishDeclaration();
            continue;
        }
        if (c == u'}') {
            if (!QStringView(statement).trimmed().isEmpty())
                finishDeclaration();
            if (!selectors.isEmpty())
                selectors.removeLast();
            statement.clear();
            broken = false;
            heading.reset();
            lastWasDeclaration = false;
            continue;
        }
        // Statements are short; a stray run of text without an end must not grow without bound.
        if (statement.size() < 4096)
            statement += c;
    }
    if (tooMany)
        return ReadError::atLine(
            line, Texts::tr("the file holds more than %L1 colors").arg(MaxColors));

    for (const Override &override : std::as_const(overrides)) {
        const QString who = detail::remarkName(override.name, 0);
        if (override.condition.isEmpty())
            remarks.add(Texts::tr("%1 is set more than once: its last value is taken and the "
                                  "others are overridden.")
                            .arg(who));
        else
            remarks.add(Texts::tr("%1 is set more than once: its last value, in \u201c%2\u201d, "
                                  "is taken and the others are overridden.")
                            .arg(who, detail::fittedUtf8(override.condition, 64)));
    }

    Palette palette;
    // Where each declaration's colors begin among the palette's.
    QList<qsizetype> firstColor;
    for (const Declaration &declaration : std::as_const(declarations)) {
        firstColor.append(palette.colors.size());
        for (const color::Rgb &rgb : declaration.colors)
            palette.colors.append({declaration.name, rgb});
    }
    // Three properties of a scheme as writeCss writes one, under the scheme's title; the Tailwind
    // theme's have "color-" before the scheme. A custom property holds one color.
    for (qsizetype i = 0; i + 2 < declarations.size(); ++i) {
        const Declaration &top = declarations[i];
        if (!top.custom || !top.heading || declarations[i + 1].heading
            || declarations[i + 2].heading || !declarations[i + 1].custom
            || !declarations[i + 2].custom
            || !detail::namesOneScheme(
                top.name, declarations[i + 1].name, declarations[i + 2].name))
            continue;
        for (int p = 0; p < 3; ++p) {
            palette.colors[firstColor[i + p]].scheme = *top.heading;
            palette.colors[firstColor[i + p]].note = declarations[i + p].note;
        }
        i += 2;
    }
    palette.remarks = remarks.finished();
    return palette;
}

} // namespace tintara::formats
