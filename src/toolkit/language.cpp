// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/language.h"

namespace tintara {

// English is not in this list: uiLanguage() accepts "en" by itself, as the language the texts are
// written in.
QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QString uiLanguage(const QLocale &locale)
{
    const QStringList translated = translatedLanguages();
    // Tried in the locale's order, and the first match wins. For "es", "de_AT.UTF-8", the "es"
    // matches nothing, and the second is cut to "de_AT.UTF-8", then "de", then "de".
    for (const QString &wanted : locale.uiLanguages()) {
        // "de-AT", "de_AT.UTF-8" and "de" all ask for German.
        const QString language = wanted.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language == u"en" || translated.contains(language))
            return language;
    }
    // This is also the answer when uiLanguages() is empty.
    return QStringLiteral("en");
}

} // namespace tintara
