// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/accessibility.h"

#include "toolkit/accessibility.h"
#include "update/selftest.h"
#include "update/updatewindow.h"

#include <QCoreApplication>

namespace tintara {

// Entries are keyed by the object names set in the window's constructor. QT_TRANSLATE_NOOP only
// marks the texts, so they are translated under the context given here when they are applied.
void nameForAccessibility(selfTest &window)
{
    // The version label's text is what a reader should read; showRunningVersion() describes it.
    setAccessibleTexts(&window, "tintara::selfTest",
        {
            {"PushButton1", nullptr,
                QT_TRANSLATE_NOOP("tintara::selfTest",
                    "Asks the maker's web site whether a newer version is out")},
        });
}

void nameForAccessibility(updateWindow &window)
{
    // The progress bar gets a name and no description, while the label and the button get a
    // description alone.
    setAccessibleTexts(&window, "tintara::updateWindow",
        {
            {"StaticText1", nullptr,
                QT_TRANSLATE_NOOP("tintara::updateWindow", "How the update check is going")},
            {"ProgressBar1", QT_TRANSLATE_NOOP("tintara::updateWindow", "Update check progress")},
            {"PushButton1", nullptr,
                QT_TRANSLATE_NOOP("tintara::updateWindow", "Stops the update check")},
        });
}

} // namespace tintara
