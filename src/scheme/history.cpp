// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/history.h"

#include <algorithm>

namespace tintara {

namespace {

// What an entry keeps: the panels' colors and notes; the name belongs to the library.
Scheme panelsOf(const Scheme &scheme)
{
    Scheme panels = scheme;
    panels.name.clear();
    return panels;
}

} // namespace

bool SchemeHistory::record(const Scheme &scheme, const QString &gesture, qint64 at)
{
    const Scheme panels = panelsOf(scheme);
    if (m_current >= 0 && panels == m_entries[m_current])
        return false;
    const bool sameGesture
        = !gesture.isEmpty() && gesture == m_gesture && at - m_lastAt < Pause && at >= m_lastAt;
    m_gesture = gesture;
    m_lastAt = at;
    // An action after going back starts a new line of entries from the one shown.
    m_entries.erase(m_entries.begin() + (m_current + 1), m_entries.end());
    if (sameGesture && m_gestureHasEntry) {
        m_entries[m_current] = panels;
        // A gesture that came back to where it started leaves no entry of its own; should it go
        // on, its next step makes one again rather than taking over the entry before it.
        if (m_current > 0 && m_entries[m_current] == m_entries[m_current - 1]) {
            m_entries.pop_back();
            --m_current;
            m_gestureHasEntry = false;
        }
        return true;
    }
    m_gestureHasEntry = true;
    m_entries.push_back(panels);
    if (int(m_entries.size()) > Capacity)
        m_entries.erase(m_entries.begin(), m_entries.end() - Capacity);
    m_current = int(m_entries.size()) - 1;
    return true;
}

const Scheme &SchemeHistory::goTo(int index)
{
    m_current = std::clamp(index, 0, int(m_entries.size()) - 1);
    // Whatever comes next is a gesture of its own, not more of the one before the move.
    m_gesture.clear();
    m_gestureHasEntry = false;
    return m_entries[m_current];
}

std::optional<SchemeHistory> SchemeHistory::restored(std::vector<Scheme> entries, int current)
{
    const int count = int(entries.size());
    if (count > Capacity || current < -1 || current >= count || (current < 0 && count > 0))
        return std::nullopt;
    for (Scheme &entry : entries) {
        for (const QString &note : entry.notes) {
            if (note.size() > TextLimit || note.contains(u'\n') || note.contains(u'\r'))
                return std::nullopt;
        }
        entry.name.clear();
    }
    SchemeHistory history;
    history.m_entries = std::move(entries);
    history.m_current = current;
    return history;
}

} // namespace tintara
