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
    QString safe = singleLine(text);
    safe.replace(QStringLiteral("*/"), QStringLiteral("* /"));
    return safe;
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
    return detail::uniqueNames(names, numbers, [](const QString &name, int number, int attempt) {
        QString decorated = name + u'-' + QString::number(number);
        if (attempt > 1)
            decorated += u'-' + QString::number(attempt);
        return decorated;
    });
}

namespace {

// The custom properties of every scheme inside `block` ("`:root`", "`@theme`"), each named
// `--<prefix><scheme>-<panel>`.
QByteArray writeProperties(const Document &document, const QString &block, const QString &prefix)
{
    const QStringList names = cssNames(document);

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
    return writeProperties(document, QStringLiteral(":root"), QString());
}

QByteArray writeTailwindTheme(const Document &document)
{
    return writeProperties(document, QStringLiteral("@theme"), QStringLiteral("color-"));
}

} // namespace tintara::formats
