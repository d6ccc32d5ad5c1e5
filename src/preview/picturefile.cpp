// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/picturefile.h"

#include "toolkit/atomicwrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

namespace tintara::preview {

QString writePng(const QString &path, const QImage &picture)
{
    // The PNG is built whole in memory before the file is touched, so an encoder failure returns
    // early and nothing is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        return QCoreApplication::translate(
            "tintara::preview", "the picture could not be encoded (%1)")
            .arg(writer.errorString());
    }
    // The reason writeWhole gives, or its empty text, becomes this function's result.
    return writeWhole(path, bytes);
}

} // namespace tintara::preview
