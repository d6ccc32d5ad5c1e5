// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tintara::preview {

/**
 * Shows a drawing made by a function. The drawing is kept and painted as it is; it is made
 * again only when it was declared out of date or the widget's size or pixel ratio changed, so
 * however many times the widget is painted, one change costs one drawing.
 */
class DrawingView : public QWidget
{
    Q_OBJECT
public:
    /** Makes the drawing for a size (device-independent) and a pixel ratio. */
    using Renderer = std::function<QImage(QSize, qreal)>;

    DrawingView(Renderer renderer, QWidget *parent);

    /** The drawing is out of date: it is made again at the next paint. */
    void invalidate();
    int renders() const { return m_renders; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Renderer m_renderer;
    QImage m_image;
    // What the drawing was made for; a fractional ratio rounds its pixels, so the image's own
    // size cannot tell.
    QSize m_madeFor;
    qreal m_madeAt = 0;
    bool m_stale = true;
    int m_renders = 0;
};

} // namespace tintara::preview
