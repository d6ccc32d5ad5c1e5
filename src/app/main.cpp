// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    // Decided before any application object exists: an export needs no display, and neither
    // does telling that an option is unknown.
    if (tintara::isCommandLineUse(argc, argv))
        return tintara::runCommandLine(argc, argv);
    if (!tintara::unknownArguments(argc, argv).isEmpty() && !tintara::displayInReach(argc, argv))
        return tintara::refuseUnknownArguments(argc, argv);
    return tintara::runTintara(argc, argv);
}
