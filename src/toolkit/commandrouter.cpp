// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/commandrouter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace tintara {

namespace {

// Dynamic properties on actions. RoutedProperty marks an action whose enabled state follows
// isReachable(). EditProperty holds the action's Edit value as an int, and its presence alone
// makes updateEnabled() ask canEdit() instead.
const char *const RoutedProperty = "tintaraRouted";
const char *const EditProperty = "tintaraEdit";

// The menu bars mark their captions for translation in this context.
QString caption(const MenuItem &item)
{
    return QCoreApplication::translate("tintara::MenuBar", item.caption);
}

QKeySequence shortcutFor(const char *text)
{
    // "Cmd" is Qt's Ctrl, which Qt itself maps to the Command key on macOS.
    QString sequence = QString::fromLatin1(text);
    // "Cmd+Shift+Z" becomes "Ctrl+Shift+Z" before parsing; a text without "Cmd+" is parsed
    // unchanged.
    sequence.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(sequence);
}

// What the focused text control can do right now, and how it deletes its selection; both
// kinds the program has (one-line fields and the help text) are described the same way.
struct TextControl
{
    QWidget *widget;
    bool writable;
    bool selected;
    bool undoable;
    bool pastable;
    bool hasText;
    // Deletes only the selection; each control kind supplies its own way of doing it.
    std::function<void()> clear;
};

std::optional<TextControl> focusedTextControl()
{
    QWidget *focus = QApplication::focusWidget();
    // A line edit always counts as pastable; the text edit asks canPaste(). Any other focused
    // widget, or none, gives no control.
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        return TextControl {line, !line->isReadOnly(), line->hasSelectedText(),
            line->isUndoAvailable(), true, !line->text().isEmpty(), [line] { line->del(); }};
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        return TextControl {text, !text->isReadOnly(), text->textCursor().hasSelection(),
            text->document()->isUndoAvailable(), text->canPaste(), !text->document()->isEmpty(),
            [text] { text->textCursor().removeSelectedText(); }};
    }
    return std::nullopt;
}

// The standard editing commands act on whatever text control has the focus.
bool canEdit(MenuItem::Edit edit)
{
    // Focus is read afresh on every call, so the answer is about the control focused at this
    // moment.
    const std::optional<TextControl> control = focusedTextControl();
    if (!control)
        return false;
    switch (edit) {
    case MenuItem::Edit::Undo:
        return control->writable && control->undoable;
    case MenuItem::Edit::Cut:
    case MenuItem::Edit::Clear:
        return control->writable && control->selected;
    case MenuItem::Edit::Copy:
        return control->selected;
    case MenuItem::Edit::Paste:
        return control->writable && control->pastable;
    case MenuItem::Edit::SelectAll:
        return control->hasText;
    case MenuItem::Edit::None:
        return false;
    }
    // Reached only by a value outside the listed enumerators.
    return false;
}

void runEdit(MenuItem::Edit edit)
{
    const std::optional<TextControl> control = focusedTextControl();
    if (!control)
        return;
    // Both kinds of control have these as slots of the same names.
    static constexpr const char *Slots[]
        = {nullptr, "undo", "cut", "copy", "paste", nullptr, "selectAll"};
    // Slots is indexed by the Edit value, in the enum's order: Paste, value 4, gives "paste". None
    // and Clear have no slot, and Clear runs the control's own clear function instead.
    if (edit == MenuItem::Edit::Clear)
        control->clear();
    else if (const char *slot = Slots[static_cast<int>(edit)])
        QMetaObject::invokeMethod(control->widget, slot);
}

} // namespace

CommandRouter &CommandRouter::instance()
{
    // The lambda runs once, on the first call. The post routine calls instance() again, which
    // returns the pointer already made, and deletes it during application teardown.
    static CommandRouter *router = [] {
        auto *created = new CommandRouter;
        // The router outlives every window but not the application object.
        qAddPostRoutine([] { delete &CommandRouter::instance(); });
        return created;
    }();
    return *router;
}

CommandRouter::CommandRouter()
{
    // Edit items depend on the focused control, so every focus change re-evaluates the routed
    // items.
    connect(qApp, &QApplication::focusChanged, this, &CommandRouter::refreshEnabled);
}

void CommandRouter::addApplicationHandler(const QString &item, Handler handler,
    std::function<bool()> enabled, std::function<bool()> checked)
{
    // insert() replaces a handler already registered under this name. An earlier enabled or
    // checked query is replaced only when a new one is given, and stays otherwise.
    m_applicationHandlers.insert(item, std::move(handler));
    if (enabled)
        m_applicationEnabled.insert(item, std::move(enabled));
    if (checked)
        m_applicationChecked.insert(item, std::move(checked));
    refreshEnabled();
}

