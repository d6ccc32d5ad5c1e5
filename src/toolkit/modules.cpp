// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/modules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size);
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    return QFileInfo(QString::fromUtf8(path.data())).canonicalPath();
#else
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
#endif
}

} // namespace

QString modulePath(const char *baseName)
{
    const QString fileName = QLatin1String(baseName) + QStringLiteral(TINTARA_MODULE_SUFFIX);
    const QString folder = programFolder();
    if (folder.startsWith(QStringLiteral(TINTARA_BUILD_DIR) + QLatin1Char('/')))
        return QStringLiteral(TINTARA_MODULES_BUILD_DIR) + QLatin1Char('/') + fileName;
    return QDir::cleanPath(QDir(folder).filePath(
        QStringLiteral(TINTARA_MODULES_FROM_PROGRAM) + QLatin1Char('/') + fileName));
}

} // namespace tintara
