// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suggest/accessibility.h"

#include "scheme/suggest.h"
#include "suggest/suggestwindow.h"
#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace tintara {

// Each entry is keyed by an object name that SuggestWindow::buildControls gives a control. The
// texts are only marked with QT_TRANSLATE_NOOP, so the untranslated string goes in and is
// translated later under the context passed alongside. Entries with nullptr in the second place
// give only a description, which the second text supplies.
void nameForAccessibility(SuggestWindow &window)
{
    // The suggestions' descriptions follow the board; the window sets them.
    setAccessibleTexts(&window, "tintara::SuggestWindow",
        {
            {"Locks", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Colors to keep")},
            {"LockTop", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Keeps Top's color; otherwise one is suggested")},
            {"LockLeft", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Keeps Left's color; otherwise one is suggested")},
            {"LockRight", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Keeps Right's color; otherwise one is suggested")},
            {"Harmony", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Harmony"),
                QT_TRANSLATE_NOOP("tintara::SuggestWindow",
                    "The classic harmony the suggested colors fit on the wheel")},
            {"Wheel", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Wheel"),
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "The hue wheel the harmony is judged on")},
            {"Mood", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Mood"),
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "How light and how strong the suggested colors are")},
            {"TopLeft", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Top and Left")},
            {"TopRight", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Top and Right")},
            {"LeftRight", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Left and Right")},
            {"TopLeftContrast",
                QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast of Top and Left")},
            {"TopRightContrast",
                QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast of Top and Right")},
            {"LeftRightContrast",
                QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast of Left and Right")},
            {"TopLeftLrv",
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Top and Left differ by LRV 30 or more")},
            {"TopRightLrv",
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Top and Right differ by LRV 30 or more")},
            {"LeftRightLrv",
                QT_TRANSLATE_NOOP(
                    "tintara::SuggestWindow", "Left and Right differ by LRV 30 or more")},
            {"ColorBlindSafe", nullptr,
                QT_TRANSLATE_NOOP("tintara::SuggestWindow",
                    "Every pair stays distinct with normal vision and with each kind of "
                    "color blindness")},
            {"Board", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Suggestions")},
            {"Refusal", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Why there is no suggestion")},
            {"More", nullptr,
                QT_TRANSLATE_NOOP("tintara::SuggestWindow",
                    "Shows other suggestions; the space bar does the same")},
        });

    // The buttons are found by the object names "Suggestion 1" up to "Suggestion MaxSuggestions"
    // that buildControls gives them; a number with no button is skipped. The placeholder is filled
    // only after translation, so translators see "Suggestion %1" as one string.
    for (int i = 0; i < MaxSuggestions; ++i) {
        if (auto *button
            = window.findChild<QToolButton *>(QStringLiteral("Suggestion %1").arg(i + 1)))
            button->setAccessibleName(
                QCoreApplication::translate("tintara::SuggestWindow", "Suggestion %1").arg(i + 1));
    }

    // The board's scroll area comes from buildControls. Its two bars get names that differ by
    // orientation, so a screen reader can tell them apart.
    window.m_boardArea->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::SuggestWindow", "Suggestions vertical scroll bar"));
    window.m_boardArea->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("tintara::SuggestWindow", "Suggestions horizontal scroll bar"));

    // A choice is read as its current item and labelled by its label; the list it opens is
    // named for what it lists.
    const char *const lists[][2] = {
        {"Harmony", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Harmonies")},
        {"Wheel", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Wheels")},
        {"Mood", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Moods")},
        {"TopLeftContrast", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast levels")},
        {"TopRightContrast", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast levels")},
        {"LeftRightContrast", QT_TRANSLATE_NOOP("tintara::SuggestWindow", "Contrast levels")},
    };
    // Each row pairs a choice box's object name with a name for the list that view() returns, the
    // popup the box opens. The three contrast boxes share one list name. A row whose box is not
    // found is skipped. list[1] was only marked for translation, so it is translated here.
    for (const auto &list : lists) {
        if (auto *box = window.findChild<QComboBox *>(QString::fromLatin1(list[0])))
            box->view()->setAccessibleName(
                QCoreApplication::translate("tintara::SuggestWindow", list[1]));
    }
}

} // namespace tintara
