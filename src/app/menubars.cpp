// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menubars.h"

#include "toolkit/commandrouter.h"

namespace tintara {

namespace {

using Kind = MenuItem::Kind;
using Edit = MenuItem::Edit;

// The two bars, item by item in display order. Where they differ (Quit, Clear/Delete, the
// second separator and Select All) they differ on purpose.
constexpr MenuItem MenuBar1[] = {
    {"FileMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "&File"), "", Kind::Title},
    {"FilePrintHelp", QT_TRANSLATE_NOOP("tintara::MenuBar", "Print Help"), "Cmd+P", Kind::Ordinary},
    {"FileQuit", QT_TRANSLATE_NOOP("tintara::MenuBar", "Quit"), "Cmd+Q", Kind::Quit},
    {"EditMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Edit"), "", Kind::Title},
    {"EditUndo", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Undo"), "Cmd+Z", Kind::Ordinary, true,
        false, Edit::Undo},
    {"UntitledMenu0", "-", "", Kind::Separator},
    {"EditCut", QT_TRANSLATE_NOOP("tintara::MenuBar", "Cu&t"), "Cmd+X", Kind::Ordinary, true, false,
        Edit::Cut},
    {"EditCopy", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Copy"), "Cmd+C", Kind::Ordinary, true,
        false, Edit::Copy},
    {"EditPaste", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Paste"), "Cmd+V", Kind::Ordinary, true,
        false, Edit::Paste},
    {"EditClear", QT_TRANSLATE_NOOP("tintara::MenuBar", "Clear"), "", Kind::Ordinary, true, false,
        Edit::Clear},
    {"SwapMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "Swap"), "", Kind::Title},
    {"SwapLeftwithTop",
        QT_TRANSLATE_NOOP("tintara::MenuBar", "Left with Top (Manual), CW (Automatic)"), "Cmd+L",
        Kind::Ordinary},
    {"SwapRightwithTop",
        QT_TRANSLATE_NOOP("tintara::MenuBar", "Right with Top (Manual), CCW (Automatic)"), "Cmd+R",
        Kind::Ordinary},
    {"SchemeMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "Scheme"), "", Kind::Title},
    {"SchemePreview", QT_TRANSLATE_NOOP("tintara::MenuBar", "Show Preview"), "Cmd+Shift+P",
        Kind::Ordinary},
    {"SchemeSuggestSchemes", QT_TRANSLATE_NOOP("tintara::MenuBar", "Suggest Schemes..."),
        "Cmd+Shift+G", Kind::Ordinary},
    {"SchemeColorScales", QT_TRANSLATE_NOOP("tintara::MenuBar", "Color Scales..."), "",
        Kind::Ordinary},
    {"SchemeAutomaticModeWheel", QT_TRANSLATE_NOOP("tintara::MenuBar", "Automatic Mode Wheel"), "",
        Kind::Submenu},
    {"AutomaticModeWheelColorWheel", QT_TRANSLATE_NOOP("tintara::MenuBar", "Color Wheel"), "",
        Kind::Choice},
    {"AutomaticModeWheelArtistsWheel", QT_TRANSLATE_NOOP("tintara::MenuBar", "Artist's Wheel"), "",
        Kind::Choice},
    {"AutomaticModeWheelPerceptualWheel", QT_TRANSLATE_NOOP("tintara::MenuBar", "Perceptual Wheel"),
        "", Kind::Choice},
    {"SchemeAutomaticModeWheelEnd", "", "", Kind::SubmenuEnd},
    {"SchemeSeparator1", "-", "", Kind::Separator},
    {"SchemeCopy", QT_TRANSLATE_NOOP("tintara::MenuBar", "Copy Scheme"), "Cmd+Shift+C",
        Kind::Ordinary},
    {"SchemePasteColors", QT_TRANSLATE_NOOP("tintara::MenuBar", "Paste Colors"), "Cmd+Shift+V",
        Kind::Ordinary},
    {"SchemeImportColors", QT_TRANSLATE_NOOP("tintara::MenuBar", "Import Colors..."), "Cmd+Shift+I",
        Kind::Ordinary},
    {"SchemeColorsFromPicture", QT_TRANSLATE_NOOP("tintara::MenuBar", "Colors from Picture..."),
        "Cmd+Shift+K", Kind::Ordinary},
    {"SchemeImportFanDeck", QT_TRANSLATE_NOOP("tintara::MenuBar", "Import Fan Deck..."), "",
        Kind::Ordinary},
    {"SchemeOpenRoomPhoto", QT_TRANSLATE_NOOP("tintara::MenuBar", "Open Room Photo..."), "",
        Kind::Ordinary},
    {"SchemeExport", QT_TRANSLATE_NOOP("tintara::MenuBar", "Export Scheme..."), "Cmd+Shift+E",
        Kind::Ordinary},
    {"SchemeExportLibrary", QT_TRANSLATE_NOOP("tintara::MenuBar", "Export Library..."), "",
        Kind::Ordinary},
    {"SchemeSeparator2", "-", "", Kind::Separator},
    // Cmd+[ and Cmd+] need AltGr on many keyboards (German, French): Alt+arrow is on every one.
    {"SchemePreviousColors", QT_TRANSLATE_NOOP("tintara::MenuBar", "Previous Colors"), "Cmd+[",
        Kind::Ordinary, true, false, Edit::None, "Alt+Left"},
    {"SchemeNextColors", QT_TRANSLATE_NOOP("tintara::MenuBar", "Next Colors"), "Cmd+]",
        Kind::Ordinary, true, false, Edit::None, "Alt+Right"},
    {"CheckforUpdateMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "Check for Update"), "",
        Kind::Title, false, true},
    {"CheckforUpdateCheckNow", QT_TRANSLATE_NOOP("tintara::MenuBar", "Check Now"), "",
        Kind::Ordinary},
    {"HelpMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "Tintara Help"), "", Kind::Title, false},
    {"HelpShow", QT_TRANSLATE_NOOP("tintara::MenuBar", "Show Help"), "", Kind::Ordinary},
    {"HelpInternetReferences", QT_TRANSLATE_NOOP("tintara::MenuBar", "Internet References"), "",
        Kind::Ordinary},
    {"HelpGuide", QT_TRANSLATE_NOOP("tintara::MenuBar", "Tintara Guide"), "", Kind::Ordinary},
    {"AppleAboutTintara", QT_TRANSLATE_NOOP("tintara::MenuBar", "About ..."), "", Kind::Ordinary,
        true, true},
};

constexpr MenuItem MenuBar2[] = {
    {"FileMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "&File"), "", Kind::Title},
    {"FilePrintHelp", QT_TRANSLATE_NOOP("tintara::MenuBar", "Print Help"), "Cmd+P", Kind::Ordinary},
    {"FileQuit", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Quit"), "", Kind::Quit},
    {"EditMenu", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Edit"), "", Kind::Title},
    {"EditUndo", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Undo"), "Cmd+Z", Kind::Ordinary, true,
        false, Edit::Undo},
    {"EditSeparator1", "-", "", Kind::Separator},
    {"EditCut", QT_TRANSLATE_NOOP("tintara::MenuBar", "Cu&t"), "Cmd+X", Kind::Ordinary, true, false,
        Edit::Cut},
    {"EditCopy", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Copy"), "Cmd+C", Kind::Ordinary, true,
        false, Edit::Copy},
    {"EditPaste", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Paste"), "Cmd+V", Kind::Ordinary, true,
        false, Edit::Paste},
    {"EditClear", QT_TRANSLATE_NOOP("tintara::MenuBar", "&Delete"), "", Kind::Ordinary, true, false,
        Edit::Clear},
    {"EditSeparator2", "-", "", Kind::Separator},
    {"EditSelectAll", QT_TRANSLATE_NOOP("tintara::MenuBar", "Select &All"), "Cmd+A", Kind::Ordinary,
        true, false, Edit::SelectAll},
};

} // namespace

void defineMenuBars()
{
    CommandRouter &router = CommandRouter::instance();
    router.defineMenuBar(QStringLiteral("MenuBar1"), MenuBar1);
    router.defineMenuBar(QStringLiteral("MenuBar2"), MenuBar2);
}

} // namespace tintara
