// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/views.h"

#include <algorithm>

namespace tintara::preview::drawing {

namespace {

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

} // namespace tintara::preview::drawing
