// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QMimeData;

namespace tintara {

/** The color a widget paints for a panel color, and back. */
inline QColor toQColor(color::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}
inline color::Rgb toRgb(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}

/**
 * A color panel or swatch: a filled rectangle (rounded for swatches) with a black border. It
 * reports the presses that are a click or the start of a color drag on this desktop
 * (pressMeaning()), and drops of color drags, to its window; the window acts on them.
 */
class ColorPanel : public QWidget
{
    Q_OBJECT
public:
    /** The private drag type ("foob") that carries a color between panels and swatches. */
    static const QString DragType;

    explicit ColorPanel(int cornerDiameter, QWidget *parent = nullptr);

    /** The color text a drag carries under DragType: "&h00RRGGBB". */
    static QByteArray colorText(const QColor &color);
    /**
     * The color a drop carries, when it carries one the panels take: a drag of our own, Qt's
     * color type, or a text that is one hex color.
     */
    static std::optional<QColor> droppedColor(const QMimeData *data);
    /**
     * What a Control-drag from this control carries: the color it shows, as our own drag data
     * and, for other programs, as Qt's color type and "#RRGGBB" text.
     */
    QMimeData *dragData() const;

    QColor fill() const { return m_fill; }
    /** Sets the fill; repaints (once, coalesced) only when it changes. */
    void setFill(const QColor &fill);

    /** Lets the panel take drops of the private drag type. */
    void acceptColorDrops();

signals:
    void mouseDown(QPoint position);
    void dropObject(const QMimeData *data);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor m_fill = Qt::white;
    int m_cornerDiameter;
};

} // namespace tintara
