// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/scene.h"

#include "preview/legibility.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tintara::preview::drawing {

namespace {

// The color of a paint: an area's is the scheme's, a neutral part's its own gray. The compiler
// checks that the switch names every paint.
color::Rgb colorOf(Paint paint, const Scheme &scheme)
{
    switch (paint) {
    case Paint::Main:
    case Paint::Secondary:
    case Paint::Accent:
        return scheme.colors[size_t(paint)];
    case Paint::Floor:
        return {158, 158, 158};
    case Paint::Outline:
        return {51, 51, 51};
    case Paint::Chrome:
        return {214, 214, 214};
    case Paint::Backdrop: // and the address bar
        return {242, 242, 242};
    }
    return {};
}

QColor toQColor(color::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

void Scene::addRing(const QRect &rect, int t, Paint paint, int parent)
{
    if (rect.width() < 2 * t || rect.height() <= 2 * t)
        return;
    add({rect.x(), rect.y(), rect.width(), t}, paint, parent);
    add({rect.x(), rect.bottom() - t + 1, rect.width(), t}, paint, parent);
    add({rect.x(), rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
    add({rect.right() - t + 1, rect.y() + t, t, rect.height() - 2 * t}, paint, parent);
}

std::array<qint64, AreaCount> Scene::areaPixels() const
{
    std::vector<qint64> visible(m_shapes.size());
    for (size_t i = 0; i < m_shapes.size(); ++i)
        visible[i] = qint64(m_shapes[i].rect.width()) * m_shapes[i].rect.height();
    for (const Shape &shape : m_shapes) {
        if (shape.parent >= 0)
            visible[size_t(shape.parent)] -= qint64(shape.rect.width()) * shape.rect.height();
    }
    std::array<qint64, AreaCount> pixels {};
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        const auto paint = size_t(m_shapes[i].paint);
        if (paint < AreaCount)
            pixels[paint] += visible[i];
    }
    return pixels;
}

QStringList Scene::faults() const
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
            const QString container = outermost ? QStringLiteral("the drawing")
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

std::array<qint64, 2> shortfall(const Scene &scene)
{
    const std::array<qint64, AreaCount> pixels = scene.areaPixels();
    const qint64 painted = pixels[0] + pixels[1] + pixels[2];
    return {
        (painted * Shares[1] + 50) / 100 - pixels[1], (painted * Shares[2] + 50) / 100 - pixels[2]};
}

QImage paint(
    const Scene &scene, const Scheme &scheme, const ColorMapping &seen, DrawingOptions options)
{
    // A handful of colors: each is looked at once, and the pixels are painted from the result.
    std::array<QColor, PaintCount> fill;
    std::array<QColor, PaintCount> ink;
    for (size_t p = 0; p < fill.size(); ++p) {
        const color::Rgb actual = colorOf(Paint(p), scheme);
        fill[p] = toQColor(seen(actual));
        ink[p] = toQColor(seen(textColorOn(actual)));
    }

    QImage image(scene.size(), QImage::Format_RGB32);
    image.fill(fill[size_t(Paint::Backdrop)]);
    {
        QPainter painter(&image);
        for (const Shape &shape : scene.shapes())
            painter.fillRect(shape.rect, fill[size_t(shape.paint)]);
        painter.setRenderHint(QPainter::TextAntialiasing, options.antialiased);
        painter.setRenderHint(QPainter::Antialiasing, options.antialiased);
        for (const Text &text : scene.texts()) {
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
    return image;
}

} // namespace tintara::preview::drawing
