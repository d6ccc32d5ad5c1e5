// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The imaging module's entry points (see picture/imaging.h).

#include "picture/reading.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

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

extern "C" Q_DECL_EXPORT bool tintara_encodePng(
    const tintara::picture::Pixels &pixels, QByteArray &bytes, QString &error)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels.argb.data()), pixels.width,
        pixels.height, qsizetype(pixels.width) * 4, QImage::Format_ARGB32);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        error = writer.errorString();
        return false;
    }
    return true;
}
