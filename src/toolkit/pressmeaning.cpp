// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pressmeaning.h"

namespace tintara {

PressMeaning pressMeaning(
    Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Desktop desktop, bool controlKeyDown)
{
    // On macOS Qt reports the physical Control key as Meta, so that flag is the one tested there;
    // elsewhere it is Control.
    const Qt::KeyboardModifier control
        = desktop == Desktop::MacOS ? Qt::MetaModifier : Qt::ControlModifier;
    const bool controlHeld = controlKeyDown || modifiers.testFlag(control);
    if (button == Qt::LeftButton)
        return controlHeld ? PressMeaning::ColorDrag : PressMeaning::Click;
    // A macOS Control-click arrives as a right-button press. With Control still in the modifiers
    // it is a color drag, while a plain right click stays Ignored.
    if (desktop == Desktop::MacOS && button == Qt::RightButton && modifiers.testFlag(control))
        return PressMeaning::ColorDrag;
    return PressMeaning::Ignored;
}

} // namespace tintara
