// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/accessibility.h"

#include "help/help.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>

namespace tintara {

void nameForAccessibility(Help &window)
{
    nameMenus(window.menuBar());
    setAccessibleTexts(&window, "tintara::Help",
        {
            {"TextArea1", QT_TRANSLATE_NOOP("tintara::Help", "Help text"),
                QT_TRANSLATE_NOOP("tintara::Help",
                    "How to use Tintara. Print Help prints this text, your edits included.")},
        });
    window.TextArea1->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Help", "Help text vertical scroll bar"));
    window.TextArea1->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Help", "Help text horizontal scroll bar"));
}

} // namespace tintara