void CommandRouter::removeApplicationHandlers()
{
    m_applicationHandlers.clear();
    m_applicationEnabled.clear();
    m_applicationChecked.clear();
    refreshEnabled();
}

void CommandRouter::addWindowHandler(QWidget *window, const QString &item, Handler handler)
{
    // The destroyed connection is made only on the window's first registration. Later
    // registrations reuse it, and it removes all of that window's handlers at once.
    if (!m_windowHandlers.contains(window)) {
        connect(
            window, &QObject::destroyed, this, [this, window] { m_windowHandlers.remove(window); });
    }
    m_windowHandlers[window].insert(item, std::move(handler));
    refreshEnabled();
}

bool CommandRouter::isReachable(const QString &item) const
{
    // A window handler has no enabled query: being registered for the active window is enough to
    // be reachable.
    if (const QWidget *front = QApplication::activeWindow()) {
        const auto window = m_windowHandlers.constFind(front);
        if (window != m_windowHandlers.cend() && window->contains(item))
            return true;
    }
    if (!m_applicationHandlers.contains(item))
        return false;
    const auto enabled = m_applicationEnabled.constFind(item);
    return enabled == m_applicationEnabled.cend() || (*enabled)();
}

bool CommandRouter::choose(const QString &item)
{
    if (const QWidget *front = QApplication::activeWindow()) {
        const auto window = m_windowHandlers.constFind(front);
        if (window != m_windowHandlers.cend()) {
            const auto handler = window->constFind(item);
            if (handler != window->cend()) {
                // The copy keeps the function alive even if destroying the window removes its hash
                // entry while it runs.
                const Handler run = *handler; // the handler may close its window
                run();
                return true;
            }
        }
    }
    const auto handler = m_applicationHandlers.constFind(item);
    if (handler == m_applicationHandlers.cend())
        return false;
    // A refused application handler counts as unreachable. The handler's own bool result is never
    // used: choose() returns true whenever a handler ran.
    if (const auto enabled = m_applicationEnabled.constFind(item);
        enabled != m_applicationEnabled.cend() && !(*enabled)())
        return false;
    const Handler run = *handler;
    run();
    return true;
}

void CommandRouter::defineMenuBar(const QString &bar, std::span<const MenuItem> items)
{
    // A table with the same name replaces the earlier one. The rows are copied, but their text
    // pointers still point at the caller's strings.
    m_bars.insert(bar, std::vector<MenuItem>(items.begin(), items.end()));
}

QKeySequence CommandRouter::shortcut(const QString &bar, const QString &item) const
{
    // value() gives an empty table for an unknown bar. The first row with the name wins.
    for (const MenuItem &entry : m_bars.value(bar)) {
        if (item == QLatin1String(entry.name))
            return shortcutFor(entry.shortcut);
    }
    return {};
}

QAction *CommandRouter::makeAction(const MenuItem &item, QObject *parent)
{
    // A separator's "-" only marks the row in the table; with a text, a menu draws it as a
    // heading.
    auto *action
        = new QAction(item.kind == MenuItem::Kind::Separator ? QString() : caption(item), parent);
    action->setObjectName(QString::fromLatin1(item.name));
    QList<QKeySequence> keys;
    // Null or empty keys are skipped, so "Cmd+P" with the default "" alternate gives one shortcut.
    for (const char *key : {item.shortcut, item.alternateShortcut}) {
        if (key && *key)
            keys << shortcutFor(key);
    }
    action->setShortcuts(keys);
    // Only the items the table places in the application menu may move there on macOS.
    action->setMenuRole(QAction::NoRole);
    // The lambdas capture the name, not the action, so routing looks up the handler when the item
    // is triggered.
    const QString name = action->objectName();
    switch (item.kind) {
    case MenuItem::Kind::Separator:
        action->setSeparator(true);
        break;
    case MenuItem::Kind::Quit:
        action->setMenuRole(QAction::QuitRole);
        // The framework's quit command: every window closes, the main window's close handler
        // writes the library and ends the program.
        connect(action, &QAction::triggered, qApp, &QApplication::closeAllWindows,
            Qt::QueuedConnection);
        break;
    case MenuItem::Kind::Title:
    case MenuItem::Kind::Submenu:
    case MenuItem::Kind::SubmenuEnd:
        break;
    case MenuItem::Kind::Choice:
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, name] {
            choose(name);
            // The handler's answer decides what stands checked, in every window's bar.
            refreshEnabled();
        });
        // A Choice is always routed, whatever its autoEnable says.
        action->setProperty(RoutedProperty, true);
        m_routedActions.append(action);
        updateEnabled(action);
        break;
    case MenuItem::Kind::Ordinary:
        if (item.applicationMenu)
            action->setMenuRole(QAction::AboutRole);
        if (item.edit != MenuItem::Edit::None) {
            action->setProperty(EditProperty, static_cast<int>(item.edit));
            // Edit items bypass choose() and act on the focused text control.
            connect(action, &QAction::triggered, this, [edit = item.edit] { runEdit(edit); });
        } else {
            connect(action, &QAction::triggered, this, [this, name] { choose(name); });
        }
        // Without autoEnable, the item is still refreshed, but nothing changes its enabled state:
        // it is neither routed nor checkable.
        if (item.autoEnable)
            action->setProperty(RoutedProperty, true);
        m_routedActions.append(action);
        updateEnabled(action);
        break;
    }
    return action;
}

