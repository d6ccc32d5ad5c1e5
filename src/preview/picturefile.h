// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tintara::preview {

/**
 * Writes the picture as a PNG file at path, through the atomic write: a picture the encoder
 * refuses (an empty one, one too large for PNG) leaves the file as it was, as a failed write
 * does. Returns the reason of a failure, or an empty text.
 */
QString writePng(const QString &path, const QImage &picture);

} // namespace tintara::preview
