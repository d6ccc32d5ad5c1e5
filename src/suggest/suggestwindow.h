// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"
#include "scheme/suggest.h"

#include <QFutureWatcher>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

class QMimeData;

namespace tintara {

/**
 * The Suggest Schemes window: which panels keep their color, the harmony and wheel, the
 * requirements per pair and for the whole scheme, and a board of schemes that meet them all,
 * each drawn as the proportion strip. When none can, the reason stands in the board's place.
 *
 * A view of a Scheme: setScheme() tells it the scheme to start from, and it hands a pressed
 * suggestion back only through suggestionChosen. Its choices, size and place are kept in
 * Tintara's settings file.
 */
class SuggestWindow : public QWidget
{
    Q_OBJECT
public:
    using Colors = std::array<color::Rgb, 3>;

    /** The seed of the first board; More takes the next one, so boards can be made again. */
    static constexpr std::uint32_t FirstSeed = 1;

    SuggestWindow();
    ~SuggestWindow() override;

    /** The open window, created when there is none. */
    static SuggestWindow *instance();
    /** The open window or null. */
    static SuggestWindow *existing();

    /**
     * The scheme to start from: its locked colors stay, the others are what to stay near. A
     * new board is drawn from the first seed, unless these are the colors of the suggestion
     * just chosen, whose board stays for the next choice.
     */
    void setScheme(const tintara::Scheme &scheme);

    /** What the controls ask now. */
    SuggestRequest request() const;
    /** The suggestions the board shows, best first; empty when it shows the refusal. */
    const std::vector<Suggestion> &suggestions() const { return m_suggestions; }
    /** The seed of the board shown. */
    std::uint32_t seed() const { return m_seed; }
    /** How many boards have been shown since the window was built. */
    int boards() const { return m_boards; }
    /** Whether a board is being made; the board shown until then is the one before. */
    bool busy() const { return m_computing; }

    /** "More": another board, from the next seed. */
    void more();

signals:
    /** The user pressed a suggestion: its colors for Top, Left and Right, in that order. */
    void suggestionChosen(const tintara::SuggestWindow::Colors &colors);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend void nameForAccessibility(SuggestWindow &window);

    void buildControls();
    void connectHandlers();
    void restoreSettings();
    void saveChoices() const;
    void savePlace() const;

    /** A requirement or lock changed: a new board from the first seed. */
    void requirementsChanged();
    /** Asks for the board of what the controls and the scheme now say. */
    void refresh();
    /** Makes that board on a worker thread. */
    void startBoard();
    /** Shows the board made, or the refusal; or, if more was asked meanwhile, makes that. */
    void boardMade();
    void showBoard(const SuggestResult &result);
    void showLocks();
    void suggestionPressed(int index);

    tintara::Scheme m_scheme;
    std::uint32_t m_seed = FirstSeed;
    std::vector<Suggestion> m_suggestions;
    Colors m_chosen {};
    bool m_hasChosen = false;
    int m_boards = 0;
    QFutureWatcher<SuggestResult> m_work;
    bool m_computing = false;
    bool m_wanted = false;

    std::array<QCheckBox *, 3> m_locks {};
    QLabel *m_harmonyLabel = nullptr;
    QComboBox *m_harmony = nullptr;
    QLabel *m_wheelLabel = nullptr;
    QComboBox *m_wheel = nullptr;
    std::array<QLabel *, 3> m_contrastLabels {};
    std::array<QComboBox *, 3> m_contrast {};
    std::array<QCheckBox *, 3> m_lrv {};
    QCheckBox *m_colorBlind = nullptr;
    QLabel *m_moodLabel = nullptr;
    QComboBox *m_mood = nullptr;
    QWidget *m_board = nullptr;
    QScrollArea *m_boardArea = nullptr;
    std::array<QToolButton *, MaxSuggestions> m_buttons {};
    QLabel *m_refusal = nullptr;
    QPushButton *m_more = nullptr;
};

/**
 * What a suggestion dragged out of the board carries: its three colors as Copy Scheme writes a
 * scheme's (a line a panel, "#RRGGBB", a tab and the panel's name) and Top as Qt's color type
 * (application/x-color).
 */
QMimeData *suggestionMimeData(const SuggestWindow::Colors &colors);

} // namespace tintara
