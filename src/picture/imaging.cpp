// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/imaging.h"

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tintara::picture {

std::optional<QString> readPicturePixels(const QString &path, qint64 maxPixels, Pixels &pixels)
{
    // Loaded once and kept, as the program's other modules are.
    static QLibrary *module = [] {
        auto *library = new QLibrary(modulePath("tintara_imaging"));
        library->load();
        return library;
    }();
    using Read = bool (*)(const QString &, qint64, Pixels &, QString &);
    const auto read = reinterpret_cast<Read>(module->resolve("tintara_readPicturePixels"));
    if (!read)
        return QCoreApplication::translate("tintara::Picture", "Tintara cannot read pictures: %1.")
            .arg(module->errorString());
    QString error;
    if (!read(path, maxPixels, pixels, error))
        return error;
    return std::nullopt;
}

} // namespace tintara::picture
