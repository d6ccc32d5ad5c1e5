// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/zipping.h"

#include "toolkit/modules.h"

#include <QLibrary>

namespace tintara::formats::zip {

namespace {

// Resolves a symbol in the zip module got through loadedModule. It returns null when either the
// module or the symbol is missing, and only then fills *error, if given: with the loader's reason
// when there is no module, else with the library's error string.
QFunctionPointer zipFunction(const char *symbol, QString *error)
{
    QString reason;
    QLibrary *module = loadedModule("tintara_zip", &reason);
    const QFunctionPointer function = module ? module->resolve(symbol) : nullptr;
    if (!function && error)
        *error = module ? module->errorString() : reason;
    return function;
}

} // namespace

// An empty result comes both from a missing module and from a failed zip; *error is set only in
// the first case.
QByteArray zipped(const QList<Entry> &entries, QString *error)
{
    const auto zip = reinterpret_cast<ZipFunction>(zipFunction("tintara_zip", error));
    QByteArray bytes;
    if (!zip || !zip(entries, bytes))
        return {};
    return bytes;
}

// NoModule is returned only when the entry point cannot be resolved; every other result comes from
// the module.
Unzipped unzipped(
    QByteArrayView zip, const char *name, const Limits &limits, QByteArray &bytes, QString *error)
{
    const auto unzip = reinterpret_cast<UnzipFunction>(zipFunction("tintara_unzip", error));
    if (!unzip)
        return Unzipped::NoModule;
    return unzip(zip, name, limits, bytes);
}

} // namespace tintara::formats::zip
