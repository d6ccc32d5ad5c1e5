// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace tintara {

/** One row of a menu bar table: a menu title, an item or a separator. */
struct MenuItem
{
    /**
     * Submenu opens a submenu of the menu above, holding the rows up to its SubmenuEnd; a Choice
     * is a checkable item, exclusive with the other choices of its submenu, checked while its
     * handler's checked query says so.
     */
    enum class Kind { Title, Ordinary, Separator, Quit, Submenu, SubmenuEnd, Choice };
    /** What an Edit item does to the focused text control. */
    enum class Edit { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

    const char *name;
    const char *caption; // "&" marks the access key; "-" makes a separator
    const char *shortcut; // "Cmd+P" style, empty for none
    Kind kind;
    bool autoEnable = true;
    bool applicationMenu = false; // placed in the application menu where the desktop has one
    Edit edit = Edit::None;
    const char *alternateShortcut = ""; // a second key for the item, "Alt+Left" style
};

/**
 * Routes menu commands by item name: the frontmost window's own handler first, otherwise the
 * application's. Windows build their menu bars from the tables defined here, and items are
 * enabled automatically while a handler for their name is reachable.
 */
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool()>;

    static CommandRouter &instance();

    /**
     * Registers an application-level handler. enabled, when given, says whether the command has
     * anything to do right now; while it says no, the item is disabled and choosing it does
     * nothing (refreshEnabled() asks again). checked, for a Choice, says whether it is the one
     * chosen now.
     */
    void addApplicationHandler(const QString &item, Handler handler,
        std::function<bool()> enabled = {}, std::function<bool()> checked = {});
    /** Drops every application-level handler, when the application object goes. */
    void removeApplicationHandlers();
    /** Registers a window-level handler; it is dropped when the window is destroyed. */
    void addWindowHandler(QWidget *window, const QString &item, Handler handler);

    /** Whether choosing the item would reach a handler from the frontmost window. */
    bool isReachable(const QString &item) const;
    /** Runs the handler that routing picks; returns false when no handler is reachable. */
    bool choose(const QString &item);

    /** Stores a menu bar table under a name, for windows to install later. */
    void defineMenuBar(const QString &bar, std::span<const MenuItem> items);
    /** The shortcut of the named item of a bar; empty when it has none or is not there. */
    QKeySequence shortcut(const QString &bar, const QString &item) const;
    /** Gives the window its own copy of the named bar; nothing when the bar is not defined. */
    QMenuBar *installMenuBar(QMainWindow *window, const QString &bar);
    /**
     * For a window without a bar of its own: the named bar's shortcuts reach it (on macOS the
     * application's bar shows in any case).
     */
    void attachShortcuts(QWidget *window, const QString &bar);
    /** Builds the named bar without a window: the application's own bar on macOS. */
    QMenuBar *buildApplicationMenuBar(const QString &bar);

    /** Re-evaluates the enabled state of every routed item of every window. */
    void refreshEnabled();

private:
    CommandRouter();
    QAction *makeAction(const MenuItem &item, QObject *parent);
    void fillMenuBar(QMenuBar *menuBar, const QString &bar);
    void updateEnabled(QAction *action) const;

    QHash<QString, Handler> m_applicationHandlers;
    QHash<QString, std::function<bool()>> m_applicationEnabled;
    QHash<QString, std::function<bool()>> m_applicationChecked;
    QHash<const QWidget *, QHash<QString, Handler>> m_windowHandlers;
    QHash<QString, std::vector<MenuItem>> m_bars;
    QList<QPointer<QAction>> m_routedActions;
};

} // namespace tintara
