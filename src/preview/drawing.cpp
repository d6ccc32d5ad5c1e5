// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/drawing.h"

#include "preview/legibility.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintara::preview {

namespace {

// Free functions have no tr() of their own; this gives them the context lupdate files them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::preview)
};

// The paints of a drawing: the three areas, then the neutral parts that are no area's.
enum class Paint : quint8 { Main, Secondary, Accent, Floor, Outline, Chrome, Backdrop };
constexpr int PaintCount = 7;

constexpr std::array<color::Rgb, PaintCount - 3> NeutralColors = {{
    {158, 158, 158}, // floor
    {51, 51, 51}, // outline
    {214, 214, 214}, // window chrome
    {242, 242, 242}, // backdrop, address bar
}};

// A drawing as whole-pixel rectangles. Each shape lies inside its parent and apart from its
// siblings, so what shows of a shape is its area less its children's: the pixel count of every
// paint follows without drawing anything, and the layout can be tuned against it.
struct Shape
{
    QRect rect;
    Paint paint;
    int parent;
};

struct Text
{
    QRect box;
    Paint surface;
    QString text;
    int pixelSize;
    bool bold;
    Qt::Alignment alignment;
};

class Scene
{
public:
    explicit Scene(QSize size = {})
        : m_size(size)
    { }

