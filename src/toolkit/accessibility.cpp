// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace tintara {

void setAccessibleTexts(
    QWidget *window, const char *context, std::initializer_list<AccessibleText> table)
{
    for (const AccessibleText &entry : table) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(entry.control));
        Q_ASSERT_X(control, "setAccessibleTexts", entry.control);
        if (!control)
            continue;
        if (entry.name)
            control->setAccessibleName(QCoreApplication::translate(context, entry.name));
        if (entry.description)
            control->setAccessibleDescription(
                QCoreApplication::translate(context, entry.description));
    }
}

void nameMenus(QMenuBar *menuBar)
{
    if (!menuBar)
        return;
    menuBar->setAccessibleName(QCoreApplication::translate("tintara::MenuBar", "Menu bar"));
    for (QAction *title : menuBar->actions()) {
        // A popup menu's name would be its window title, which menus do not have: the title the
        // bar shows, without its access key marker, says which menu it is.
        QMenu *menu = title->menu();
        if (!menu)
            continue;
        menu->setAccessibleName(title->iconText());
        for (QAction *item : menu->actions()) {
            if (QMenu *submenu = item->menu())
                submenu->setAccessibleName(item->iconText());
        }
    }
}

} // namespace tintara
