// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/views.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace tintara::preview::drawing {

// One strip divided at 60 and 90 %, each part with its caption, hex value and share.
Scene proportionsScene(const Scheme &scheme, QSize pixels, const Captions &captions)
{
    const int width = pixels.width();
    const int height = pixels.height();
    Scene scene(pixels);
    const int backdrop = scene.add({0, 0, width, height}, Paint::Backdrop);
    // The margin is 6 % of the shorter side, at least one pixel: a 400 by 200 scene gets 12.
    const int margin = std::max(1, px(std::min(width, height) * 0.06));
    const QRect whole(margin, margin, width - 2 * margin, height - 2 * margin);
    // A scene too small for its margins keeps only the backdrop.
    if (whole.isEmpty())
        return scene;
    // The third width is never read: the last part takes whatever columns remain, so rounding
    // leaves no gap or overhang at the right edge; a whole 200 wide gives 120, 60 and then 20.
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
            // When the hex value is wider than the room inside the pads, the type shrinks by that
            // ratio (not below 7) and the pad follows it (not below 1): size 10, room 40 and hex
            // 50 give size 8 and pad 4.
            if (hexWidth > part.width() - 2 * pad && hexWidth > 0) {
                size = std::max(7, size * (part.width() - 2 * pad) / hexWidth);
                pad = std::max(1, pad * size / std::max(1, px(height / 22.0)));
            }
            const int line = px(size * 1.5);
            const QRect text = part.adjusted(pad, 0, -pad, 0);
            // The three lines are centred together in the part's height.
            const int top = part.y() + (part.height() - 3 * line) / 2;
            for (int l = 0; l < 3; ++l) {
                scene.addText({QRect(text.x(), top + l * line, text.width(), line), Paint(area),
                    lines[l], size, l == 0, Qt::AlignCenter});
            }
        }
        // Each part starts where the last ended.
        x += partWidth;
    }
    return scene;
}

} // namespace tintara::preview::drawing
