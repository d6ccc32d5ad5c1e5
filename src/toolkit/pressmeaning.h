// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/platform.h"

#include <Qt>

namespace tintara {

/** What a mouse press on a color panel or swatch asks for. */
enum class PressMeaning {
    Ignored, // not a press the panel answers: a secondary click, a middle button
    Click, // the color chooser
    ColorDrag, // a Control-drag that carries the color to another panel or swatch
};

/**
 * Reads a press as the desktop delivers it. The physical Control key starts a color drag: Qt
 * reports it as Control on Linux and Windows but as Meta on macOS, where Control is the Command
 * key, and macOS turns a Control-click into a right-button press. controlKeyDown is the
 * platform's own answer (Platform::controlKeyDown()), which counts as well as the modifiers.
 */
PressMeaning pressMeaning(
    Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Desktop desktop, bool controlKeyDown);

} // namespace tintara
