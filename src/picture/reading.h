// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/pixels.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace tintara::picture {

/** The largest picture Tintara opens, in pixels of its file (100 megapixels). */
inline constexpr qint64 MaxPicturePixels = 100'000'000;

/** What reading a picture file gives. */
struct PictureRead
{
    /** In sRGB, turned as its EXIF orientation says, at most the pixels asked for; null on failure.
     */
    QImage image;
    /** The picture's own size, turned as shown. */
    QSize fullSize;
    /** Why nothing was read: a sentence naming the file. */
    QString error;
};

/**
 * Reads a picture (JPEG, PNG, BMP, GIF, and WebP and TIFF with Qt's image plug-ins) as Tintara
 * shows it: decoded at the smallest size that holds at most maxPixels pixels (a JPEG is scaled
 * while it is decoded, so a large photo costs a fraction of its full decode), turned as its EXIF
 * orientation says and converted from its embedded color profile to sRGB. The file is outside
 * input: a folder, an empty or unreadable file, a file that is no picture, a header that claims
 * more than MaxPicturePixels, and a damaged or cut-off picture each give an error naming the
 * file, and no allocation beyond Qt's limit is ever made. maxPixels 0 reads the full size.
 */
PictureRead readPicture(const QString &path, qint64 maxPixels);

/** The image's pixels as 0xAARRGGBB words. */
Pixels pixelsOf(const QImage &image);

} // namespace tintara::picture
