// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaleswindow/scaleswatch.h"

#include "color/colorimetry.h"
#include "exchange/exchange.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintara {

namespace {

QColor toQColor(color::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

// The ink of the text on the swatch: black or white, whichever contrasts more with it.
QColor inkOn(color::Rgb fill)
{
    const color::Rgb black {0, 0, 0};
    const color::Rgb white {255, 255, 255};
    return color::contrastRatio(fill, black) >= color::contrastRatio(fill, white) ? Qt::black
                                                                                  : Qt::white;
}

} // namespace

ScaleSwatch::ScaleSwatch(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Copy Hex in the context menu, and its shortcut while the swatch has the focus: the Edit
    // menu's Copy belongs to the text fields of the main window.
    m_copy = new QAction(tr("Copy Hex"), this);
    m_copy->setObjectName(QStringLiteral("CopyHex"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_copy, &QAction::triggered, this, &ScaleSwatch::copy);
}

void ScaleSwatch::setStep(color::Rgb color, const QString &text, bool own)
{
    const bool changed = color != m_color || own != m_own;
    m_color = color;
    m_own = own;
    if (text != this->text())
        setText(text);
    if (changed) {
        QPalette shown = palette();
        shown.setColor(QPalette::WindowText, inkOn(color));
        setPalette(shown);
        update();
    }
}

QMimeData *ScaleSwatch::mimeData() const
{
    return exchange::colorMimeData(m_color);
}

void ScaleSwatch::copy()
{
    QApplication::clipboard()->setMimeData(mimeData());
    emit copied(m_color);
}

void ScaleSwatch::paintEvent(QPaintEvent *event)
{
    const QColor ink = inkOn(m_color);
    {
        QPainter painter(this);
        // A gray outline keeps the lightest steps apart from a window of the same white.
        painter.fillRect(rect(), Qt::gray);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(m_color));
        if (m_own) {
            // The panel's own color, framed in the ink of its text.
            painter.setPen(QPen(ink, 2));
            painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
        }
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(2, 2, -2, -2);
            option.backgroundColor = toQColor(m_color);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
    QLabel::paintEvent(event);
}

void ScaleSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = event->position().toPoint();
    m_pressing = true;
    setFocus(Qt::MouseFocusReason);
}

void ScaleSwatch::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressing || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - m_pressed).manhattanLength()
            < QApplication::startDragDistance())
        return;
    m_pressing = false;
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData());
    QPixmap chip(16, 16);
    chip.fill(toQColor(m_color));
    QPainter(&chip).drawRect(0, 0, 15, 15);
    drag->setPixmap(chip);
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction);
}

void ScaleSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that became a drag is over; one that did not is a click.
    if (event->button() == Qt::LeftButton && m_pressing
        && rect().contains(event->position().toPoint()))
        copy();
    m_pressing = false;
}

void ScaleSwatch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        copy();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace tintara
