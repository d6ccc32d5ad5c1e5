// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/card.h"

#include "preview/drawing.h"
#include "scheme/check.h"
#include "scheme/text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImageWriter>
#include <QPainter>

namespace tintara::preview {

namespace {

// Draws a fixed-layout card for a scheme, in logical pixels of CardSize multiplied by a device
// pixel ratio. It has the scheme's name as a title, the Room drawing of the scheme in daylight
// with normal vision, and one column per role. Each column holds a swatch, the role's name, its
// note and two lines from the scheme check. Below come one line per pair of colors and a footnote.
// cardSwatch gives the swatch rectangles so that other code can find them on the card. cardPng
// encodes a card as PNG bytes in memory.
constexpr int Margin = 20;
constexpr int ColumnWidth = 240;
constexpr int ColumnGap = 20;
// It is 760 wide, which equals three columns and two gaps: 3×240 + 2×20.
constexpr QRect RoomArea {Margin, 64, 760, 400};
constexpr int SwatchTop = 484;
// The swatches span y 484 to 604. The texts below start at 612, 638, 660 and 682, and the pair
// lines start at 720, 24 pixels apart.
constexpr int SwatchHeight = 120;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::Card)
};

// Gives "label: value", with the note in parentheses only when there is one.
QString figure(const CheckLine &line)
{
    const QString figure = Texts::tr("%1: %2").arg(line.label, line.value);
    return line.note.isEmpty() ? figure : Texts::tr("%1 (%2)").arg(figure, line.note);
}

QFont font(int pixels, bool bold = false)
{
    // The families the package depends on first, so a card looks the same on every machine that
    // has them; a generic family after them.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("sans-serif")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// One line of text, elided at the width rather than written over its neighbour.
void line(QPainter &painter, const QRect &box, const QString &text)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace

QRect cardSwatch(Role role)
{
    // Columns step by 260 from the margin. An index of 1 gives x = 20 + 260 = 280.
    return {
        Margin + indexOf(role) * (ColumnWidth + ColumnGap), SwatchTop, ColumnWidth, SwatchHeight};
}

QImage drawCard(const Scheme &scheme, qreal devicePixelRatio)
{
    // The image holds no alpha, so it is filled white before anything is drawn.
    QImage card(CardSize * devicePixelRatio, QImage::Format_RGB32);
    card.setDevicePixelRatio(devicePixelRatio);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    QString title = singleLine(scheme.name).trimmed();
    // A name that is empty after trimming is shown as "Untitled".
    if (title.isEmpty())
        title = Texts::tr("Untitled");
    painter.setFont(font(28, true));
    line(painter, {Margin, 12, CardSize.width() - 2 * Margin, 44}, title);

    // The view, vision and light are fixed rather than taken from the preview, so every card shows
    // the scheme the same way.
    painter.drawImage(RoomArea.topLeft(),
        drawScheme(scheme, View::Room, Vision::Normal, Light::Daylight, RoomArea.size(),
            devicePixelRatio));

    const SchemeCheck check = checkScheme(scheme);
    for (Role role : Roles) {
        const QRect swatch = cardSwatch(role);
        const color::Rgb rgb = scheme.color(role);
        // An outline of filled pixels around the swatch, never a stroke that could reach into it.
        painter.fillRect(swatch.adjusted(-1, -1, 1, 1), QColor(128, 128, 128));
        painter.fillRect(swatch, QColor(rgb.red, rgb.green, rgb.blue));
        painter.setPen(Qt::black);
        const ColorLines lines = colorLines(check.colors[size_t(indexOf(role))]);
        const int x = swatch.left();
        painter.setFont(font(18, true));
        line(painter, {x, SwatchTop + SwatchHeight + 8, ColumnWidth, 24}, roleName(role));
        painter.setFont(font(14));
        line(painter, {x, SwatchTop + SwatchHeight + 34, ColumnWidth, 20},
            singleLine(scheme.note(role)).trimmed());
        line(painter, {x, SwatchTop + SwatchHeight + 56, ColumnWidth, 20}, lines[0].value);
        // The first line's value is shown without its label. The sixth line is shown with its
        // label and any note.
        line(painter, {x, SwatchTop + SwatchHeight + 78, ColumnWidth, 20}, figure(lines[5]));
    }
    painter.setFont(font(14));
    // Each pair shows its title with the first and third lines of its check, on a row of its own
    // across the full width.
    for (size_t p = 0; p < check.pairs.size(); ++p) {
        const PairLines lines = pairLines(check.pairs[p]);
        line(painter,
            {Margin, SwatchTop + SwatchHeight + 116 + int(p) * 24, CardSize.width() - 2 * Margin,
                20},
            Texts::tr("%1 \u2014 %2; %3")
                .arg(pairTitle(check.pairs[p]), figure(lines[0]), figure(lines[2])));
    }
    painter.setFont(font(12));
    painter.setPen(QColor(85, 85, 85));
    // The footnote takes its label from the sixth line of the first color, the same line shown
    // under each swatch.
    line(painter, {Margin, CardSize.height() - 36, CardSize.width() - 2 * Margin, 20},
        Texts::tr("%1: %2").arg(colorLines(check.colors[0])[5].label, lrvEstimateNote()));
    return card;
}

QByteArray cardPng(const Scheme &scheme)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A PNG written from memory cannot fail short of memory itself; an empty result says so.
    if (!writer.write(drawCard(scheme)))
        return {};
    return bytes;
}

} // namespace tintara::preview
