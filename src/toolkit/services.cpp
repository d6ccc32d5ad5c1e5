// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include "toolkit/modules.h"

#include <QLibrary>

namespace tintara {

QFunctionPointer serviceFunction(const char *symbol, QString *error)
{
    // Loaded once and kept: what it hands out (a printer, a transfer) lives on in the program.
    static QLibrary *module = [] {
        auto *library = new QLibrary(modulePath("tintara_services"));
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
