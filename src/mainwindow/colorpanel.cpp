// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"

#include "formats/cliptext.h"
#include "toolkit/platform.h"
#include "toolkit/pressmeaning.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace tintara {

const QString ColorPanel::DragType = QStringLiteral("application/x-tintara-foob");

ColorPanel::ColorPanel(int cornerDiameter, QWidget *parent)
    : QWidget(parent)
    , m_cornerDiameter(cornerDiameter)
{
    if (cornerDiameter == 0)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

QByteArray ColorPanel::colorText(const QColor &color)
{
    return QByteArray("&h00")
        + QByteArray::number(color.red() * 0x10000 + color.green() * 0x100 + color.blue(), 16)
              .toUpper()
              .rightJustified(6, '0');
}

std::optional<QColor> ColorPanel::droppedColor(const QMimeData *data)
{
    if (!data)
        return std::nullopt;
    if (data->hasFormat(DragType)) {
        // Characters 5 to 10 are the red, green and blue pairs; the rest is the text's prefix.
        const QString text = QString::fromLatin1(data->data(DragType));
        const auto pair = [&text](int start) { return text.mid(start, 2).toInt(nullptr, 16); };
        return QColor(pair(4), pair(6), pair(8));
    }
    // From another program: the color wells of Qt, KDE and GTK programs carry Qt's color type;
    // a text field or a web page carries text, which counts when it is one hex color.
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid())
            return QColor(color.red(), color.green(), color.blue());
    }
    if (data->hasText()) {
        if (const std::optional<color::Rgb> rgb = formats::colorFromText(data->text()))
            return toQColor(*rgb);
    }
    return std::nullopt;
}

QMimeData *ColorPanel::dragData() const
{
    auto *data = new QMimeData;
    data->setData(DragType, colorText(m_fill));
    // For other programs' color wells and text fields.
    data->setColorData(m_fill);
    data->setText(m_fill.name(QColor::HexRgb).toUpper());
    return data;
}

void ColorPanel::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void ColorPanel::acceptColorDrops()
{
    setAcceptDrops(true);
}

void ColorPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_cornerDiameter == 0) {
        // Two fills on whole device-independent pixels: the border stays one crisp pixel at any
        // scale, where an outline stroked on the half pixel loses corners to rounding at 2x.
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
        return;
    }
    // A swatch's outline is stroked on the half pixel so that, smoothed, it covers exactly the
    // outermost pixel.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_fill);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_cornerDiameter / 2.0;
    painter.drawRoundedRect(box, radius, radius);
}

void ColorPanel::mousePressEvent(QMouseEvent *event)
{
    Platform &platform = Platform::current();
    if (pressMeaning(
            event->button(), event->modifiers(), platform.desktop(), platform.controlKeyDown())
        == PressMeaning::Ignored) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit mouseDown(event->position().toPoint());
}

void ColorPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedColor(event->mimeData()))
        event->acceptProposedAction();
}

void ColorPanel::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedColor(event->mimeData()))
        event->acceptProposedAction();
}

void ColorPanel::dropEvent(QDropEvent *event)
{
    emit dropObject(event->mimeData());
    event->acceptProposedAction();
}

} // namespace tintara
