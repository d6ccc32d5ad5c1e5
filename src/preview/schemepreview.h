// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/harmony.h"
#include "preview/drawing.h"
#include "scheme/scheme.h"

#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tintara {

namespace paints {
class FanDecks;
}

namespace preview {
class CheckPane;
class DrawingView;
class HistoryStrip;
class PhotoView;
} // namespace preview

/**
 * The Scheme Preview window: the scheme drawn in a room, in a web page or as a proportion
 * strip, as seen with a color-vision deficiency or under another light, a board of the six
 * ways of assigning its three colors to the three areas, the check of the scheme beside the
 * drawing, and a strip of the last schemes of the color history.
 *
 * It is a view of a Scheme and of a list of them: setScheme() and setHistory() tell it what to
 * show, and it asks for a new assignment of the colors only through arrangementChosen, and for
 * an entry of the history only through historyEntryChosen. Its choices, size and place are
 * kept in Tintara's settings file.
 */
class SchemePreview : public QWidget
{
    Q_OBJECT
public:
    using Colors = std::array<color::Rgb, 3>;

    SchemePreview();
    ~SchemePreview() override;

    /** The open window, created and shown when there is none. */
    static SchemePreview *instance();
    /** The open window or null. */
    static SchemePreview *existing();

    /** Shows this scheme: the drawing is made again once, when it is next painted. */
    void setScheme(const tintara::Scheme &scheme);
    const tintara::Scheme &scheme() const { return m_scheme; }

    /**
     * Shows the color history: its entries, oldest first, and the one that stands now (-1 for
     * none). The strip shows them newest first.
     */
    void setHistory(const std::vector<tintara::Scheme> &entries, int current);

    /** The wheel the main window's Automatic mode uses, which the check pane names. */
    void setAutomaticWheel(color::Wheel wheel);

    /** The user's fan decks (not owned), whose nearest paints the check shows. */
    void setFanDecks(const paints::FanDecks *decks);

    /** The view drawn: the one chosen, or the room behind the photo while Photo is chosen. */
    preview::View view() const;
    /** Whether the View control shows the user's photo (its last choice) rather than a drawing. */
    bool showsPhoto() const;
    /** Chooses the Photo view. */
    void showPhoto();
    /**
     * Asks for a room photo and shows it on the Photo view; false after Cancel, or after telling
     * the user why it could not be read.
     */
    bool choosePhoto();
    /** The Photo view's page; null until the Photo view was first chosen. */
    preview::PhotoView *photoView() const { return m_photo; }
    preview::Vision vision() const;
    preview::Light light() const;

    /** How often the drawing has been made since the window was built. */
    int renderCount() const;
    /** How often the scheme has been checked since the window was built. */
    int checkCount() const;

    /**
     * "Save Picture...": asks where, then writes the drawing as a PNG at twice its size, or the
     * recolored photo at its full resolution. False after Cancel, or after telling the user why
     * the file could not be written.
     */
    bool savePicture();

signals:
    /** The user chose another assignment: the colors for Top, Left and Right, in that order. */
    void arrangementChosen(const tintara::SchemePreview::Colors &colors);
    /** The user pressed a chip of the history strip: go to entry index (0 is the oldest). */
    void historyEntryChosen(int index);
    /** Use Nearest Paint: the panel of role should take color. */
    void paintChosen(tintara::Role role, tintara::color::Rgb color);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void nameForAccessibility(SchemePreview &window);

    void buildControls();
    void connectHandlers();
    void restoreSettings();
    void saveChoices() const;
    void savePlace() const;

    void choiceChanged();
    void arrangementPressed(int arrangement);
    /** Thumbnails and spoken descriptions, after the scheme or a choice changed. */
    void refreshBoard();
    /** The photo's shares in the check pane, after new surfaces or a change of view. */
    void refreshPhotoShares();
    /** The Photo view's page, made at the first call. */
    preview::PhotoView *photoPage();
    /** Shows the drawing or the photo, as the View control says. */
    void showShownPage();
    preview::ColorMapping mapping() const;
    /** How the drawing and the thumbnails are drawn, as Use Color Scales says. */
    preview::DrawingOptions drawingOptions() const;
    std::array<QString, 3> captions() const;

    tintara::Scheme m_scheme;
    QLabel *m_viewLabel = nullptr;
    QComboBox *m_view = nullptr;
    QCheckBox *m_useScales = nullptr;
    QLabel *m_visionLabel = nullptr;
    QComboBox *m_vision = nullptr;
    QLabel *m_lightLabel = nullptr;
    QComboBox *m_light = nullptr;
    QPushButton *m_savePicture = nullptr;
    QStackedWidget *m_shown = nullptr;
    preview::DrawingView *m_drawing = nullptr;
    preview::PhotoView *m_photo = nullptr;
    QLabel *m_boardLabel = nullptr;
    std::array<QToolButton *, 6> m_arrangements {};
    QButtonGroup *m_board = nullptr;
    preview::CheckPane *m_checkPane = nullptr;
    QLabel *m_historyLabel = nullptr;
    preview::HistoryStrip *m_historyStrip = nullptr;
};

} // namespace tintara
