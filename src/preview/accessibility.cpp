// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/accessibility.h"

#include "preview/photoview.h"
#include "preview/schemepreview.h"
#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace tintara {

// Names the Scheme Preview window's controls for assistive technology, matching children by object
// name. Then it names the scroll bars of the Check and History areas and the popup lists of the
// View, Vision and Light combo boxes. The tables hold untranslated text marked with
// QT_TRANSLATE_NOOP, which QCoreApplication::translate translates at run time under the same
// "tintara::SchemePreview" context; if the context differs, the text stays untranslated. The
// second overload names the Photo view's controls. It is called on its own because that page is
// made later, but it uses the same context. A child with none of these names is skipped without
// error.
void nameForAccessibility(SchemePreview &window)
{
    // The thumbnails' and the drawing's descriptions follow the scheme; the window sets them.
    setAccessibleTexts(&window, "tintara::SchemePreview",
        {
            {"View", QT_TRANSLATE_NOOP("tintara::SchemePreview", "View"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "How the scheme is shown: in a room, in a web page, as proportions or on a "
                    "photo of your own room")},
            {"UseScales", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Use Color Scales"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Draws the web page with the color scales of Top, Left, Right and a neutral "
                    "scale: surfaces from steps 50 and 100, borders from 200 and 300, text from "
                    "700 to 900, the button from 500 and 600")},
            {"Vision", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Vision"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Shows the scheme as seen with a color-vision deficiency")},
            {"Light", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Light"),
                QT_TRANSLATE_NOOP(
                    "tintara::SchemePreview", "Shows the scheme under another light")},
            {"SavePicture", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Saves the drawing as a PNG picture at twice its size, or the photo at its "
                    "full size")},
            {"Drawing", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Scheme drawing")},
            {"Arrangement 1", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 1")},
            {"Arrangement 2", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 2")},
            {"Arrangement 3", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 3")},
            {"Arrangement 4", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 4")},
            {"Arrangement 5", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 5")},
            {"Arrangement 6", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 6")},
            {"Check", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Check"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Contrast, differences and harmony of the scheme's colors")},
            {"CheckFigures", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Check figures")},
            {"CopyReport", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Copies the whole check to the clipboard, as plain text and as Markdown")},
            {"History", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Color history"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "The schemes shown before, newest first; press one to show it again")},
            {"HistoryChips", QT_TRANSLATE_NOOP("tintara::SchemePreview", "History entries")},
        });

    // The figures and the history may be longer than their room.
    const char *const scrolled[2][3] = {
        {"Check", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Check vertical scroll bar"),
            QT_TRANSLATE_NOOP("tintara::SchemePreview", "Check horizontal scroll bar")},
        {"History", QT_TRANSLATE_NOOP("tintara::SchemePreview", "History vertical scroll bar"),
            QT_TRANSLATE_NOOP("tintara::SchemePreview", "History horizontal scroll bar")},
    };
    // Each row gives an area's object name, then the names of its vertical and horizontal scroll
    // bars. Each scroll area has its own pair, so the bars of Check and History can be told apart.
    for (const auto &area : scrolled) {
        // findChild searches the whole tree below the window, so the areas may be nested in any
        // layout.
        if (auto *scroll = window.findChild<QScrollArea *>(QString::fromLatin1(area[0]))) {
            scroll->verticalScrollBar()->setAccessibleName(
                QCoreApplication::translate("tintara::SchemePreview", area[1]));
            scroll->horizontalScrollBar()->setAccessibleName(
                QCoreApplication::translate("tintara::SchemePreview", area[2]));
        }
    }

    // A choice is read as its current item and labelled by its label (the desktop's way on
    // Linux); the list it opens is named for what it lists.
    const char *const lists[3][2] = {
        {"View", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Views")},
        {"Vision", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Color visions")},
        {"Light", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Lights")},
    };
    // The first column is the combo box's object name. The second is the name for the list view
    // that the box opens, which is a separate accessible object from the box.
    for (const auto &list : lists) {
        if (auto *box = window.findChild<QComboBox *>(QString::fromLatin1(list[0])))
            box->view()->setAccessibleName(
                QCoreApplication::translate("tintara::SchemePreview", list[1]));
    }
}

// The page is passed rather than the window, so these object names are looked up among the Photo
// view's own children.
void nameForAccessibility(preview::PhotoView &page)
{
    // Made when the Photo view is first chosen; its texts belong with the window's.
    setAccessibleTexts(&page, "tintara::SchemePreview",
        {
            {"OpenPhoto", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview", "Asks for a photo of your room")},
            {"Photo", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Room photo"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Draw strokes with the mouse to mark the surfaces; Ctrl+Z takes back the "
                    "last stroke")},
            {"BrushTop", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SchemePreview", "Strokes mark surfaces painted in Top")},
            {"BrushLeft", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SchemePreview", "Strokes mark surfaces painted in Left")},
            {"BrushRight", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::SchemePreview", "Strokes mark surfaces painted in Right")},
            {"BrushKeep", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Strokes mark what stays as photographed: floor, windows, furniture")},
            {"BrushSize", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Brush size"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview", "The brush's width in pixels")},
            {"UndoStroke", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview", "Takes back the last stroke")},
            {"ClearMarks", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview", "Takes back every stroke")},
            {"ShowSurfaces", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Tints each surface found over the photo, and what no stroke decides in "
                    "yellow")},
            {"Compare", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "While held, shows the photo as taken; C held on the photo does the same")},
            {"SurfaceHint", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Surfaces not marked")},
        });
}

} // namespace tintara
