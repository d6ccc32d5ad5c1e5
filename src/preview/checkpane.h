// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/harmony.h"
#include "scheme/check.h"

#include <QWidget>

#include <array>
#include <optional>
#include <span>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tintara::paints {
class FanDecks;
}

namespace tintara::preview {

/**
 * How far, in points of percent, a surface's part of the painted surfaces may be from its part
 * of 60/30/10 (Top, Left, Right) before the check warns.
 */
inline constexpr double FarFromProportions = 15;

/**
 * Whether the shares of a photo that Top, Left and Right cover are far from 60/30/10: taken as
 * parts of the painted surfaces alone (what stays as photographed does not count), one of them
 * is more than FarFromProportions points from its own. Nothing painted is not far.
 */
bool farFromProportions(const std::array<double, 3> &shares);

/**
 * The check of a scheme beside its drawing: first the verdicts with their rules, then for each pair
 * of colors the contrast ratio, the lightness, LRV and CIEDE2000 differences with their verdicts;
 * for each color its figures in the color spaces the check knows; the harmony on each hue wheel;
 * and "Copy Report", which puts the whole check on the clipboard.
 *
 * Every figure is a label of its own whose accessible name is the check's sentence for it. A
 * new scheme sets only the texts that changed, so a step of one slider touches the labels of
 * the figures that step moved.
 */
class CheckPane : public QWidget
{
    Q_OBJECT
public:
    explicit CheckPane(QWidget *parent = nullptr);

    /** Checks the scheme and shows the figures; nothing is computed when its colors are shown. */
    void setScheme(const tintara::Scheme &scheme);
    const SchemeCheck &check() const { return m_check; }
    /** How often the check has been computed since the pane was built. */
    int checks() const { return m_checks; }

    /**
     * The wheel the main window's Automatic mode turns Top on, said under the harmonies, with
     * what it does to a near-neutral Top.
     */
    void setAutomaticWheel(color::Wheel wheel);
    /**
     * On the Photo view, the part of the photo each surface covers, under the captions given,
     * and a warning when they are far from 60/30/10; none hides the lines.
     */
    void setPhotoShares(
        const std::optional<std::array<double, 3>> &shares, const std::array<QString, 3> &captions);
    color::Wheel automaticWheel() const { return m_automaticWheel; }

    /**
     * The user's fan decks (not owned; null for none): each color's nearest paint in each deck
     * with a button that takes it, and a measured LRV in the figures for a color that is a paint.
     */
    void setFanDecks(const paints::FanDecks *decks);

    /**
     * Puts the whole check on the clipboard as plain text, with the Markdown report as a second
     * format (text/markdown) of the same data.
     */
    void copyReport() const;
    /** The sections the pane shows beside the check's own, as a report carries them. */
    ReportExtras reportExtras() const;

    /** As wide as the widest figures need, whatever the scheme: the pane keeps its width. */
    QSize sizeHint() const override;
    /** As wide as the figures need without scrolling sideways. */
    QSize minimumSizeHint() const override;

signals:
    /** Use Nearest Paint: the panel of role should take color, the paint nearest its own. */
    void paintChosen(tintara::Role role, tintara::color::Rgb color);

private:
    // One figure: what it is, its value, and its verdict or warning, empty while there is none
    // (null where the check never gives one).
    struct Row
    {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
        QLabel *note = nullptr;
    };
    using Rows = std::vector<Row>;

    enum class Shape {
        // A short figure, its verdict or guidance beside it. Short figures and one-line figures
        // take the room of the widest figures of their kind, so that the pane keeps its width
        // and its layout whatever it shows.
        Beside,
        // A list of figures under its caption, its warning on the line below.
        Listed,
        // A few figures on one line over the whole width; no note.
        Figures,
        // Words over the whole width, wrapped; no note.
        Words,
        // A verdict: its rule over the whole width, the verdict under it, both wrapped; no note.
        Verdict,
    };

    QLabel *heading(const QString &name, const QString &text, int &row);
    Rows addRows(const QString &prefix, std::span<const char *const> keys,
        std::span<const CheckLine> lines, std::span<const Shape> shapes,
        const std::vector<QSize> &rooms, int &row);
    static void showLines(const Rows &rows, std::span<const CheckLine> lines);
    void showAutomaticWheel();
    void addPaintRows();
    void showPaints();
    void recheck(const tintara::Scheme &scheme);

    SchemeCheck m_check;
    std::array<color::Rgb, 3> m_shownColors {};

    QScrollArea *m_scroll = nullptr;
    QGridLayout *m_grid = nullptr;
    std::array<Rows, std::tuple_size_v<decltype(SchemeCheck::pairs)>> m_pairRows;
    std::array<Rows, std::tuple_size_v<decltype(SchemeCheck::colors)>> m_colorRows;
    Rows m_harmonyRows;
    Rows m_summaryRows;
    color::Wheel m_automaticWheel = color::Wheel::Color;
    QLabel *m_automaticLabel = nullptr;
    QLabel *m_automaticWheelText = nullptr;
    QLabel *m_automaticNote = nullptr;
    QLabel *m_photoHeading = nullptr;
    std::array<QLabel *, 3> m_photoShares {};
    QLabel *m_photoNote = nullptr;
    const paints::FanDecks *m_decks = nullptr;
    // The first row of the paints, kept free until there are decks to show.
    int m_paintsRow = 0;
    QLabel *m_paintsHeading = nullptr;
    struct PaintRow
    {
        QLabel *caption = nullptr;
        QLabel *matches = nullptr;
        QPushButton *use = nullptr;
        std::optional<color::Rgb> nearest;
        // The color whose paints are shown.
        std::optional<color::Rgb> shownFor;
    };
    std::array<PaintRow, 3> m_paintRows;
    QPushButton *m_copyReport = nullptr;
    int m_checks = 0;
    int m_width = 0;
    int m_minimumWidth = 0;
};

} // namespace tintara::preview
