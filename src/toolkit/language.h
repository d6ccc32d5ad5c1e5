// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

namespace tintara {

/** The languages Tintara's texts are translated into, as ISO 639 codes. */
QStringList translatedLanguages();

/**
 * The language Tintara speaks to someone whose languages, most wanted first, are the locale's
 * uiLanguages(): the first of them that Tintara has, whatever its country ("de" for "de-AT"),
 * else English, "en", the language the program is written in. English counts as one Tintara
 * has, so "en_GB:de" gets English and "es:de" German.
 */
QString uiLanguage(const QLocale &locale = QLocale());

} // namespace tintara
