// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/drawingview.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace tintara::preview {

namespace {
// The drawing is read as a picture; its description lists the areas, their colors and shares.
QAccessibleInterface *drawingAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tintara::preview::DrawingView"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

DrawingView::DrawingView(Renderer renderer, QWidget *parent)
    : QWidget(parent)
    , m_renderer(std::move(renderer))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(drawingAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The drawing covers every pixel: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DrawingView::invalidate()
{
    m_stale = true;
    update();
}

QSize DrawingView::sizeHint() const
{
    return {600, 360};
}

QSize DrawingView::minimumSizeHint() const
{
    return {320, 200};
}

void DrawingView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_stale || m_madeFor != size() || m_madeAt != ratio) {
        m_image = m_renderer(size(), ratio);
        m_madeFor = size();
        m_madeAt = ratio;
        m_stale = false;
        ++m_renders;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

} // namespace tintara::preview
