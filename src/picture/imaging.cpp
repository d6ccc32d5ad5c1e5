// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/imaging.h"

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tintara::picture {

namespace {

// Loaded once and kept, as the program's other modules are.
QLibrary &imagingModule()
{
    static QLibrary *module = [] {
        auto *library = new QLibrary(modulePath("tintara_imaging"));
        library->load();
        return library;
    }();
    return *module;
}

} // namespace

std::optional<QString> readPicturePixels(const QString &path, qint64 maxPixels, Pixels &pixels)
{
    using Read = bool (*)(const QString &, qint64, Pixels &, QString &);
    const auto read = reinterpret_cast<Read>(imagingModule().resolve("tintara_readPicturePixels"));
    if (!read)
        return QCoreApplication::translate("tintara::Picture", "Tintara cannot read pictures: %1.")
            .arg(imagingModule().errorString());
    QString error;
    if (!read(path, maxPixels, pixels, error))
        return error;
    return std::nullopt;
}

std::optional<QString> encodePng(const Pixels &pixels, QByteArray &bytes)
{
    using Encode = bool (*)(const Pixels &, QByteArray &, QString &);
    const auto encode = reinterpret_cast<Encode>(imagingModule().resolve("tintara_encodePng"));
    if (!encode)
        return QCoreApplication::translate("tintara::Picture", "Tintara cannot read pictures: %1.")
            .arg(imagingModule().errorString());
    QString error;
    if (!encode(pixels, bytes, error))
        return error;
    return std::nullopt;
}

} // namespace tintara::picture
