// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

#include <memory>

namespace tintara {

/**
 * Tintara's own settings: the windows' sizes, places and choices, kept as an INI file
 * ("tintara.conf") in the preferences folder beside the data file. The data file keeps the
 * schemes alone and its layout stays as it is; whatever else the program remembers lives here.
 */
std::unique_ptr<QSettings> openSettings();

} // namespace tintara
