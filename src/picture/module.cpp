// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The imaging module's entry points (see picture/imaging.h).

#include "picture/reading.h"

extern "C" Q_DECL_EXPORT bool tintara_readPicturePixels(
    const QString &path, qint64 maxPixels, tintara::picture::Pixels &pixels, QString &error)
{
    const tintara::picture::PictureRead read = tintara::picture::readPicture(path, maxPixels);
    if (read.image.isNull()) {
        error = read.error;
        return false;
    }
    pixels = tintara::picture::pixelsOf(read.image);
    return true;
}
