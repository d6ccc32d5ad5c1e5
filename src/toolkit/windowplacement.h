// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace tintara {

/**
 * Where a tool window's frame goes so that the main window stays in sight: beside the main
 * window's frame (right, then left, then below, then above; the side with room for the whole
 * window first, else the one with the most room down to `minimumSize`), level with it where the
 * screen lets; where no side has room, cascaded from the main window's corner, a step further
 * for each cascaded window already there (`taken`). Always wholly inside `available`: a window
 * larger than it is made smaller. `minimumSize` defaults to `windowSize`.
 */
QRect placeBeside(const QRect &mainFrame, const QSize &windowSize, const QRect &available,
    QSize minimumSize = {}, const QList<QRect> &taken = {});

/** The frame moved and shrunk as little as possible to lie wholly inside `available`. */
QRect keptInside(const QRect &frame, const QRect &available);

/**
 * Places a window about to be shown for the first time: a place it was given already (the
 * remembered one) is only moved to lie on its screen, its size kept; otherwise it goes beside
 * `main` with placeBeside, on main's screen. Nothing for the main window itself or without one.
 */
void placeToolWindow(QWidget *window, const QWidget *main);

/**
 * Makes the window one of the tool windows: placed beside the main window when first shown (by
 * the placement the application sets), closed by Escape and the desktop's Close keys (Ctrl+W,
 * Cmd+W). Tool windows keep their work as it is done, so closing loses nothing.
 */
void makeToolWindow(QWidget *window);

/**
 * What SingleInstance does with a new tool window before showing it; the application sets it to
 * place them beside its main window. Empty by default.
 */
void setNewWindowPlacement(std::function<void(QWidget *)> placement);
/** Runs the placement set, if any, on a tool window about to be shown for the first time. */
void placeNewWindow(QWidget *window);

} // namespace tintara
