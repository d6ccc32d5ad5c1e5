// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/pixels.h"

#include <QString>

#include <optional>

namespace tintara::picture {

/**
 * readPicture() (picture/reading.h) for a program without Qt's GUI library: the picture is
 * decoded in the imaging module, tintara_imaging, loaded at the first call, so that what runs
 * without a window loads QtGui only when it reads a picture. The reason nothing was read (a
 * sentence naming the file, or that the module is missing), or nothing.
 */
std::optional<QString> readPicturePixels(const QString &path, qint64 maxPixels, Pixels &pixels);

/** The pixels as a PNG file's bytes, encoded in the imaging module; the reason it failed, or
 * nothing. */
std::optional<QString> encodePng(const Pixels &pixels, QByteArray &bytes);

} // namespace tintara::picture
