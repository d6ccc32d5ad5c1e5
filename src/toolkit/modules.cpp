// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#ifdef Q_OS_MACOS
#include <mach-o/dyld.h>

#include <vector>
#endif

namespace tintara {

namespace {

// The folder of the running program, read from the system rather than from argv[0], which the
// caller chooses.
QString programFolder()
{
#ifdef Q_OS_MACOS
    // Called with no buffer, _NSGetExecutablePath puts the size it needs into size. The second
    // call fills a buffer of exactly that size.
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size);
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    // canonicalPath() resolves links, so this is the folder the executable really lies in.
    return QFileInfo(QString::fromUtf8(path.data())).canonicalPath();
#else
    // /proc/self/exe links to the running executable, so its target's folder is the program
    // folder.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
#endif
}

} // namespace

QString modulePath(const char *baseName)
{
    const QString fileName = QLatin1String(baseName) + QStringLiteral(TINTARA_MODULE_SUFFIX);
    const QString folder = programFolder();
    // The trailing slash keeps a folder that only starts with the build folder's name from
    // counting: "/x/build-old" does not match "/x/build/".
    if (folder.startsWith(QStringLiteral(TINTARA_BUILD_DIR) + QLatin1Char('/')))
        return QStringLiteral(TINTARA_MODULES_BUILD_DIR) + QLatin1Char('/') + fileName;
    // cleanPath folds away any ".." segments that the relative part adds to the program folder.
    return QDir::cleanPath(QDir(folder).filePath(
        QStringLiteral(TINTARA_MODULES_FROM_PROGRAM) + QLatin1Char('/') + fileName));
}

const char *buildId()
{
    return TINTARA_BUILD_ID;
}

QLibrary *loadedModule(const char *baseName, QString *error)
{
    struct Module
    {
        std::unique_ptr<QLibrary> library;
        QString error;
    };
    // Never destroyed: a module stays loaded while anything of it may still run, to the end.
    static QMutex mutex;
    // Failures are stored too, so every later call for that name returns the same null and reason
    // without trying to load again.
    static auto *modules = new std::map<std::string, Module>;
    const QMutexLocker locked(&mutex);
    // try_emplace adds an empty Module only for a new name, and first says this call must load it.
    // The mutex makes sure two threads never load one module twice.
    auto [at, first] = modules->try_emplace(baseName);
    Module &module = at->second;
    if (first) {
        auto library = std::make_unique<QLibrary>(modulePath(baseName));
        if (!library->load()) {
            module.error = library->errorString();
        } else {
            // A data symbol: resolve() hands every symbol out as a function's address.
            const auto *id = reinterpret_cast<const char *>(library->resolve("tintara_buildId"));
            // A module lacking the symbol (id null) is refused, just like one carrying another
            // build's id.
            if (id && std::strcmp(id, TINTARA_BUILD_ID) == 0) {
                module.library = std::move(library);
            } else {
                module.error = QCoreApplication::translate("tintara::Modules",
                    "%1 belongs to another build of Tintara (%2, this one is %3); install "
                    "Tintara again")
                                   .arg(QDir::toNativeSeparators(library->fileName()),
                                       id ? QString::fromUtf8(id)
                                          : QCoreApplication::translate(
                                              "tintara::Modules", "an unknown one"),
                                       QString::fromLatin1(TINTARA_BUILD_ID));
                // The QLibrary is then freed at the end of this block, leaving module.library
                // null.
                library->unload();
            }
        }
    }
    if (!module.library && error)
        *error = module.error;
    return module.library.get();
}

} // namespace tintara
