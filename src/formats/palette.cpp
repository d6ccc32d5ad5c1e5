// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/palette.h"

#include <QCoreApplication>

#include <algorithm>

namespace tintara::formats {

// Puts the position first for lines and bytes. Unit::File, and any other value, gets the message
// without a position.
QString ReadError::message() const
{
    switch (unit) {
    case Unit::Line:
        return QCoreApplication::translate("tintara::formats", "Line %1: %2.")
            .arg(position)
            .arg(reason);
    case Unit::Byte:
        return QCoreApplication::translate("tintara::formats", "At byte %1: %2.")
            .arg(position)
            .arg(reason);
    case Unit::File:
        break;
    }
    return QCoreApplication::translate("tintara::formats", "The file cannot be read: %1.")
        .arg(reason);
}

// A whitespace-only name counts as blank. A color counts as used when it differs from a
// default-constructed Rgb.
bool isUsed(const Scheme &scheme)
{
    if (!scheme.name.trimmed().isEmpty())
        return true;
    return std::any_of(scheme.colors.cbegin(), scheme.colors.cend(),
        [](const color::Rgb &c) { return c != color::Rgb {}; });
}

// Unused schemes are skipped but the others keep their library numbers. For example, a library of
// three whose second scheme is unused gives schemes numbered 1 and 3.
Document libraryDocument(const QList<Scheme> &library)
{
    Document document {QStringLiteral("Tintara library"), {}};
    for (qsizetype i = 0; i < library.size(); ++i) {
        if (isUsed(library[i]))
            document.schemes.append({int(i) + 1, library[i]});
    }
    return document;
}

Document schemeDocument(const Scheme &scheme, int number)
{
    const NumberedScheme alone {number, scheme};
    return {schemeTitle(alone), {alone}};
}

QString panelName(Role role)
{
    switch (role) {
    case Role::Top:
        return QStringLiteral("Top");
    case Role::Left:
        return QStringLiteral("Left");
    case Role::Right:
        return QStringLiteral("Right");
    }
    return {};
}

QString schemeTitle(const NumberedScheme &scheme)
{
    const QString name = singleLine(scheme.scheme.name).trimmed();
    if (!name.isEmpty())
        return name;
    if (scheme.number > 0)
        return QStringLiteral("Scheme %1").arg(scheme.number);
    return QStringLiteral("Untitled");
}

QString noteText(const Scheme &scheme, Role role)
{
    return singleLine(scheme.note(role)).trimmed();
}

QString colorLabel(const NumberedScheme &scheme, Role role)
{
    QString label = schemeTitle(scheme) + QString::fromUtf16(u" \u2013 ") + panelName(role);
    const QString note = noteText(scheme.scheme, role);
    if (!note.isEmpty())
        label += QStringLiteral(": ") + note;
    return label;
}

namespace {

// The note of a label that colorLabel made of that title and role; nothing for another label.
std::optional<QString> noteOf(QStringView label, QStringView title, Role role)
{
    // Undoes colorLabel. With title "Demo" and Top, "Demo – Top" gives an empty note and "Demo –
    // Top: Main" gives "Main". "Demo – Topper" gives nothing.
    const QString head = title.toString() + QString::fromUtf16(u" \u2013 ") + panelName(role);
    if (!label.startsWith(head))
        return std::nullopt;
    const QStringView rest = label.sliced(head.size());
    if (rest.isEmpty())
        return QString();
    if (rest.startsWith(u": "))
        return rest.sliced(2).toString();
    return std::nullopt;
}

// Labels longer than a title and a note can make are someone else's; the bound keeps the search
// for the title linear in the file.
constexpr qsizetype LongestLabel = 4 * TextLimit;
// How many " – Top" in a label are tried as the end of its title.
constexpr int TitleEndsTried = 8;

// Checks all three labels before assigning any, so a partial match leaves the colors untouched.
// Each color's offset from i is its role's integer value.
bool takeTriple(QList<NamedColor> &colors, qsizetype i, QStringView title)
{
    std::array<std::optional<QString>, 3> notes;
    for (Role role : Roles) {
        notes[size_t(role)] = noteOf(colors[i + qsizetype(role)].name, title, role);
        if (!notes[size_t(role)])
            return false;
    }
    for (Role role : Roles) {
        NamedColor &color = colors[i + qsizetype(role)];
        color.scheme = title.toString();
        color.note = *notes[size_t(role)];
    }
    return true;
}

} // namespace

// Walks the colors, jumping three past a recognised scheme and one otherwise. If the three colors
// share a group name, that name is tried as the title first. After that, each occurrence of " –
// Top" in the first label, up to eight of them, is tried as the end of the title. For title "A –
// Top B", the label "A – Top B – Top" first fails with "A" and then succeeds with the second
// occurrence. Requiring the mark past position 0 means an empty title is never tried.
void recogniseSchemes(QList<NamedColor> &colors, const QStringList &groups)
{
    const QString topMark = QString::fromUtf16(u" \u2013 ") + panelName(Role::Top);
    for (qsizetype i = 0; i + 2 < colors.size();) {
        const QString &top = colors[i].name;
        bool found = false;
        if (!colors[i].scheme && !colors[i + 1].scheme && !colors[i + 2].scheme
            && top.size() <= LongestLabel) {
            // QStringList::value gives an empty string past the end, so a short or empty `groups`
            // list means no group.
            const QString group = groups.value(i);
            if (!group.isEmpty() && groups.value(i + 1) == group && groups.value(i + 2) == group)
                found = takeTriple(colors, i, group);
            qsizetype at = top.indexOf(topMark);
            for (int tried = 0; !found && at > 0 && tried < TitleEndsTried; ++tried) {
                found = takeTriple(colors, i, QStringView(top).first(at));
                at = top.indexOf(topMark, at + 1);
            }
        }
        i += found ? 3 : 1;
    }
}

} // namespace tintara::formats
