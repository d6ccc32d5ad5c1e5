// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include "toolkit/modules.h"

#include <QLibrary>

namespace tintara {

QFunctionPointer serviceFunction(const char *symbol, QString *error)
{
    QLibrary *module = loadedModule("tintara_services", error);
    if (!module)
        return nullptr;
    const QFunctionPointer function = module->resolve(symbol);
    // A symbol the module lacks takes QLibrary's own message, and error may be null, so it is
    // written only when one is given.
    if (!function && error)
        *error = module->errorString();
    return function;
}

} // namespace tintara
