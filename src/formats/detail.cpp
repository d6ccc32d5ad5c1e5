// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/detail.h"

#include <QHash>
#include <QSet>

namespace tintara::formats::detail {

ReadError tooLarge()
{
    return ReadError::wholeFile(Texts::tr("the file is larger than 16 MiB"));
}

QStringList uniqueNames(
    const QStringList &names, const QList<int> &numbers, const Decoration &decorate)
{
    QHash<QString, int> uses;
    for (const QString &name : names)
        ++uses[name];
    // The names only one scheme has are reserved first, so a decorated name never takes them.
    QSet<QString> taken;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (it.value() == 1)
            taken.insert(it.key());
    }
    QStringList unique;
    unique.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (uses.value(names[i]) == 1) {
            unique.append(names[i]);
            continue;
        }
        QString candidate;
        for (int attempt = 1;; ++attempt) {
            candidate = decorate(names[i], numbers.value(i), attempt);
            if (!taken.contains(candidate))
                break;
        }
        taken.insert(candidate);
        unique.append(candidate);
    }
    return unique;
}

} // namespace tintara::formats::detail
