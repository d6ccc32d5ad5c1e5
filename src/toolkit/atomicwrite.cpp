// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/atomicwrite.h"

#include <QSaveFile>

namespace tintara {

QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Unbuffered, a full disk shows as a short write; writing the rest then fails with the
    // system's own reason, and commit() never renames a cut-off file over the old one.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += chunk;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tintara
