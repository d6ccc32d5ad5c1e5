// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/svg.h"

#include "formats/detail.h"
#include "scheme/check.h"

namespace tintara::formats {

using detail::Texts;

namespace {

// Layout in px. Column c starts at 20 + c × 310, so the three columns start at 20, 330 and 640,
// and the last ends at 940, which is SheetWidth less the margin.
constexpr int Margin = 20;
constexpr int ColumnWidth = 300;
constexpr int ColumnGap = 10;
constexpr int SwatchTop = 64;
constexpr int SwatchHeight = 180;

// Text from outside and from translations alike: either may hold what would end an element.
QString escaped(const QString &text)
{
    // Used for element text as well as attributes.
    return detail::xmlAttribute(text);
}

// Gives "label: value", or "label: value (note)" when the line has a note.
QString figure(const CheckLine &line)
{
    const QString figure = Texts::tr("%1: %2").arg(line.label, line.value);
    return line.note.isEmpty() ? figure : Texts::tr("%1 (%2)").arg(figure, line.note);
}

// Content is escaped; the coordinates are integers, so they need no escaping.
QString text(int x, int y, int size, const QString &content, bool bold = false)
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4>%5</text>\n")
        .arg(x)
        .arg(y)
        .arg(size)
        .arg(bold ? QStringLiteral(" font-weight=\"bold\"") : QString(), escaped(content));
}

// Sheet `index` starts at top = 20 + index × 470; for example, the second sheet (index 1) starts
// at 490.
QString sheet(const NumberedScheme &numbered, int index)
{
    const int top = Margin + index * SheetHeight;
    const Scheme &scheme = numbered.scheme;
    // Computed once per scheme. check.colors is indexed by the same column number as the swatches.
    const SchemeCheck check = checkScheme(scheme);
    // The group's title element names the scheme for viewers that show it.
    QString svg = QStringLiteral("<g>\n<title>") + escaped(schemeTitle(numbered))
        + QStringLiteral("</title>\n");
    svg += text(Margin, top + 44, 28, schemeTitle(numbered), true);
    for (Role role : Roles) {
        const int c = indexOf(role);
        const int x = Margin + c * (ColumnWidth + ColumnGap);
        svg += QStringLiteral("<rect class=\"swatch\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                              "fill=\"%5\" stroke=\"#808080\" stroke-width=\"1\"/>\n")
                   .arg(x)
                   .arg(top + SwatchTop)
                   .arg(ColumnWidth)
                   .arg(SwatchHeight)
                   .arg(detail::hexLower(scheme.color(role)));
        // A long note is cut at its column's edge: SVG 1.1 has no wrapping, and a line that ran
        // on would write over the next panel's words.
        const QString clip = QStringLiteral("column-%1-%2").arg(index).arg(c);
        // The clip starts 6 px under the swatch, at top + 250, and is 100 px tall, down to top +
        // 350. That covers the four text baselines at 272 to 338. Its id, for example
        // "column-1-2", is unique per sheet and column.
        svg += QStringLiteral("<clipPath id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                              "height=\"100\"/></clipPath>\n<g clip-path=\"url(#%1)\">\n")
                   .arg(clip)
                   .arg(x)
                   .arg(top + SwatchTop + SwatchHeight + 6)
                   .arg(ColumnWidth);
        // The first of these lines gives the hex, and the sixth gives the LRV figure.
        const ColorLines lines = colorLines(check.colors[size_t(c)]);
        svg += text(x, top + 272, 18, roleName(role), true);
        svg += text(x, top + 294, 14, noteText(scheme, role));
        svg += text(x, top + 316, 14, lines[0].value);
        svg += text(x, top + 338, 14, figure(lines[5]));
        svg += QStringLiteral("</g>\n");
    }
    // One row per pair, 22 px apart from top + 378; for example, p = 2 sits at top + 422, above
    // the footnote at top + 450.
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        const PairLines lines = pairLines(check.pairs[p]);
        svg += text(Margin, top + 378 + int(p) * 22, 14,
            Texts::tr("%1 \u2014 %2; %3")
                .arg(pairTitle(check.pairs[p]), figure(lines[0]), figure(lines[2])));
    }
    // The footnote labels its note with the first color's LRV label.
    svg += text(Margin, top + 450, 12,
        Texts::tr("%1: %2").arg(colorLines(check.colors[0])[5].label, lrvEstimateNote()));
    svg += QStringLiteral("</g>\n");
    return svg;
}

} // namespace

// Height is 2 × 20 + schemes × 470, so two schemes give 980 px. An empty document gives a 40 px
// sheet holding only the background and the title.
QByteArray writeSvg(const Document &document)
{
    const int height = 2 * Margin + int(document.schemes.size()) * SheetHeight;
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                 "width=\"%1px\" height=\"%2px\" viewBox=\"0 0 %1 %2\" "
                                 "font-family=\"Arial, Helvetica, 'Liberation Sans', sans-serif\" "
                                 "fill=\"#000000\">\n")
                      .arg(SheetWidth)
                      .arg(height);
    svg += QStringLiteral("<title>") + escaped(document.name) + QStringLiteral("</title>\n");
    // An opaque white background, so the swatches and black text are seen against white whatever
    // the viewer's backdrop.
    svg += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>\n")
               .arg(SheetWidth)
               .arg(height);
    for (qsizetype i = 0; i < document.schemes.size(); ++i)
        svg += sheet(document.schemes[i], int(i));
    svg += QStringLiteral("</svg>\n");
    // UTF-8, as the XML declaration states.
    return svg.toUtf8();
}

} // namespace tintara::formats
