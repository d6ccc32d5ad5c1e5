// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/windows.h"

int main(int argc, char **argv)
{
    // Decided before any application object exists: an export needs no display, and neither
    // does telling that an option is unknown.
    if (tintara::isCommandLineUse(argc, argv))
        return tintara::runCommandLine(argc, argv);
    if (!tintara::unknownArguments(argc, argv).isEmpty() && !tintara::displayInReach(argc, argv))
        return tintara::refuseUnknownArguments(argc, argv);
    // The windows live in a module of their own, loaded only here, so that the uses above never
    // load the widget libraries.
    return tintara::runWindows(argc, argv);
}
