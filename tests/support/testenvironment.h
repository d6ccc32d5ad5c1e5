// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app.h"
#include "support/fakeplatform.h"

#include <QTemporaryDir>

namespace tintara {
class SchemePreview;
}

#include <memory>

namespace tintara {
class Window1;
}

/**
 * What a test of the running program needs: the recording fake in place of the platform's
 * services, an empty preferences folder of its own, and the application object with its menus
 * and handlers. Create one in init() and destroy it in cleanup().
 */
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString preferencesFile(const QString &name) const;
    /** Writes lines (each followed by LF) into a file of the preferences folder. */
    void writePreferencesFile(const QString &name, const QStringList &lines) const;

    /** Opens the main window, shows it and waits until it is the active window. */
    tintara::Window1 *openMainWindow();
    /**
     * Chooses Show Preview in the main window's menu and returns the preview once it is on
     * screen and has done what that posted (null when it did not open).
     */
    tintara::SchemePreview *openPreview();
    /** Delivers what the event loop has posted, a few rounds deep: layouts, updates, paints. */
    static void settle();
    /**
     * The open window of the class with that name (Window1, Help, AboutBox, Reference, selfTest,
     * updateWindow, SchemePreview, SchemePreviewPhoto, SuggestWindow, ColorsFromPicture), created
     * through its accessor when none is open; the preview is opened as Show Preview opens it, on
     * its Photo view for SchemePreviewPhoto. The update window is not shown: showing it
     * starts an update check.
     */
    static QWidget *windowNamed(const QString &name);
    /** The class names windowNamed() knows, main window first. */
    static QStringList windowClassNames();
    /** Closes every window of the application and lets their deletions run. */
    static void closeAllWindows();

    FakePlatform platform;
    QTemporaryDir preferences;
    std::unique_ptr<tintara::App> app;
};
