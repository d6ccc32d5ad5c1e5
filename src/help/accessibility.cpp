// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/accessibility.h"

#include "help/guide.h"
#include "help/help.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>

namespace tintara {

// The menu bar's menus are named first. The table then names and describes the widget whose object
// name is "TextArea1", in the "tintara::Help" context.
void nameForAccessibility(Help &window)
{
    nameMenus(window.menuBar());
    setAccessibleTexts(&window, "tintara::Help",
        {
            {"TextArea1", QT_TRANSLATE_NOOP("tintara::Help", "Help text"),
                QT_TRANSLATE_NOOP("tintara::Help",
                    "How to use Tintara. Print Help prints this text, your edits included.")},
        });
    // The scroll bars are named directly, translated at once in the same context as the table's
    // QT_TRANSLATE_NOOP texts, so one set of translations covers both.
    window.TextArea1->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Help", "Help text vertical scroll bar"));
    window.TextArea1->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Help", "Help text horizontal scroll bar"));
}

// The widgets are found by the object names the Guide constructor gives them ("GuidePages",
// "GuideText"). A rename there must be made here too. This must run only once both exist, as it
// does at the end of the constructor.
void nameForAccessibility(Guide &window)
{
    setAccessibleTexts(&window, "tintara::Guide",
        {
            {"GuidePages", QT_TRANSLATE_NOOP("tintara::Guide", "Pages"),
                QT_TRANSLATE_NOOP("tintara::Guide", "A page for each window of the Scheme menu")},
            {"GuideText", QT_TRANSLATE_NOOP("tintara::Guide", "Guide page"),
                QT_TRANSLATE_NOOP("tintara::Guide",
                    "What the window is for, its controls and its command on the command line")},
        });
    // Both m_text and m_pages are scroll areas, so each gets its vertical and horizontal bar
    // named. These use the "tintara::Guide" context, the same one as the table above.
    window.m_text->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Guide", "Guide page vertical scroll bar"));
    window.m_text->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Guide", "Guide page horizontal scroll bar"));
    window.m_pages->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Guide", "Pages vertical scroll bar"));
    window.m_pages->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::Guide", "Pages horizontal scroll bar"));
}

} // namespace tintara
