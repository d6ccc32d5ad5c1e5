// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "app/translations.h"
#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

namespace tintara {

int runWindows(int argc, char **argv)
{
    using Run = int (*)(int, char **);
    QString reason;
    if (QLibrary *module = loadedModule("tintara_gui", &reason)) {
        if (const auto run = reinterpret_cast<Run>(module->resolve("tintara_runWindows")))
            return run(argc, argv);
        reason = module->errorString();
    }
    // No window can open, so no application object exists yet: one without a display says why.
    QCoreApplication app(argc, argv);
    const Translations translations;
    const QString message
        = QCoreApplication::translate("tintara::CommandLine", "Tintara cannot open its windows: %1")
              .arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace tintara
