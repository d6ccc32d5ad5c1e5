// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suggest/suggestioncard.h"

#include "preview/drawing.h"
#include "scheme/check.h"
#include "scheme/suggest.h"
#include "scheme/text.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tintara {

namespace {

// Gives tr() the translation context tintara::SuggestionCard for this file's code without making
// the card a QObject.
struct Card
{
    Q_DECLARE_TR_FUNCTIONS(tintara::SuggestionCard)
};

// The card's measures, all from the height of a line of its font.
struct Measures
{
    // The height of one line of the card's font; every other measure is derived from it.
    int line = 0;
    // The margin around the card's contents.
    int pad = 0;
    // The space between the strip, the panels, the pair rows and the verdict.
    int gap = 0;
    // The height of the proportion strip.
    int strip = 0;
};

Measures measuresOf(const QFont &font)
{
    const int line = QFontMetrics(font).height();
    // For example, a line of 18 gives pad 9, gap 6 and strip 36. A line of 6 gives pad max(4, 3) =
    // 4, gap max(3, 2) = 3 and strip 12. The floors keep small fonts from crowding the card.
    return {line, std::max(4, line / 2), std::max(3, line / 3), 2 * line};
}

int widthOf(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

// Every text is worked out once, here, by checking a scheme that holds only these colors.
// naturalSize, layout, draw and description then only measure and place the stored strings.
SuggestionCard::SuggestionCard(const Colors &colors, const QFont &font)
    : m_colors(colors)
    , m_font(font)
{
    // In pixels from here on: a card measured for the screen is drawn into an image whose
    // dots per inch are its own, and pixels scale with the device pixel ratio alone.
    m_font.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    Scheme scheme;
    scheme.colors = colors;
    const SchemeCheck check = checkScheme(scheme);
    for (Role role : Roles) {
        // Each role's name and hex go into the slot indexOf gives that role, the same slot its
        // color takes in colors.
        const size_t r = size_t(indexOf(role));
        m_names[r] = roleName(role);
        m_hexes[r] = QLatin1Char('#') + colors[r].hex();
    }
    m_distinct = true;
    // m_distinct starts true, and any pair whose least ΔE is below ColorBlindSafeDeltaE makes it
    // false. The least ΔE is the minimum of the normal-vision figure and every deltaEFor figure.
    // For example, deltaE 12 with deltaEFor {8, 15, 9} gives 8, shown with one decimal.
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        const PairFigures &pair = check.pairs[p];
        double least = pair.deltaE;
        for (double e : pair.deltaEFor)
            least = std::min(least, e);
        m_distinct = m_distinct && least >= ColorBlindSafeDeltaE;
        m_pairTitles[p] = pairTitle(pair);
        m_contrasts[p] = contrastText(pair.contrast);
        m_deltaEs[p] = Card::tr("ΔE00 %1").arg(localNumber(least, 1));
    }
    m_verdict = m_distinct ? Card::tr("Color-blind eyes: distinct")
                           : Card::tr("Color-blind eyes: not distinct");
}

QFont SuggestionCard::boldFont() const
{
    QFont bold = m_font;
    bold.setBold(true);
    return bold;
}

QSize SuggestionCard::naturalSize() const
{
    const Measures m = measuresOf(m_font);
    const QFont bold = boldFont();
    int column = 0;
    for (size_t r = 0; r < 3; ++r)
        column = std::max({column, widthOf(bold, m_names[r]), widthOf(m_font, m_hexes[r])});
    int titles = 0, contrasts = 0, deltaEs = 0;
    for (size_t p = 0; p < 3; ++p) {
        titles = std::max(titles, widthOf(m_font, m_pairTitles[p]));
        contrasts = std::max(contrasts, widthOf(m_font, m_contrasts[p]));
        deltaEs = std::max(deltaEs, widthOf(m_font, m_deltaEs[p]));
    }
    const int inner = std::max({3 * column + 2 * m.gap, titles + contrasts + deltaEs + 2 * m.line,
        widthOf(m_font, m_verdict)});
    const int height
        = m.pad + m.strip + m.gap + 2 * m.line + m.gap + 3 * m.line + m.gap + m.line + m.pad;
    return {inner + 2 * m.pad, height};
}

QRect SuggestionCard::stripBox(QSize size) const
{
    const Measures m = measuresOf(m_font);
    return {m.pad, m.pad, size.width() - 2 * m.pad, m.strip};
}

std::vector<SuggestionCard::Text> SuggestionCard::layout(QSize size) const
{
    const Measures m = measuresOf(m_font);
    const int inner = size.width() - 2 * m.pad;
    std::vector<Text> texts;
    // The panels in three equal columns, each under its part of the strip's order.
    int y = m.pad + m.strip + m.gap;
    // Integer division leaves any remainder at the right edge. For example, an inner width of 300
    // with gap 6 gives columns of 96 at pad, pad + 102 and pad + 204.
    const int column = (inner - 2 * m.gap) / 3;
    for (size_t r = 0; r < 3; ++r) {
        const int x = m.pad + int(r) * (column + m.gap);
        texts.push_back({m_names[r], QRect(x, y, column, m.line), true, Qt::AlignCenter});
        texts.push_back({m_hexes[r], QRect(x, y + m.line, column, m.line), false, Qt::AlignCenter});
    }
    // The pairs in rows: the title on the left, the figures right-aligned in their columns.
    y += 2 * m.line + m.gap;
    int contrasts = 0, deltaEs = 0;
    for (size_t p = 0; p < 3; ++p) {
        contrasts = std::max(contrasts, widthOf(m_font, m_contrasts[p]));
        deltaEs = std::max(deltaEs, widthOf(m_font, m_deltaEs[p]));
    }
    // The ΔE column is as wide as its widest text and ends at the inner right edge. The contrast
    // column ends one line height to its left. Each title box stops half a line short of the
    // contrast column.
    const int deltaEX = m.pad + inner - deltaEs;
    const int contrastX = deltaEX - m.line - contrasts;
    for (size_t p = 0; p < 3; ++p) {
        const int top = y + int(p) * m.line;
        texts.push_back(
            {m_pairTitles[p], QRect(m.pad, top, contrastX - m.pad - m.line / 2, m.line)});
        texts.push_back({m_contrasts[p], QRect(contrastX, top, contrasts, m.line), false,
            Qt::AlignRight | Qt::AlignVCenter});
        texts.push_back({m_deltaEs[p], QRect(deltaEX, top, deltaEs, m.line), false,
            Qt::AlignRight | Qt::AlignVCenter});
    }
    y += 3 * m.line + m.gap;
    // The verdict takes the card's whole inner width on the last line.
    texts.push_back({m_verdict, QRect(m.pad, y, inner, m.line)});
    return texts;
}

QImage SuggestionCard::draw(
    QSize size, qreal devicePixelRatio, const QColor &background, const QColor &ink) const
{
    // The image has size × ratio physical pixels. Setting its ratio lets every later step paint in
    // the logical coordinates that layout and stripBox return. The fill comes first because the
    // format has an alpha channel.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    const QRect strip = stripBox(size);
    // The strip is the preview's, its captions left to the lines below, where they have room.
    Scheme scheme;
    scheme.colors = m_colors;
    // The strip is rendered at the strip's logical size and the same ratio, with the Proportions
    // view under normal vision in daylight, then placed at the strip's top-left corner.
    const QImage drawn = preview::drawScheme(scheme, preview::View::Proportions,
        preview::seeing(preview::Vision::Normal, preview::Light::Daylight), strip.size(),
        devicePixelRatio, {true, false});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(strip.topLeft(), drawn);
    painter.setPen(ink);
    const QFont bold = boldFont();
    // Names are drawn in the bold font and every other text in the pixel-sized m_font, the same
    // fonts naturalSize measured with.
    for (const Text &text : layout(size)) {
        painter.setFont(text.bold ? bold : m_font);
        painter.drawText(text.box, int(text.alignment), text.text);
    }
    return image;
}

// The hexes are read in slot order 0, 1, 2 as Top, Left and Right. Each pair reads "title:
// contrast, ΔE", and the pairs are joined with "; " before the verdict.
QString SuggestionCard::description() const
{
    QStringList pairs;
    for (size_t p = 0; p < 3; ++p) {
        pairs << Card::tr("%1: %2, %3").arg(m_pairTitles[p], m_contrasts[p], m_deltaEs[p]);
    }
    return Card::tr("Top %1, Left %2, Right %3; %4; %5")
        .arg(m_hexes[0], m_hexes[1], m_hexes[2], pairs.join(QStringLiteral("; ")), m_verdict);
}

// Width and height are maximised separately, so the result can be larger than any single card. For
// example, (200, 180) and (180, 190) give (200, 190). An empty list gives (0, 0).
QSize boardCardSize(const std::vector<SuggestionCard> &cards)
{
    QSize size(0, 0);
    for (const SuggestionCard &card : cards)
        size = size.expandedTo(card.naturalSize());
    return size;
}

} // namespace tintara
