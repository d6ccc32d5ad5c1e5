// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/accessibility.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>

namespace tintara {

void nameForAccessibility(AboutBox &window)
{
    // The version label's text is what a reader should read; showRunningVersion() describes it.
    setAccessibleTexts(&window, "tintara::AboutBox",
        {
            {"PushButton1", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::AboutBox", "Writes to the author with your mail program")},
            {"PushButton2", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::AboutBox", "Opens the maker's web site in the web browser")},
            {"StaticText2", QT_TRANSLATE_NOOP("tintara::AboutBox", "Credits")},
            {"Kagi", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::AboutBox", "Opens the store's order page in the web browser")},
        });
}

void nameForAccessibility(Reference &window)
{
    setAccessibleTexts(&window, "tintara::Reference",
        {
            {"PushButton1", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::Reference", "Opens a page about the color wheel in the web browser")},
            {"PushButton3", nullptr,
                QT_TRANSLATE_NOOP("tintara::Reference",
                    "Opens a university's color research page in the web browser")},
            {"PushButton4", nullptr,
                QT_TRANSLATE_NOOP("tintara::Reference",
                    "Opens an online color scheme generator in the web browser")},
        });
}

} // namespace tintara
