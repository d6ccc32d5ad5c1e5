// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tintara {

namespace {

// Only these two places, both fixed when building: never a search path, never the current
// folder, never anything the environment names.
QString modulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // A program of the build tree (the application, a test) loads the module built beside it.
    const QString buildFolder = QStringLiteral(TINTARA_BUILD_DIR);
    if (programFolder.startsWith(buildFolder + QLatin1Char('/')))
        return QStringLiteral(TINTARA_SERVICES_BUILD_PATH);
    return QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(TINTARA_SERVICES_FROM_PROGRAM)));
}

} // namespace

QFunctionPointer serviceFunction(const char *symbol, QString *error)
{
    // Loaded once and kept: what it hands out (a printer, a transfer) lives on in the program.
    static QLibrary *module = [] {
        auto *library = new QLibrary(modulePath());
        library->load();
        return library;
    }();
    if (!module->isLoaded()) {
        if (error)
            *error = module->errorString();
        return nullptr;
    }
    const QFunctionPointer function = module->resolve(symbol);
    if (!function && error)
        *error = module->errorString();
    return function;
}

} // namespace tintara
