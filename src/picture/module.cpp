// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The imaging module's entry points (see picture/imaging.h).

#include "picture/reading.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The decoders (libpng above all) write what they find wrong with a file to standard error
// themselves, before Tintara says it in its own words: a command reads a picture on its only
// thread, so standard error goes to nowhere meanwhile.
class QuietStandardError
{
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved = -1;
};

} // namespace

extern "C" Q_DECL_EXPORT bool tintara_readPicturePixels(
    const QString &path, qint64 maxPixels, tintara::picture::Pixels &pixels, QString &error)
{
    const tintara::picture::PictureRead read = [&] {
        const QuietStandardError quiet;
        return tintara::picture::readPicture(path, maxPixels);
    }();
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
