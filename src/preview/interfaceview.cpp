// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/views.h"

#include <algorithm>

namespace tintara::preview::drawing {

namespace {

// What paints each part of the page, and the ink of its texts (none: black or white, whichever
// reads better). With a border, the header and the footer are set off from the page and the
// cards and the button framed, each by a line of that many pixels.
struct Look
{
    Paint page;
    Paint header;
    Paint footer;
    Paint card;
    Paint picture;
    Paint button;
    Paint logo;
    Paint underline;
    Paint cardUnderline;
    int border = 0;
    Paint edge = Paint::Outline;
    Paint cardEdge = Paint::Outline;
    Paint buttonEdge = Paint::Outline;
    std::optional<Paint> navInk {};
    std::optional<Paint> siteInk {};
    std::optional<Paint> headingInk {};
    std::optional<Paint> titleInk {};
    std::optional<Paint> linkInk {};
    // Whose caption (an area, 0..2) the cards' titles and the button say: the color they are in.
    size_t cardCaption = 1;
    size_t buttonCaption = 2;
};

// The three colors in their areas: the page's background, its surfaces and its accents.
constexpr Look AreasLook {Paint::Main, Paint::Secondary, Paint::Secondary, Paint::Secondary,
    Paint::Accent, Paint::Accent, Paint::Accent, Paint::Accent, Paint::Accent};

// A web page in a browser window: the page's background; the header, the cards and the footer;
// the logo, the button, the cards' pictures and the links' underlines. The window's frame
// belongs to no area. The cards' height and their pictures' height are what the tuning moves.
Scene page(int width, int height, int cardHeight, int imageHeight, const Captions &captions,
    const Look &look)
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

    const int page = scene.add({0, chromeHeight, w, height - chromeHeight}, look.page);
    const int margin = std::max(2, px(w * 0.05));
    const int underline = std::max(1, px(height / 200.0));
    const int border = look.border;

    const int headerHeight = std::max(4, px(height * 0.1));
    const int header = scene.add({0, chromeHeight, w, headerHeight}, look.header, page);
    // The header's border runs along its last rows, below the logo (half its height, in the
    // middle) and the links' underlines.
    if (border > 0)
        scene.add({0, chromeHeight + headerHeight - border, w, border}, look.edge, header);
    // Three navigation links at the right, each underlined; the logo at the left, as tall as
    // half the header where the width leaves it room before the links.
    const int slot = px(w * 0.11);
    const int slotGap = std::max(1, px(w * 0.015));
    const int linksLeft = w - margin - 3 * slot + slotGap;
    const int logo = std::clamp(px(headerHeight * 0.5), 1, std::max(1, linksLeft - margin));
    scene.add({margin, chromeHeight + (headerHeight - logo) / 2, logo, logo}, look.logo, header);
    const int textSize = std::max(7, px(height / 30.0));
    const int linkLine = px(textSize * 1.4);
    const int navTop = chromeHeight + (headerHeight - linkLine) / 2;
    const std::array<QString, 3> links
        = {Texts::tr("Home"), Texts::tr("Gallery"), Texts::tr("Contact")};
    for (int i = 0; i < 3; ++i) {
        const int x = w - margin - (3 - i) * slot + slotGap;
        const QRect box(x, navTop, slot - slotGap, linkLine);
        if (box.bottom() + 1 + underline + border < chromeHeight + headerHeight)
            scene.add({x, box.bottom() + 1, box.width(), underline}, look.underline, header);
        if (captions.shown) {
            scene.addText({box, look.header, links[size_t(i)], textSize, false, Qt::AlignCenter,
                look.navInk});
        }
    }

    const int footerHeight = std::max(3, px(height * 0.06));
    const int footerTop = height - footerHeight;
    const int footer = scene.add({0, footerTop, w, footerHeight}, look.footer, page);
    if (border > 0 && border < footerHeight)
        scene.add({0, footerTop, w, border}, look.edge, footer);

    // The hero: a heading on the page's background and a button under it.
    const int headingSize = std::max(9, px(height / 15.0));
    const int headingTop = chromeHeight + headerHeight + px(height * 0.04);
    const int headingHeight = px(headingSize * 1.4);
    const int buttonTop = headingTop + headingHeight + px(height * 0.02);
    const int buttonWidth = px(w * 0.26);
    const int buttonHeight = std::max(4, px(height * 0.085));
    const QRect button(margin, buttonTop, buttonWidth, buttonHeight);
    // A framed shape is its edge's paint with its own inside it, where the frame leaves room.
    const auto framed = [&](const QRect &rect, Paint inside, Paint edge, int parent) {
        if (border <= 0 || rect.width() <= 2 * border || rect.height() <= 2 * border)
            return std::pair {scene.add(rect, inside, parent), rect};
        const QRect within = rect.adjusted(border, border, -border, -border);
        return std::pair {scene.add(within, inside, scene.add(rect, edge, parent)), within};
    };
    framed(button, look.button, look.buttonEdge, page);

