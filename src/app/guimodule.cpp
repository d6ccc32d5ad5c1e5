// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of the windows' module, the one symbol it offers (see windows.h).

#include "app/startup.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int tintara_runWindows(int argc, char **argv)
{
    return tintara::runTintara(argc, argv);
}
