// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/windowplacement.h"

#include <QPointer>
#include <QWidget>

namespace tintara {

/**
 * The accessor every window class uses: the open window of the class, or a new one when none is
 * open. A closed window deletes itself, so the next use builds a fresh one.
 */
template <class Window> class SingleInstance
{
public:
    /** The open window, created and shown when there is none. */
    Window *get()
    {
        if (!m_window) {
            m_window = new Window;
            m_window->setAttribute(Qt::WA_DeleteOnClose);
            placeNewWindow(m_window);
            m_window->show();
        }
        return m_window;
    }

    /** The open window or null; never creates one. */
    Window *existing() const { return m_window; }

private:
    QPointer<Window> m_window;
};

} // namespace tintara
