// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/platform.h"

#include "toolkit/qtplatform.h"

namespace tintara {

namespace {
// Set only by install(); current() reads it with no locking.
Platform *installed = nullptr;
}

Platform &Platform::current()
{
    if (installed)
        return *installed;
    // Made at the first call that finds nothing installed, and kept to the end of the program.
    static QtPlatform qt;
    return qt;
}

void Platform::install(Platform *platform)
{
    installed = platform;
}

} // namespace tintara
