// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/harmony.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMenuBar;

namespace tintara {

class ColorHistory;
class Window1;

namespace exchange {
class FanDeckDialog;
}
namespace paints {
class FanDecks;
}

/**
 * The application object: the menu commands that belong to no one window, the version, and the
 * menu bars. Exactly one exists while the program runs; App::instance() reaches it.
 */
class App : public QObject
{
    Q_OBJECT
public:
    /** Defines both menu bars and registers the application-level menu handlers. */
    App();
    ~App() override;

    static App *instance();

    /** The main window, opened when it is not open, with the color history following it. */
    Window1 *openMainWindow();
    ColorHistory &colorHistory() { return *m_colorHistory; }
    /** The user's fan decks, read from the preferences folder the first time they are asked for. */
    paints::FanDecks &fanDecks();

    /** The wheel Automatic mode turns on, as the Scheme menu chose it and the settings keep it. */
    color::Wheel automaticWheel() const { return m_automaticWheel; }
    /** Chooses the wheel: kept in the settings, and told to the main window and the preview. */
    void setAutomaticWheel(color::Wheel wheel);

    static int MajorVersion();
    static int MinorVersion();
    static int BugVersion();
    static QString ShortVersion();
    static QString LongVersion();

    // Menu handlers, in the order the design declares them. Each returns false.
    bool AppleAboutTintara_Action();
    bool HelpShow_Action();
    bool CheckforUpdateCheckNow_Action();
    bool HelpInternetReferences_Action();
    bool HelpGuide_Action();
    bool SwapLeftwithTop_Action();
    bool SwapRightwithTop_Action();
    /** Opens the Scheme Preview, following the main window, or brings it to the front. */
    bool SchemePreview_Action();
    /** Opens Suggest Schemes, following the main window, or brings it to the front. */
    bool SchemeSuggestSchemes_Action();
    /** Opens Color Scales, following the main window, or brings it to the front. */
    bool SchemeColorScales_Action();
    /** Puts the main window's scheme on the clipboard, for other programs. */
    bool SchemeCopy_Action();
    /**
     * Opens Colors from Picture, asking for a picture when it has none, or brings it to the
     * front; Use Colors there puts the colors into the main window's panels.
     */
    bool SchemeColorsFromPicture_Action();
    /** Opens the Scheme Preview on its Photo view and asks for a photo of the user's room. */
    bool SchemeOpenRoomPhoto_Action();
    /** Takes colors from a palette file into the main window's panels. */
    bool SchemePasteColors_Action();
    bool SchemeImportColors_Action();
    /** Opens the list of fan decks, or brings it to the front, and asks for a deck to import. */
    bool SchemeImportFanDeck_Action();
    /** Writes the main window's scheme as a palette file. */
    bool SchemeExport_Action();
    /** Writes every scheme of the library in use as one palette file. */
    bool SchemeExportLibrary_Action();
    /** Shows the scheme that stood on screen before (after) the one shown now. */
    bool SchemePreviousColors_Action();
    bool SchemeNextColors_Action();

private:
    QMenuBar *m_applicationMenuBar = nullptr;
    ColorHistory *m_colorHistory = nullptr;
    color::Wheel m_automaticWheel = color::Wheel::Color;
    paints::FanDecks *m_fanDecks = nullptr;
    QPointer<exchange::FanDeckDialog> m_fanDeckDialog;
};

} // namespace tintara
