#include "app/menubars.h"

#include "toolkit/commandrouter.h"

namespace tintara {

namespace {

using Kind = MenuItem::Kind;
using Edit = MenuItem::Edit;

// The two bars, item by item in display order. Where they differ (Quit, Clear/Delete, the
// second separator and Select All) they differ on purpose.
constexpr MenuItem MenuBar1[] = {
    {"FileMenu", "&File", "", Kind::Title},
    {"FilePrintHelp", "Print Help", "Cmd+P", Kind::Ordinary},
    {"FileQuit", "Quit", "Cmd+Q", Kind::Quit},
    {"EditMenu", "&Edit", "", Kind::Title},
    {"EditUndo", "&Undo", "Cmd+Z", Kind::Ordinary, true, false, Edit::Undo},
    {"UntitledMenu0", "-", "", Kind::Separator},
    {"EditCut", "Cu&t", "Cmd+X", Kind::Ordinary, true, false, Edit::Cut},
    {"EditCopy", "&Copy", "Cmd+C", Kind::Ordinary, true, false, Edit::Copy},
    {"EditPaste", "&Paste", "Cmd+V", Kind::Ordinary, true, false, Edit::Paste},
    {"EditClear", "Clear", "", Kind::Ordinary, true, false, Edit::Clear},
    {"SwapMenu", "Swap", "", Kind::Title},
    {"SwapLeftwithTop", "Left with Top (Manual), CW (Automatic)", "Cmd+L", Kind::Ordinary},
    {"SwapRightwithTop", "Right with Top (Manual), CCW (Automatic)", "Cmd+R", Kind::Ordinary},
    {"CheckforUpdateMenu", "Check for Update", "", Kind::Title, false, true},
    {"CheckforUpdateCheckNow", "Check Now", "", Kind::Ordinary},
    {"HelpMenu", "Tintara Help", "", Kind::Title, false},
    {"HelpShow", "Show Help", "", Kind::Ordinary},
    {"HelpInternetReferences", "Internet References", "", Kind::Ordinary},
    {"AppleAboutTintara", "About ...", "", Kind::Ordinary, true, true},
};

constexpr MenuItem MenuBar2[] = {
    {"FileMenu", "&File", "", Kind::Title},
    {"FilePrintHelp", "Print Help", "Cmd+P", Kind::Ordinary},
    {"FileQuit", "&Quit", "", Kind::Quit},
    {"EditMenu", "&Edit", "", Kind::Title},
    {"EditUndo", "&Undo", "Cmd+Z", Kind::Ordinary, true, false, Edit::Undo},
    {"EditSeparator1", "-", "", Kind::Separator},
    {"EditCut", "Cu&t", "Cmd+X", Kind::Ordinary, true, false, Edit::Cut},
    {"EditCopy", "&Copy", "Cmd+C", Kind::Ordinary, true, false, Edit::Copy},
    {"EditPaste", "&Paste", "Cmd+V", Kind::Ordinary, true, false, Edit::Paste},
    {"EditClear", "&Delete", "", Kind::Ordinary, true, false, Edit::Clear},
    {"EditSeparator2", "-", "", Kind::Separator},
    {"EditSelectAll", "Select &All", "Cmd+A", Kind::Ordinary, true, false, Edit::SelectAll},
};

} // namespace

void defineMenuBars()
{
    CommandRouter &router = CommandRouter::instance();
    router.defineMenuBar(QStringLiteral("MenuBar1"), MenuBar1);
    router.defineMenuBar(QStringLiteral("MenuBar2"), MenuBar2);
}

} // namespace tintara
