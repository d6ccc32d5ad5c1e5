// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"

#include <QLabel>
#include <QPoint>

class QAction;
class QMimeData;

namespace tintara {

/**
 * One step of a scale: its color, with its hex and contrast written on it in black or white,
 * whichever reads better. A click, Copy Hex in its context menu or Ctrl+C while it has the focus
 * copies the hex; a drag carries the color to another program.
 */
class ScaleSwatch : public QLabel
{
    Q_OBJECT
public:
    explicit ScaleSwatch(QWidget *parent = nullptr);

    /** Shows the color with its text; `own` frames it as the panel's own color. */
    void setStep(color::Rgb color, const QString &text, bool own);
    color::Rgb color() const { return m_color; }
    bool isOwn() const { return m_own; }

    /** What a copy or a drag of the swatch gives: the exchange's color data. */
    QMimeData *mimeData() const;
    /** Puts the hex on the clipboard. */
    void copy();

signals:
    /** The hex was put on the clipboard. */
    void copied(tintara::color::Rgb color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    color::Rgb m_color;
    bool m_own = false;
    QAction *m_copy = nullptr;
    QPoint m_pressed;
    bool m_pressing = false;
};

} // namespace tintara