void CommandRouter::fillMenuBar(QMenuBar *menuBar, const QString &bar)
{
    // title is the current top-level menu, menu is where rows are added, and choices is the
    // exclusive group of the open submenu, null outside one.
    QMenu *title = nullptr;
    QMenu *menu = nullptr;
    QActionGroup *choices = nullptr;
    for (const MenuItem &item : m_bars.value(bar)) {
        switch (item.kind) {
        case MenuItem::Kind::Title:
            title = menu = menuBar->addMenu(caption(item));
            break;
        case MenuItem::Kind::Submenu:
            Q_ASSERT(title && menu == title);
            menu = title->addMenu(caption(item));
            // The group is parented to the submenu, so it is freed with it.
            choices = new QActionGroup(menu);
            choices->setExclusive(true);
            break;
        case MenuItem::Kind::SubmenuEnd:
            menu = title;
            choices = nullptr;
            // continue skips the naming and aboutToShow connection below, which only Title and
            // Submenu rows reach.
            continue;
        default:
            Q_ASSERT(menu);
            QAction *action = makeAction(item, menu);
            // A Choice outside a submenu joins no group and is not exclusive with anything.
            if (item.kind == MenuItem::Kind::Choice && choices)
                choices->addAction(action);
            menu->addAction(action);
            continue;
        }
        menu->setObjectName(QString::fromLatin1(item.name));
        // Both the menu and the action that shows it in its parent carry the row's name, so
        // findChild finds either one.
        menu->menuAction()->setObjectName(QString::fromLatin1(item.name));
        // Enabled and checked states are refreshed each time a menu or submenu opens.
        connect(menu, &QMenu::aboutToShow, this, &CommandRouter::refreshEnabled);
    }
}

QMenuBar *CommandRouter::installMenuBar(QMainWindow *window, const QString &bar)
{
    if (!m_bars.contains(bar))
        return nullptr;
    // Parented to the window, so the bar and all its actions are deleted with it.
    auto *menuBar = new QMenuBar(window);
    menuBar->setObjectName(bar);
    fillMenuBar(menuBar, bar);
    window->setMenuBar(menuBar);
    return menuBar;
}

QMenuBar *CommandRouter::buildApplicationMenuBar(const QString &bar)
{
    if (!m_bars.contains(bar))
        return nullptr;
    // Without a parent, the caller owns the bar.
    auto *menuBar = new QMenuBar(nullptr);
    menuBar->setObjectName(bar);
    fillMenuBar(menuBar, bar);
    return menuBar;
}

void CommandRouter::attachShortcuts(QWidget *window, const QString &bar)
{
    // Quit included: it quits from every window as it does from the main window's menu.
    for (const MenuItem &item : m_bars.value(bar)) {
        const bool command
            = item.kind == MenuItem::Kind::Ordinary || item.kind == MenuItem::Kind::Quit;
        // Only commands with a shortcut are attached. Edit items are left out, so the keys reach
        // the focused text control itself.
        if (!command || !*item.shortcut || item.edit != MenuItem::Edit::None)
            continue;
        // Parented to and added to the window, so the shortcut fires while that window is active
        // and goes away with it.
        window->addAction(makeAction(item, window));
    }
}

void CommandRouter::updateEnabled(QAction *action) const
{
    const QVariant edit = action->property(EditProperty);
    // An edit action asks only canEdit() and never reaches the checked step.
    if (edit.isValid()) {
        action->setEnabled(canEdit(static_cast<MenuItem::Edit>(edit.toInt())));
        return;
    }
    if (action->property(RoutedProperty).toBool())
        action->setEnabled(isReachable(action->objectName()));
    if (action->isCheckable()) {
        const auto checked = m_applicationChecked.constFind(action->objectName());
        // Checked queries come only from application handlers; a checkable item without a query is
        // unchecked.
        action->setChecked(checked != m_applicationChecked.cend() && (*checked)());
    }
}

void CommandRouter::refreshEnabled()
{
    // Actions die with their menus or windows, and QPointer turns null then; dropping those first
    // keeps updateEnabled() from touching a deleted action.
    m_routedActions.removeIf([](const QPointer<QAction> &action) { return action.isNull(); });
    for (const QPointer<QAction> &action : std::as_const(m_routedActions))
        updateEnabled(action);
}

} // namespace tintara
