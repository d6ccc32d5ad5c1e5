// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/reading.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdio>
#include <mutex>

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
// fills the missing part with gray and calls the read a success. The marker is looked for where
// the main image ends, found by walking its segments and scans, not at the end of the file:
// phones and cameras append motion photos and makers' data after it, and an EXIF thumbnail has an
// end marker of its own inside its segment.
bool jpegIsComplete(QFile &file)
{
    // Read in pieces, so that a photo of many megabytes is walked without holding it twice.
    constexpr qint64 Piece = 1 << 16;
    QByteArray buffer;
    qint64 bufferStart = 0;
    const auto byteAt = [&](qint64 at) -> int {
        if (at < bufferStart || at >= bufferStart + buffer.size()) {
            if (!file.seek(at))
                return -1;
            buffer = file.read(Piece);
            bufferStart = at;
            if (buffer.isEmpty())
                return -1;
        }
        return static_cast<unsigned char>(buffer[qsizetype(at - bufferStart)]);
    };
    qint64 at = 2; // after the start-of-image marker
    bool inScan = false;
    while (true) {
        int byte = byteAt(at);
        if (byte < 0)
            return false;
        if (inScan) {
            // Entropy-coded data: a 0xFF is followed by 0x00 (a stuffed byte) or a restart
            // marker within the scan; any other marker ends the scan.
            if (byte != 0xFF) {
                ++at;
                continue;
            }
            const int next = byteAt(at + 1);
            if (next < 0)
                return false;
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            inScan = false;
        }
        if (byte != 0xFF)
            return false;
        // Fill bytes may stand before a marker.
        int marker = 0xFF;
        while (marker == 0xFF) {
            marker = byteAt(++at);
            if (marker < 0)
                return false;
        }
        ++at;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        const int high = byteAt(at);
        const int low = byteAt(at + 1);
        if (high < 0 || low < 0)
            return false;
        const int length = high << 8 | low;
        if (length < 2)
            return false;
        at += length;
        // A start of scan is followed by its entropy-coded data.
        inScan = marker == 0xDA;
    }
}

// The decoders say what they find wrong on standard error themselves (libpng's "libpng error:",
// libjpeg's "Corrupt JPEG data"); Tintara says it once, in its own words. While a thread reads a
// picture, its messages go nowhere; every other thread's pass on to the handler that was there
// before, which is installed in front of once, at the first read.
thread_local bool t_reading = false;
QtMessageHandler g_previousHandler = nullptr;

void quietWhileReading(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_reading && type != QtFatalMsg)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class QuietDecoders
{
public:
    QuietDecoders()
    {
        static std::once_flag installed;
        std::call_once(
            installed, [] { g_previousHandler = qInstallMessageHandler(quietWhileReading); });
        t_reading = true;
    }
    ~QuietDecoders() { t_reading = false; }
    QuietDecoders(const QuietDecoders &) = delete;
    QuietDecoders &operator=(const QuietDecoders &) = delete;
};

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
    const QuietDecoders quiet;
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
