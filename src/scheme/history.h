// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QString>

#include <optional>
#include <vector>

namespace tintara {

/**
 * The schemes that stood on screen, oldest first, and which of them stands now: the colors and
 * notes of the three panels after each user action. A run of one gesture (a slider drag, an
 * arrow key held, typing in one field) is one entry; a new one starts when the user turns to
 * another control or pauses. Going back and forth moves through the entries without adding any;
 * an action after going back drops the entries ahead, as an undo stack does.
 */
class SchemeHistory
{
public:
    static constexpr int Capacity = 100;
    /** A pause this long (in milliseconds) between two steps of a gesture ends its entry. */
    static constexpr qint64 Pause = 1000;

    /**
     * Takes the scheme a user action left, at a time in milliseconds, from the control it came
     * from (empty for a command, which is a gesture of its own). True when the entries changed.
     */
    bool record(const Scheme &scheme, const QString &gesture, qint64 at);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < int(m_entries.size()); }
    /** Moves to the entry before (after) the current one, which is returned to be shown. */
    const Scheme &goBack() { return goTo(m_current - 1); }
    const Scheme &goForward() { return goTo(m_current + 1); }
    /** Moves to an entry (0 is the oldest), which is returned to be shown. */
    const Scheme &goTo(int index);

    const std::vector<Scheme> &entries() const { return m_entries; }
    /** The entry that stands now; -1 while there is none. */
    int current() const { return m_current; }

    /**
     * A history kept from an earlier run; nothing when it cannot be one (more entries than are
     * kept, a current entry out of range, a note that no field could hold).
     */
    static std::optional<SchemeHistory> restored(std::vector<Scheme> entries, int current);

private:
    std::vector<Scheme> m_entries;
    int m_current = -1;
    QString m_gesture;
    qint64 m_lastAt = 0;
    // Whether the newest entry is the gesture's own, to be updated by its next step.
    bool m_gestureHasEntry = false;
};

} // namespace tintara
