// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/palette.h"

#include <QCoreApplication>

#include <algorithm>

namespace tintara::formats {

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

bool isUsed(const Scheme &scheme)
{
    if (!scheme.name.trimmed().isEmpty())
        return true;
    return std::any_of(scheme.colors.cbegin(), scheme.colors.cend(),
        [](const color::Rgb &c) { return c != color::Rgb {}; });
}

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

} // namespace tintara::formats
