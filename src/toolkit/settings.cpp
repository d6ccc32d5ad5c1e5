// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/settings.h"

#include "toolkit/platform.h"

#include <QDir>

namespace tintara {

std::unique_ptr<QSettings> openSettings()
{
    // Through Platform, so that a test's preferences folder holds it and the user's stays
    // untouched.
    const QString folder = Platform::current().preferencesFolder();
    return std::make_unique<QSettings>(
        QDir(folder).filePath(QStringLiteral("tintara.conf")), QSettings::IniFormat);
}

} // namespace tintara
