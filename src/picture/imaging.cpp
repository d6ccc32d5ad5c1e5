// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/imaging.h"

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tintara::picture {

namespace {

// A function of the imaging module, or null with the reason in error.
QFunctionPointer imagingFunction(const char *symbol, QString &error)
{
    // Loading stops here when the module cannot be loaded; error then holds whatever reason
    // loadedModule wrote into it, and no symbol is looked up.
    QLibrary *module = loadedModule("tintara_imaging", &error);
    if (!module)
        return nullptr;
    // A module that loads but lacks the symbol yields null too, and the reason comes from
    // QLibrary's errorString.
    const QFunctionPointer function = module->resolve(symbol);
    if (!function)
        error = module->errorString();
    return function;
}

QString cannotRead(const QString &reason)
{
    // Used only when the module or its function is missing, not when a picture fails to read.
    return QCoreApplication::translate("tintara::Picture", "Tintara cannot read pictures: %1.")
        .arg(reason);
}

} // namespace

std::optional<QString> readPicturePixels(const QString &path, qint64 maxPixels, Pixels &pixels)
{
    using Read = bool (*)(const QString &, qint64, Pixels &, QString &);
    QString error;
    // The cast type has to match the exported tintara_readPicturePixels exactly, argument for
    // argument.
    const auto read = reinterpret_cast<Read>(imagingFunction("tintara_readPicturePixels", error));
    if (!read)
        return cannotRead(error);
    // Here error holds the module's own sentence about the file, which is returned unwrapped.
    if (!read(path, maxPixels, pixels, error))
        return error;
    return std::nullopt;
}

std::optional<QString> encodePng(const Pixels &pixels, QByteArray &bytes)
{
    using Encode = bool (*)(const Pixels &, QByteArray &, QString &);
    QString error;
    // A missing module is reported with the same "cannot read pictures" sentence even though this
    // call encodes.
    const auto encode = reinterpret_cast<Encode>(imagingFunction("tintara_encodePng", error));
    if (!encode)
        return cannotRead(error);
    if (!encode(pixels, bytes, error))
        return error;
    return std::nullopt;
}

} // namespace tintara::picture
