// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

namespace tintara {
class Window1;
}

/** Something done to the main window, as a person does it. */
using Step = std::function<void(tintara::Window1 *)>;
Q_DECLARE_METATYPE(Step)

/** Clicks the demo scheme's button: the scheme every action below starts from or goes to. */
void chooseDemoScheme(tintara::Window1 *w);

/**
 * One kind of user action in the main window: the steps that bring the window where the action
 * changes the scheme (not part of it), and the action itself.
 */
struct MainWindowAction
{
    QString name;
    Step setUp;
    Step act;
    /** False where the panels show a color their value fields do not hold (a drop on a panel). */
    bool fillsFollowFields = true;
};

/**
 * Every kind of action that changes the scheme: slider steps, keystrokes in the value, Hex In
 * and text fields, choosing a scheme, Blend, swap, rotate, the modes, the tabs, a drop and the
 * color chooser. What listens to the window must see each as one change.
 */
QList<MainWindowAction> mainWindowActions();
