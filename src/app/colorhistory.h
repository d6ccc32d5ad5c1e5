// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/history.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tintara {

class Window1;

/**
 * The main window's color history: every scheme that stood on screen, one entry per finished
 * gesture, kept across starts in Tintara's own settings file (never in the data file).
 * Going back or forth shows an entry in the main window without adding one.
 */
class ColorHistory : public QObject
{
    Q_OBJECT
public:
    explicit ColorHistory(QObject *parent = nullptr);
    /** Writes what is not written yet. */
    ~ColorHistory() override;
    ColorHistory(const ColorHistory &) = delete;
    ColorHistory &operator=(const ColorHistory &) = delete;

    /** Follows the main window from now on; the history of earlier runs is read first. */
    void attach(Window1 *window);

    const SchemeHistory &history() const { return m_history; }
    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();
    /** Shows entry index (0 the oldest) in the main window. */
    void goTo(int index);

signals:
    /** The entries or the current one changed. */
    void changed();

private:
    void record(const Scheme &scheme);
    void show(const Scheme &entry);
    void read();
    void write();

    SchemeHistory m_history;
    QPointer<Window1> m_window;
    // Writes wait a second, so that a run of actions is written once.
    QTimer m_writeTimer;
    // Set while an entry is being shown: what the window then reports is no new entry.
    bool m_showing = false;
};

} // namespace tintara