    // Three cards, each with a picture on top, a title and an underlined link, in the middle
    // of the room between the button and the footer.
    const int below = button.bottom() + 1 + px(height * 0.03);
    const int space = footerTop - px(height * 0.03) - below;
    cardHeight = std::clamp(cardHeight, 1, std::max(1, space));
    const int cardsTop = below + (space - cardHeight) / 2;
    const int cardGap = std::max(1, px(w * 0.035));
    const int cardsWidth = w - 2 * margin - 2 * cardGap;
    const int pad = std::max(1, textSize / 2);
    int x = margin;
    for (int i = 0; i < 3; ++i) {
        const int cardWidth = cardsWidth / 3 + (i < cardsWidth % 3 ? 1 : 0);
        const auto [card, body]
            = framed({x, cardsTop, cardWidth, cardHeight}, look.card, look.cardEdge, page);
        const int picture = std::clamp(imageHeight, 0, std::max(0, body.height() - 1));
        if (picture > 0)
            scene.add({body.x(), body.y(), body.width(), picture}, look.picture, card);
        const int textLeft = x + 2 * pad;
        const int textWidth = cardWidth - 4 * pad;
        const int titleTop = body.y() + picture + pad;
        const int linkTop = titleTop + linkLine;
        const int linkWidth = std::min(textWidth, px(textSize * 4.6));
        const int cardBottom = body.bottom() + 1;
        if (linkTop + linkLine + underline <= cardBottom && linkWidth > 0) {
            scene.add(
                {textLeft, linkTop + linkLine, linkWidth, underline}, look.cardUnderline, card);
        }
        // Texts only where the card has room for them: their ink stays on the card.
        if (captions.shown && titleTop + linkLine <= cardBottom) {
            scene.addText({QRect(textLeft, titleTop, textWidth, linkLine), look.card,
                captions.texts[look.cardCaption], textSize, true, Qt::AlignLeft | Qt::AlignVCenter,
                look.titleInk});
        }
        if (captions.shown && linkTop + linkLine <= cardBottom) {
            scene.addText(
                {QRect(textLeft, linkTop, textWidth, linkLine), look.card, Texts::tr("Read more"),
                    textSize, false, Qt::AlignLeft | Qt::AlignVCenter, look.linkInk});
        }
        x += cardWidth + cardGap;
    }

    if (captions.shown) {
        scene.addText({QRect(margin + logo + margin / 2, chromeHeight,
                           w - 2 * margin - logo - margin / 2 - 3 * slot, headerHeight - border),
            look.header, Texts::tr("Your site"), textSize, true, Qt::AlignLeft | Qt::AlignVCenter,
            look.siteInk});
        scene.addText(
            {QRect(margin, headingTop, w - 2 * margin, headingHeight), look.page, captions.texts[0],
                headingSize, true, Qt::AlignLeft | Qt::AlignVCenter, look.headingInk});
        scene.addText({button.adjusted(2, 0, -2, 0), look.button,
            captions.texts[look.buttonCaption], textSize, true, Qt::AlignCenter});
    }
    return scene;
}

} // namespace

Scene interfaceScene(const Scheme &, QSize pixels, const Captions &captions)
{
    const int width = pixels.width();
    const int height = pixels.height();
    // Taller cards take pixels from the background, taller pictures take them from the cards;
    // both move a whole row of the three cards at a time.
    const int margin = std::max(2, px(width * 0.05));
    const int row = std::max(1, width - 2 * margin - 2 * std::max(1, px(width * 0.035)));
    int cardHeight = px(height * 0.2);
    int imageHeight = px(height * 0.08);
    Scene scene;
    for (int round = 0; round < 6; ++round) {
        scene = page(width, height, cardHeight, imageHeight, captions, AreasLook);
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

Scene interfaceScalesScene(QSize pixels, const Captions &captions)
{
    // A page of a design system: surfaces from steps 50 and 100, borders from 200 and 300, text
    // from 700 to 900, the button from 500 and 600. Its areas are steps of four scales, not the
    // three colors, so there are no shares to balance: the cards keep the height a page would
    // give them, with no tuning.
    Look look {Paint::ScaleBackground, Paint::ScaleRaised, Paint::ScaleRaised, Paint::ScaleSurface,
        Paint::ScaleRaised, Paint::ScaleButton, Paint::ScaleAccent, Paint::ScaleAccent,
        Paint::ScaleLink};
    look.border = std::max(1, px(pixels.height() / 400.0));
    look.edge = Paint::ScaleStrongBorder;
    look.cardEdge = Paint::ScaleBorder;
    look.buttonEdge = Paint::ScaleButtonEdge;
    look.navInk = Paint::ScaleMutedText;
    look.siteInk = Paint::ScaleHeading;
    look.headingInk = Paint::ScaleHeading;
    look.titleInk = Paint::ScaleText;
    look.linkInk = Paint::ScaleLink;
    look.cardCaption = 0;
    look.buttonCaption = 1;
    return page(pixels.width(), pixels.height(), px(pixels.height() * 0.3),
        px(pixels.height() * 0.1), captions, look);
}

} // namespace tintara::preview::drawing
