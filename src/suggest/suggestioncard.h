// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace tintara {

/**
 * One suggestion on the board: the preview's proportion strip of its colors, under it each
 * panel's name and hex value, each pair's contrast and its least CIEDE2000 under normal vision
 * and the dichromacies, and whether the scheme is distinct for color-blind eyes (every pair at
 * least ColorBlindSafeDeltaE apart, as Suggest asks it).
 *
 * Laid out in device-independent pixels from the font's own measures, so that every text has
 * the room it needs in every language, and drawn at the device pixel ratio, so that the text
 * grows with the screen as the strip does.
 */
class SuggestionCard
{
public:
    using Colors = std::array<color::Rgb, 3>;

    /** One text of the card and the box it is drawn in. */
    struct Text
    {
        QString text;
        QRect box;
        bool bold = false;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    SuggestionCard(const Colors &colors, const QFont &font);

    /** The least size that holds every text of this card whole. */
    QSize naturalSize() const;
    /**
     * The texts laid out in a card of size (at least naturalSize(); a board gives all its
     * cards the size of its largest): the names and hexes in three columns, the pairs in rows.
     */
    std::vector<Text> layout(QSize size) const;
    /** Where the proportion strip goes in a card of size. */
    QRect stripBox(QSize size) const;
    /** The card drawn at size times ratio pixels, its text in ink on background. */
    QImage draw(
        QSize size, qreal devicePixelRatio, const QColor &background, const QColor &ink) const;
    /** The card's figures in a sentence, for the tooltip and screen readers. */
    QString description() const;
    /** Whether every pair stays apart for color-blind eyes. */
    bool distinctForColorBlindEyes() const { return m_distinct; }

    /** The font of the figures, in pixels, and the bold one of the panels' names. */
    QFont font() const { return m_font; }
    QFont boldFont() const;

private:
    Colors m_colors;
    QFont m_font;
    std::array<QString, 3> m_names;
    std::array<QString, 3> m_hexes;
    std::array<QString, 3> m_pairTitles;
    std::array<QString, 3> m_contrasts;
    std::array<QString, 3> m_deltaEs;
    QString m_verdict;
    bool m_distinct = false;
};

/** The size every card of a board takes: the largest natural size among them. */
QSize boardCardSize(const std::vector<SuggestionCard> &cards);

} // namespace tintara
