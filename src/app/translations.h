// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

namespace tintara {

/**
 * Tintara's own translation and Qt's (the color chooser, the message boxes' buttons, the print
 * and file dialogs, the command line's --help) for the language uiLanguage() picks, installed
 * for as long as the object lives. Create it right after the application object, before any
 * window or menu takes its texts; a QTranslator removes itself when destroyed. English, the
 * texts' own language, installs nothing.
 */
class Translations
{
public:
    Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    /** The language the program's texts are in: "de", "fr", or "en" when none was installed. */
    QString language() const { return m_language; }
    /** Whether Qt's own translation for the language was found and installed. */
    bool hasQtTranslation() const { return m_qtInstalled; }

private:
    QString m_language = QStringLiteral("en");
    QTranslator m_own;
    QTranslator m_qt;
    bool m_qtInstalled = false;
};

} // namespace tintara