    int add(const QRect &rect, Paint paint, int parent = -1)
    {
        m_shapes.push_back({rect, paint, parent});
        return int(m_shapes.size()) - 1;
    }
    // A frame of thickness t just inside rect, as four shapes.
    void addRing(const QRect &rect, int t, Paint paint, int parent)
    {
        if (rect.width() < 2 * t || rect.height() <= 2 * t)
            return;
        add({rect.x(), rect.y(), rect.width(), t}, paint, parent);
        add({rect.x(), rect.bottom() - t + 1, rect.width(), t}, paint, parent);
        add({rect.x(), rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
        add({rect.right() - t + 1, rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
    }
    void addText(const Text &text) { m_texts.push_back(text); }

    // The pixels each of the three areas shows.
    std::array<qint64, 3> areaPixels() const
    {
        std::vector<qint64> visible(m_shapes.size());
        for (size_t i = 0; i < m_shapes.size(); ++i)
            visible[i] = qint64(m_shapes[i].rect.width()) * m_shapes[i].rect.height();
        for (const Shape &shape : m_shapes) {
            if (shape.parent >= 0)
                visible[size_t(shape.parent)] -= qint64(shape.rect.width()) * shape.rect.height();
        }
        std::array<qint64, 3> pixels {};
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            const int paint = int(m_shapes[i].paint);
            if (paint < 3)
                pixels[size_t(paint)] += visible[i];
        }
        return pixels;
    }

    const std::vector<Shape> &shapes() const { return m_shapes; }
    const std::vector<Text> &texts() const { return m_texts; }

    // The shapes the pixel count would get wrong: one outside the drawing or its parent, or
    // over a sibling. One line each, none when the layout holds.
    QStringList faults() const
    {
        const auto where = [](const QRect &r) {
            return QStringLiteral("(%1, %2, %3 x %4)")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QStringList faults;
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            const Shape &shape = m_shapes[i];
            const bool outermost = shape.parent < 0;
            const QRect bounds
                = outermost ? QRect(QPoint(0, 0), m_size) : m_shapes[size_t(shape.parent)].rect;
            if (shape.rect.isEmpty() || !bounds.contains(shape.rect)) {
                const QString container = outermost
                    ? QStringLiteral("the drawing")
                    : QStringLiteral("its parent %1").arg(shape.parent);
                faults << QStringLiteral("shape %1 %2 is not inside %3 %4")
                              .arg(i)
                              .arg(where(shape.rect), container, where(bounds));
            }
            for (size_t j = 0; j < i; ++j) {
                const Shape &other = m_shapes[j];
                if (other.parent == shape.parent && other.rect.intersects(shape.rect)) {
                    faults << QStringLiteral("shape %1 %2 overlaps its sibling %3 %4")
                                  .arg(i)
                                  .arg(where(shape.rect))
                                  .arg(j)
                                  .arg(where(other.rect));
                }
            }
        }
        return faults;
    }

private:
    QSize m_size;
    std::vector<Shape> m_shapes;
    std::vector<Text> m_texts;
};

int px(double value)
{
    return int(std::lround(value));
}

// How far the secondary and accent areas are from their shares, in pixels (positive: too few).
std::array<qint64, 2> shortfall(const Scene &scene)
{
    const std::array<qint64, 3> pixels = scene.areaPixels();
    const qint64 painted = pixels[0] + pixels[1] + pixels[2];
    return {
        (painted * Shares[1] + 50) / 100 - pixels[1], (painted * Shares[2] + 50) / 100 - pixels[2]};
}

struct Captions
{
    std::array<QString, 3> texts;
    bool shown = true;
};

// An elevation of a room: the wall; trim at the ceiling and the floor, a door in its casing, a
// sofa, a side table and a picture's frame; cushions, the picture, a vase and the door knob;
// a floor and outlines that belong to no area. The door's width and the picture's width are
// what the tuning moves.
Scene room(int width, int height, int doorWidth, int canvasWidth, const Captions &captions)
{
    Scene scene(QSize(width, height));
    const int w = width;
    const int t = std::max(1, px(std::min(width, height) / 320.0));
    const int floorHeight = std::max(2, px(height * 0.14));
    const int h = height - floorHeight; // the wall's height
    const int wall = scene.add({0, 0, w, h}, Paint::Main);
    const int floor = scene.add({0, h, w, floorHeight}, Paint::Floor);
    scene.add({0, h, w, t}, Paint::Outline, floor);

    const int crownHeight = std::max(2 * t + 1, px(h * 0.035));
    const int crown = scene.add({0, 0, w, crownHeight}, Paint::Secondary, wall);
    scene.add({0, crownHeight - t, w, t}, Paint::Outline, crown);

    // The door, from the floor up, in its casing.
    const int doorX = px(w * 0.06);
    const int doorTop = px(h * 0.2);
    const int casingWidth = std::max(2, px(w * 0.012));
    const int casing = scene.add({doorX, doorTop, doorWidth, h - doorTop}, Paint::Secondary, wall);
    const QRect leaf(doorX + casingWidth, doorTop + casingWidth, doorWidth - 2 * casingWidth,
        h - doorTop - casingWidth);
    scene.addRing(leaf, t, Paint::Outline, casing);
    const int inset = std::max(t + 2, px(leaf.width() * 0.16));
    const int panelHeight = (leaf.height() - 3 * inset) / 2;
    const int panelWidth = leaf.width() - 2 * inset;
    if (panelWidth > 2 * t + 2 && panelHeight > 2 * t + 2) {
        scene.addRing({leaf.x() + inset, leaf.y() + inset, panelWidth, panelHeight}, t,
            Paint::Outline, casing);
        scene.addRing(
            {leaf.x() + inset, leaf.y() + 2 * inset + panelHeight, panelWidth, panelHeight}, t,
            Paint::Outline, casing);
    }
    // The knob sits beside the panels and below the leaf's middle, where there is room for it:
    // a long, low room has none.
    const int knob = std::max(2, px(w * 0.009));
    if (inset - t - 2 >= knob && leaf.height() - leaf.height() / 2 - t >= knob) {
        scene.add({leaf.right() - t - 1 - knob, leaf.y() + leaf.height() / 2, knob, knob},
            Paint::Accent, casing);
    }

    // Baseboards on either side of the door.
    const int baseHeight = std::max(2 * t + 2, px(h * 0.05));
    const int baseTop = h - baseHeight;
    const int leftBoard = scene.add({0, baseTop, doorX, baseHeight}, Paint::Secondary, wall);
    if (doorX > 0)
        scene.add({0, baseTop, doorX, t}, Paint::Outline, leftBoard);
    const int doorRight = doorX + doorWidth;
    const int rightBoard
        = scene.add({doorRight, baseTop, w - doorRight, baseHeight}, Paint::Secondary, wall);
    scene.add({doorRight, baseTop, w - doorRight, t}, Paint::Outline, rightBoard);

    // The sofa stands on its legs in front of the right baseboard.
    const int sofaLeft = px(w * 0.5);
    const int sofaRight = px(w * 0.93);
    const int sofaWidth = sofaRight - sofaLeft;
    const int backTop = px(h * 0.62);
    const int armTop = px(h * 0.69);
    const int seatTop = px(h * 0.76);
    const int arm = std::max(2, px(sofaWidth * 0.08));
    const int inner = sofaWidth - 2 * arm;
    const int back
        = scene.add({sofaLeft + arm, backTop, inner, seatTop - backTop}, Paint::Secondary, wall);
    const int seat
        = scene.add({sofaLeft + arm, seatTop, inner, baseTop - seatTop}, Paint::Secondary, wall);
    scene.add({sofaLeft + arm, seatTop, inner, t}, Paint::Outline, seat);
    const int leftArm
        = scene.add({sofaLeft, armTop, arm, baseTop - armTop}, Paint::Secondary, wall);
    scene.add({sofaLeft + arm - t, armTop, t, baseTop - armTop}, Paint::Outline, leftArm);
    const int rightArm
        = scene.add({sofaRight - arm, armTop, arm, baseTop - armTop}, Paint::Secondary, wall);
    scene.add({sofaRight - arm, armTop, t, baseTop - armTop}, Paint::Outline, rightArm);
    const int legWidth = std::max(1, arm / 2);
    scene.add(
        {sofaLeft + arm / 4, baseTop + t, legWidth, baseHeight - t}, Paint::Outline, rightBoard);
    scene.add({sofaRight - arm / 4 - legWidth, baseTop + t, legWidth, baseHeight - t},
        Paint::Outline, rightBoard);
    const int cushionWidth = px(inner * 0.2);
    const int cushionHeight = px((seatTop - backTop) * 0.65);
    const int cushionMargin = px(inner * 0.06);
    scene.add(
        {sofaLeft + arm + cushionMargin, seatTop - cushionHeight, cushionWidth, cushionHeight},
        Paint::Accent, back);
    scene.add({sofaRight - arm - cushionMargin - cushionWidth, seatTop - cushionHeight,
                  cushionWidth, cushionHeight},
        Paint::Accent, back);

    // The picture over the sofa, in a frame of the trim's color.
    const int canvasHeight = px(h * 0.22);
    const int frameWidth = std::max(1, px(std::min(w, h) * 0.012));
    const int frameTop = px(h * 0.15);
    const int frameLeft = (sofaLeft + sofaRight) / 2 - (canvasWidth + 2 * frameWidth) / 2;
    const int frame = scene.add(
        {frameLeft, frameTop, canvasWidth + 2 * frameWidth, canvasHeight + 2 * frameWidth},
        Paint::Secondary, wall);
    const QRect canvas(frameLeft + frameWidth, frameTop + frameWidth, canvasWidth, canvasHeight);
    scene.add(canvas, Paint::Accent, frame);

    // A side table with a vase between the door and the sofa, where there is room for one.
    const int gap = sofaLeft - doorRight;
    const int tableWidth = px(gap * 0.6);
    const int tableTop = px(h * 0.7);
    const int tableThickness = std::max(2, px(h * 0.025));
    const int tableLeg = std::max(1, px(tableWidth * 0.1));
    if (tableWidth >= 6 && baseTop - tableTop - tableThickness > 0) {
        const int tableLeft = doorRight + (gap - tableWidth) / 2;
        scene.add({tableLeft, tableTop, tableWidth, tableThickness}, Paint::Secondary, wall);
        const int legHeight = baseTop - tableTop - tableThickness;
        scene.add({tableLeft + tableLeg, tableTop + tableThickness, tableLeg, legHeight},
            Paint::Secondary, wall);
        scene.add(
            {tableLeft + tableWidth - 2 * tableLeg, tableTop + tableThickness, tableLeg, legHeight},
            Paint::Secondary, wall);
        const int vaseWidth = std::max(2, px(tableWidth * 0.4));
        const int bodyHeight = px(h * 0.085);
        const int neckHeight = px(h * 0.04);
        const int neckWidth = std::max(1, vaseWidth / 2);
        const int vaseLeft = tableLeft + (tableWidth - vaseWidth) / 2;
        scene.add({vaseLeft, tableTop - bodyHeight, vaseWidth, bodyHeight}, Paint::Accent, wall);
        scene.add({vaseLeft + (vaseWidth - neckWidth) / 2, tableTop - bodyHeight - neckHeight,
                      neckWidth, neckHeight},
            Paint::Accent, wall);
    }

    if (captions.shown) {
        const int size = std::max(8, px(height / 24.0));
        const int line = px(size * 1.5);
        const int pad = std::max(2, size / 2);
        // Walls: in the band between the crown and the door's top, left of the picture.
        const int band = doorTop - crownHeight;
        scene.addText({QRect(doorX, crownHeight + (band - line) / 2, frameLeft - doorX - pad,
                           std::min(line, band)),
            Paint::Main, captions.texts[0], size, true, Qt::AlignLeft | Qt::AlignVCenter});
        // Trim: on the sofa's seat, below its seam.
        scene.addText(
            {QRect(sofaLeft + arm + pad, seatTop + t, inner - 2 * pad, baseTop - seatTop - t),
                Paint::Secondary, captions.texts[1], size, true, Qt::AlignCenter});
        // Accents: on the picture.
        scene.addText({canvas.adjusted(pad, 0, -pad, 0), Paint::Accent, captions.texts[2], size,
            true, Qt::AlignCenter});
    }
    return scene;
}

Scene tunedRoom(int width, int height, const Captions &captions)
{
    // The door moves pixels between the wall and the trim a column at a time, the picture
    // between the wall and the accents; their frames and outlines follow, so a few rounds
    // settle it to within a column of each.
    const int h = height - std::max(2, px(height * 0.14));
    const int doorColumn = std::max(1, h - px(h * 0.2));
    const int canvasColumn = std::max(1, px(h * 0.22));
    const int sofaLeft = px(width * 0.5);
    const int doorX = px(width * 0.06);
    const int casingWidth = std::max(2, px(width * 0.012));
    const int sofaWidth = px(width * 0.93) - sofaLeft;
    int door = px(width * 0.13);
    int canvas = px(width * 0.3);
    Scene scene;
    for (int round = 0; round < 8; ++round) {
        door = std::clamp(
            door, 2 * casingWidth + 2, std::max(2 * casingWidth + 2, sofaLeft - doorX - 2));
        canvas = std::clamp(canvas, 1, std::max(1, sofaWidth));
        scene = room(width, height, door, canvas, captions);
        const std::array<qint64, 2> missing = shortfall(scene);
        const int moreDoor = int(missing[0] / doorColumn);
        const int moreCanvas = int(missing[1] / canvasColumn);
        if (moreDoor == 0 && moreCanvas == 0)
            break;
        door += moreDoor;
        canvas += moreCanvas;
    }
    return scene;
}

// A web page in a browser window: the page's background; the header, the cards and the footer;
// the logo, the button, the cards' pictures and the links' underlines. The window's frame
// belongs to no area. The cards' height and their pictures' height are what the tuning moves.
Scene page(int width, int height, int cardHeight, int imageHeight, const Captions &captions)
{
    Scene scene(QSize(width, height));
    const int w = width;
    const int chromeHeight = std::max(3, px(height * 0.07));
    const int chrome = scene.add({0, 0, w, chromeHeight}, Paint::Chrome);
    // The buttons grow with the title bar, the address bar with the width; in a tall, narrow
    // window the buttons shrink to leave the address bar its room in the frame.
    const int addressWidth = px(w * 0.64);
    const int dot = std::clamp(px(chromeHeight * 0.3), 1, std::max(1, (w - addressWidth) / 7));
    for (int i = 0; i < 3; ++i) {
        scene.add({dot + 2 * i * dot, (chromeHeight - dot) / 2, dot, dot}, Paint::Outline, chrome);
    }
    if (chromeHeight >= 6) {
        scene.add({std::max(7 * dot, px(w * 0.18)), chromeHeight / 4, addressWidth,
                      chromeHeight - 2 * (chromeHeight / 4)},
            Paint::Backdrop, chrome);
    }

    const int page = scene.add({0, chromeHeight, w, height - chromeHeight}, Paint::Main);
    const int margin = std::max(2, px(w * 0.05));
    const int underline = std::max(1, px(height / 200.0));

    const int headerHeight = std::max(4, px(height * 0.1));
    const int header = scene.add({0, chromeHeight, w, headerHeight}, Paint::Secondary, page);
    // Three navigation links at the right, each underlined; the logo at the left, as tall as
    // half the header where the width leaves it room before the links.
    const int slot = px(w * 0.11);
    const int slotGap = std::max(1, px(w * 0.015));
    const int linksLeft = w - margin - 3 * slot + slotGap;
    const int logo = std::clamp(px(headerHeight * 0.5), 1, std::max(1, linksLeft - margin));
    scene.add(
        {margin, chromeHeight + (headerHeight - logo) / 2, logo, logo}, Paint::Accent, header);
    const int textSize = std::max(7, px(height / 30.0));
    const int linkLine = px(textSize * 1.4);
    const int navTop = chromeHeight + (headerHeight - linkLine) / 2;
    const std::array<QString, 3> links
        = {Texts::tr("Home"), Texts::tr("Gallery"), Texts::tr("Contact")};
    for (int i = 0; i < 3; ++i) {
        const int x = w - margin - (3 - i) * slot + slotGap;
        const QRect box(x, navTop, slot - slotGap, linkLine);
        if (box.bottom() + 1 + underline < chromeHeight + headerHeight)
            scene.add({x, box.bottom() + 1, box.width(), underline}, Paint::Accent, header);
        if (captions.shown) {
            scene.addText(
                {box, Paint::Secondary, links[size_t(i)], textSize, false, Qt::AlignCenter});
        }
    }

    const int footerHeight = std::max(3, px(height * 0.06));
    const int footerTop = height - footerHeight;
    scene.add({0, footerTop, w, footerHeight}, Paint::Secondary, page);

    // The hero: a heading on the page's background and a button under it.
    const int headingSize = std::max(9, px(height / 15.0));
    const int headingTop = chromeHeight + headerHeight + px(height * 0.04);
    const int headingHeight = px(headingSize * 1.4);
    const int buttonTop = headingTop + headingHeight + px(height * 0.02);
    const int buttonWidth = px(w * 0.26);
    const int buttonHeight = std::max(4, px(height * 0.085));
    const QRect button(margin, buttonTop, buttonWidth, buttonHeight);
    scene.add(button, Paint::Accent, page);

    // Three cards, each with a picture on top, a title and an underlined link, in the middle
    // of the room between the button and the footer.
    const int below = button.bottom() + 1 + px(height * 0.03);
    const int space = footerTop - px(height * 0.03) - below;
    cardHeight = std::clamp(cardHeight, 1, std::max(1, space));
    imageHeight = std::clamp(imageHeight, 0, std::max(0, cardHeight - 1));
    const int cardsTop = below + (space - cardHeight) / 2;
    const int cardGap = std::max(1, px(w * 0.035));
    const int cardsWidth = w - 2 * margin - 2 * cardGap;
    const int pad = std::max(1, textSize / 2);
    int x = margin;
    for (int i = 0; i < 3; ++i) {
        const int cardWidth = cardsWidth / 3 + (i < cardsWidth % 3 ? 1 : 0);
        const int card = scene.add({x, cardsTop, cardWidth, cardHeight}, Paint::Secondary, page);
        if (imageHeight > 0)
            scene.add({x, cardsTop, cardWidth, imageHeight}, Paint::Accent, card);
        const int textLeft = x + 2 * pad;
        const int textWidth = cardWidth - 4 * pad;
        const int titleTop = cardsTop + imageHeight + pad;
        const int linkTop = titleTop + linkLine;
        const int linkWidth = std::min(textWidth, px(textSize * 4.6));
        if (linkTop + linkLine + underline <= cardsTop + cardHeight && linkWidth > 0)
            scene.add({textLeft, linkTop + linkLine, linkWidth, underline}, Paint::Accent, card);
        // Texts only where the card has room for them: their ink stays on the card.
        const int cardBottom = cardsTop + cardHeight;
        if (captions.shown && titleTop + linkLine <= cardBottom) {
            scene.addText({QRect(textLeft, titleTop, textWidth, linkLine), Paint::Secondary,
                captions.texts[1], textSize, true, Qt::AlignLeft | Qt::AlignVCenter});
        }
        if (captions.shown && linkTop + linkLine <= cardBottom) {
            scene.addText({QRect(textLeft, linkTop, textWidth, linkLine), Paint::Secondary,
                Texts::tr("Read more"), textSize, false, Qt::AlignLeft | Qt::AlignVCenter});
        }
        x += cardWidth + cardGap;
    }

    if (captions.shown) {
        scene.addText({QRect(margin + logo + margin / 2, chromeHeight,
                           w - 2 * margin - logo - margin / 2 - 3 * slot, headerHeight),
            Paint::Secondary, Texts::tr("Your site"), textSize, true,
            Qt::AlignLeft | Qt::AlignVCenter});
        scene.addText({QRect(margin, headingTop, w - 2 * margin, headingHeight), Paint::Main,
            captions.texts[0], headingSize, true, Qt::AlignLeft | Qt::AlignVCenter});
        scene.addText({button.adjusted(2, 0, -2, 0), Paint::Accent, captions.texts[2], textSize,
            true, Qt::AlignCenter});
    }
    return scene;
}

Scene tunedPage(int width, int height, const Captions &captions)
{
    // Taller cards take pixels from the background, taller pictures take them from the cards;
    // both move a whole row of the three cards at a time.
    const int margin = std::max(2, px(width * 0.05));
    const int row = std::max(1, width - 2 * margin - 2 * std::max(1, px(width * 0.035)));
    int cardHeight = px(height * 0.2);
    int imageHeight = px(height * 0.08);
    Scene scene;
    for (int round = 0; round < 6; ++round) {
        scene = page(width, height, cardHeight, imageHeight, captions);
        const std::array<qint64, 2> missing = shortfall(scene);
        const int moreImage = int(missing[1] / row);
        const int moreCard = int((missing[0] + missing[1]) / row);
        if (moreImage == 0 && moreCard == 0)
            break;
        cardHeight += moreCard;
        imageHeight += moreImage;
    }
    return scene;
}

// One strip divided at 60 and 90 %, each part with its caption, hex value and share.
Scene strip(int width, int height, const Scheme &scheme, const Captions &captions)
{
    Scene scene(QSize(width, height));
    const int backdrop = scene.add({0, 0, width, height}, Paint::Backdrop);
    const int margin = std::max(1, px(std::min(width, height) * 0.06));
    const QRect whole(margin, margin, width - 2 * margin, height - 2 * margin);
    if (whole.isEmpty())
        return scene;
    const std::array<int, 3> widths
        = {px(whole.width() * Shares[0] / 100.0), px(whole.width() * Shares[1] / 100.0), 0};
    int x = whole.x();
    for (int area = 0; area < 3; ++area) {
        const int partWidth = area < 2 ? widths[size_t(area)] : whole.right() + 1 - x;
        const QRect part(x, whole.y(), partWidth, whole.height());
        scene.add(part, Paint(area), backdrop);
        if (captions.shown) {
            const QString lines[3] = {captions.texts[size_t(area)],
                QLatin1Char('#') + scheme.colors[size_t(area)].hex(),
                QStringLiteral("%1 %").arg(Shares[size_t(area)])};
            // The narrow part takes a smaller type, so that its hex value stays whole.
            int size = std::max(8, px(height / 22.0));
            int pad = std::max(2, size / 2);
            QFont font;
            font.setPixelSize(size);
            const int hexWidth = QFontMetrics(font).horizontalAdvance(lines[1]);
            if (hexWidth > part.width() - 2 * pad && hexWidth > 0) {
                size = std::max(7, size * (part.width() - 2 * pad) / hexWidth);
                pad = std::max(1, pad * size / std::max(1, px(height / 22.0)));
            }
            const int line = px(size * 1.5);
            const QRect text = part.adjusted(pad, 0, -pad, 0);
            const int top = part.y() + (part.height() - 3 * line) / 2;
            for (int l = 0; l < 3; ++l) {
                scene.addText({QRect(text.x(), top + l * line, text.width(), line), Paint(area),
                    lines[l], size, l == 0, Qt::AlignCenter});
            }
        }
        x += partWidth;
    }
    return scene;
}

Scene buildScene(const Scheme &scheme, View view, int width, int height, const Captions &captions)
{
    switch (view) {
    case View::Room:
        return tunedRoom(width, height, captions);
    case View::Interface:
        return tunedPage(width, height, captions);
    case View::Proportions:
        return strip(width, height, scheme, captions);
    }
    return Scene(QSize(width, height));
}

QColor toQColor(color::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

QString viewName(View view)
{
    switch (view) {
    case View::Room:
        return Texts::tr("Room");
    case View::Interface:
        return Texts::tr("Interface");
    case View::Proportions:
        return Texts::tr("Proportions");
    }
    return {};
}

QString areaName(View view, int area)
{
    static constexpr const char *names[3][3] = {
        {QT_TRANSLATE_NOOP("tintara::preview", "walls"),
            QT_TRANSLATE_NOOP("tintara::preview", "trim"),
            QT_TRANSLATE_NOOP("tintara::preview", "accents")},
        {QT_TRANSLATE_NOOP("tintara::preview", "background"),
            QT_TRANSLATE_NOOP("tintara::preview", "surfaces"),
            QT_TRANSLATE_NOOP("tintara::preview", "accents")},
        {QT_TRANSLATE_NOOP("tintara::preview", "main color"),
            QT_TRANSLATE_NOOP("tintara::preview", "secondary color"),
            QT_TRANSLATE_NOOP("tintara::preview", "accent color")},
    };
    return Texts::tr(names[int(view)][std::clamp(area, 0, 2)]);
}

QString panelName(Role role)
{
    switch (role) {
    case Role::Top:
        return Texts::tr("Top");
    case Role::Left:
        return Texts::tr("Left");
    case Role::Right:
        return Texts::tr("Right");
    }
    return {};
}

QString caption(const Scheme &scheme, Role role)
{
    const QString note = scheme.note(role).simplified();
    return note.isEmpty() ? panelName(role) : note;
}

QImage drawScheme(const Scheme &scheme, View view, const ColorMapping &seen, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    const int width = std::max(1, px(size.width() * devicePixelRatio));
    const int height = std::max(1, px(size.height() * devicePixelRatio));
    Captions captions;
    captions.shown = options.captions;
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = caption(scheme, role);

    const Scene shapes = buildScene(scheme, view, width, height, captions);
    Q_ASSERT_X(shapes.faults().isEmpty(), "drawScheme", qPrintable(shapes.faults().join(u'\n')));

    // A handful of colors: each is looked at once, and the pixels are painted from the result.
    std::array<color::Rgb, PaintCount> actual {};
    for (int area = 0; area < 3; ++area)
        actual[size_t(area)] = scheme.colors[size_t(area)];
    std::copy(NeutralColors.begin(), NeutralColors.end(), actual.begin() + 3);
    std::array<QColor, PaintCount> fill;
    std::array<QColor, PaintCount> ink;
    for (size_t p = 0; p < actual.size(); ++p) {
        fill[p] = toQColor(seen(actual[p]));
        ink[p] = toQColor(seen(textColorOn(actual[p])));
    }

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill[size_t(Paint::Backdrop)]);
    {
        QPainter painter(&image);
        for (const Shape &shape : shapes.shapes())
            painter.fillRect(shape.rect, fill[size_t(shape.paint)]);
        painter.setRenderHint(QPainter::TextAntialiasing, options.antialiased);
        painter.setRenderHint(QPainter::Antialiasing, options.antialiased);
        for (const Text &text : shapes.texts()) {
            if (text.box.width() <= 0 || text.box.height() < text.pixelSize)
                continue;
            QFont font;
            font.setPixelSize(text.pixelSize);
            font.setBold(text.bold);
            if (!options.antialiased)
                font.setStyleStrategy(QFont::NoAntialias);
            const QFontMetrics metrics(font);
            const QString shown = metrics.elidedText(text.text, Qt::ElideRight, text.box.width());
            if (shown.isEmpty())
                continue;
            painter.setFont(font);
            painter.setPen(ink[size_t(text.surface)]);
            painter.drawText(text.box, int(text.alignment), shown);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage drawScheme(const Scheme &scheme, View view, Vision vision, Light light, QSize size,
    qreal devicePixelRatio, DrawingOptions options)
{
    return drawScheme(scheme, view, seeing(vision, light), size, devicePixelRatio, options);
}

QStringList layoutFaults(View view, QSize pixels)
{
    Captions captions;
    for (Role role : Roles)
        captions.texts[size_t(indexOf(role))] = panelName(role);
    return buildScene(Scheme(), view, pixels.width(), pixels.height(), captions).faults();
}

QString describeDrawing(const Scheme &scheme, View view, const ColorMapping &seen)
{
    QStringList parts;
    for (Role role : Roles) {
        const int area = indexOf(role);
        const color::Rgb actual = scheme.colors[size_t(area)];
        const color::Rgb looks = seen(actual);
        QString name = areaName(view, area);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        QString hex = QLatin1Char('#') + actual.hex();
        if (looks != actual)
            hex = Texts::tr("%1 seen as %2").arg(hex, QLatin1Char('#') + looks.hex());
        parts << Texts::tr("%1 (%2): %3, %4 %")
                     .arg(name, caption(scheme, role), hex)
                     .arg(Shares[size_t(area)]);
    }
    return parts.join(QStringLiteral("; "));
}

QString describeArrangement(const Scheme &scheme, View view, int arrangement)
{
    const Arrangement &moves = Arrangements[size_t(std::clamp(arrangement, 0, 5))];
    QStringList parts;
    for (int area = 0; area < 3; ++area) {
        const Role from = moves[size_t(area)];
        parts << Texts::tr("%1: %2 (%3)")
                     .arg(areaName(view, area),
                         QLatin1Char('#') + scheme.colors[size_t(indexOf(from))].hex(),
                         panelName(from));
    }
    QString text = parts.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    if (arrangement == 0)
        return Texts::tr("The current assignment. %1").arg(text);
    return text;
}

} // namespace tintara::preview
