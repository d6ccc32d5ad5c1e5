// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/scales.h"
#include "scheme/scheme.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace tintara {

class ContrastGridModel;
class ScaleSwatch;

/**
 * The Color Scales window: Top, Left, Right and the neutral scale as rows of swatches, each with
 * its hex and its contrast against the background chosen (white, dark, black, a panel's color or
 * a hex), and the contrast grid of one scale against itself or the neutral scale.
 *
 * A view of a Scheme: setScheme() tells it what to show, and it changes nothing of the scheme.
 * Its choices, size and place are kept in Tintara's settings file.
 */
class ScalesWindow : public QWidget
{
    Q_OBJECT
public:
    /** The backgrounds offered, in the order of the choice. */
    enum class Background { White, Dark, Black, Top, Left, Right, Hex };
    /** The dark background: the surface dark themes commonly use, softer than black. */
    static constexpr color::Rgb DarkBackground {18, 18, 18};
    /** The scale the neutral scale is, in scales() and the grid's choice. */
    static constexpr int Neutral = 3;

    ScalesWindow();
    ~ScalesWindow() override;

    /** The open window, created when there is none. */
    static ScalesWindow *instance();
    /** The open window or null. */
    static ScalesWindow *existing();

    /** The scheme whose scales to show; the scales are made again at once. */
    void setScheme(const tintara::Scheme &scheme);

    /** The background the scales are measured against now. */
    color::Rgb background() const { return m_background; }
    /** Top, Left, Right and the neutral scale, as shown. */
    const color::SchemeScales &scales() const { return m_scales; }
    /** The grid shown: the chosen scale's steps against its own or the neutral scale's. */
    const color::ContrastGrid &grid() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void nameForAccessibility(ScalesWindow &window);

    void buildControls();
    void connectHandlers();
    void restoreSettings();
    void saveChoices() const;
    void savePlace() const;

    /** The background the choice says, or the hex field for Hex (the last good color while the
     * text is none); the field shows the background of every other choice. */
    void backgroundChanged();
    void refresh();
    void showGrid();
    void copied(color::Rgb color);

    tintara::Scheme m_scheme;
    color::Rgb m_background {255, 255, 255};
    color::SchemeScales m_scales {};

    QComboBox *m_backgroundChoice = nullptr;
    QLineEdit *m_backgroundHex = nullptr;
    std::array<QLabel *, 4> m_scaleLabels {};
    std::array<std::array<ScaleSwatch *, color::ScaleSize>, 4> m_swatches {};
    QLabel *m_notes = nullptr;
    QComboBox *m_gridScale = nullptr;
    QComboBox *m_gridAgainst = nullptr;
    QLabel *m_gridCaption = nullptr;
    QTableView *m_grid = nullptr;
    ContrastGridModel *m_model = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace tintara
