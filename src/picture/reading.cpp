// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/reading.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace tintara::picture {

namespace {

// Qt's own limit on one image's memory, set here rather than left to its default, so that a
// full-size read for a saved picture is bounded too: 100 megapixels of four bytes.
constexpr int AllocationLimitMiB = 400;

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::Picture)
};

// A JPEG ends with its end-of-image marker; one cut off in transfer does not, though Qt's decoder
// fills the missing part with gray and calls the read a success.
bool jpegIsComplete(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 4096);
    if (!file.seek(size - tail))
        return false;
    QByteArray end = file.read(tail);
    // Some writers pad after the marker.
    while (end.endsWith('\0'))
        end.chop(1);
    return end.endsWith("\xFF\xD9");
}

} // namespace

PictureRead readPicture(const QString &path, qint64 maxPixels)
{
    PictureRead result;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.isDir()) {
        result.error = Texts::tr("\"%1\" is a folder, not a picture.").arg(name);
        return result;
    }
    // A pipe or a device would keep the read waiting for a writer, or reading without end.
    if (info.exists() && !info.isFile()) {
        result.error = Texts::tr("\"%1\" is not a file, not a picture.").arg(name);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = Texts::tr("\"%1\" cannot be read: %2.").arg(name, file.errorString());
        return result;
    }
    if (file.size() == 0) {
        result.error = Texts::tr("\"%1\" is empty.").arg(name);
        return result;
    }
    // Before the reader takes the file, which it must find at its start.
    if (file.peek(2) == "\xFF\xD8" && !jpegIsComplete(file)) {
        result.error
            = Texts::tr("\"%1\" is damaged or cut off: the picture ends before its last part.")
                  .arg(name);
        return result;
    }
    if (!file.seek(0)) {
        result.error = Texts::tr("\"%1\" cannot be read: %2.").arg(name, file.errorString());
        return result;
    }
    QImageReader::setAllocationLimit(AllocationLimitMiB);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QSize stored = reader.size();
    if (format.isEmpty() || !stored.isValid()) {
        result.error
            = Texts::tr("\"%1\" is not a picture Tintara can read (JPEG, PNG, WebP, TIFF, BMP or "
                        "GIF).")
                  .arg(name);
        return result;
    }
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels > MaxPicturePixels) {
        result.error
            = Texts::tr("\"%1\" is too large: %2 x %3 pixels, more than the %4 megapixels Tintara "
                        "opens.")
                  .arg(name, QString::number(stored.width()), QString::number(stored.height()),
                      QString::number(MaxPicturePixels / 1'000'000));
        return result;
    }
    // Scaled while decoding where the format can (JPEG by its DCT); the orientation is applied
    // after, so the size asked is in the file's own orientation.
    if (maxPixels > 0 && pixels > maxPixels) {
        const double scale = std::sqrt(double(maxPixels) / double(pixels));
        reader.setScaledSize(QSize(
            std::max(1, int(stored.width() * scale)), std::max(1, int(stored.height() * scale))));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.error = Texts::tr("\"%1\" is damaged and cannot be shown: %2.")
                           .arg(name, reader.errorString());
        return result;
    }
    result.fullSize = reader.transformation() & QImageIOHandler::TransformationRotate90
        ? stored.transposed()
        : stored;
    // Every figure Tintara gives is of sRGB: a picture with another profile is converted. A PNG
    // of gamma 1/2.2 and sRGB's primaries without an sRGB chunk is how ImageMagick and others
    // write sRGB, and browsers show it as sRGB; so does Tintara, as the colors were stored.
    const QColorSpace space = image.colorSpace();
    const auto hasSrgbPrimaries = [&space] {
        // A PNG's chromaticities are rounded to 0.00001: Qt names no primaries for them. Colors
        // inside every gamut, as wider primaries would clip theirs.
        const QColorTransform primaries
            = space.withTransferFunction(QColorSpace::TransferFunction::SRgb)
                  .transformationToColorSpace(QColorSpace::SRgb);
        for (const QRgb c : {qRgb(200, 100, 50), qRgb(50, 200, 100), qRgb(100, 50, 200)}) {
            if (primaries.map(c) != c)
                return false;
        }
        return true;
    };
    const bool srgbByGamma = space.transferFunction() == QColorSpace::TransferFunction::Gamma
        && std::abs(space.gamma() - 2.2f) < 0.01f && hasSrgbPrimaries() && file.seek(0)
        && file.peek(8) == QByteArrayView("\x89PNG\r\n\x1A\n", 8);
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb) && !srgbByGamma) {
        if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    result.image = image;
    return result;
}

Pixels pixelsOf(const QImage &image)
{
    Pixels pixels;
    const QImage argb = image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32);
    pixels.width = argb.width();
    pixels.height = argb.height();
    pixels.argb.resize(size_t(pixels.width) * size_t(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const auto *line = reinterpret_cast<const std::uint32_t *>(argb.constScanLine(y));
        std::copy(line, line + pixels.width, pixels.argb.begin() + qsizetype(y) * pixels.width);
    }
    return pixels;
}

} // namespace tintara::picture
