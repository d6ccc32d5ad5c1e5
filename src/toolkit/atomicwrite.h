// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace tintara {

/**
 * Replaces the file at path with bytes, atomically and durably, as every file Tintara writes is
 * replaced: the old file stays whole until the new one is complete. The folder must exist.
 * Returns the system's reason of a failure, or an empty text.
 */
QString writeWhole(const QString &path, const QByteArray &bytes);

} // namespace tintara
