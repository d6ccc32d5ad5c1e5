// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"

#include "toolkit/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tintara {

Translations::Translations()
{
    const QString language = uiLanguage();
    if (language == u"en")
        return;
    // Built into the program, so a catalog that fails to load is a broken build, not a setup.
    if (!m_own.load(QStringLiteral(":/i18n/tintara_") + language)
        || !QCoreApplication::installTranslator(&m_own)) {
        qWarning("Tintara's %s translation cannot be loaded", qPrintable(language));
        return;
    }
    m_language = language;
    // Qt's come with Qt (Debian: qt6-translations-l10n); without them its dialogs stay English.
    m_qtInstalled = m_qt.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_qt);
}

} // namespace tintara
