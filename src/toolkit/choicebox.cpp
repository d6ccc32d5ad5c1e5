// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/choicebox.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace tintara {

// Each choice box gets its object name here, so accessible texts and settings can later find it
// with findChild.
QComboBox *choice(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // The box widens to its longest item when built and again whenever items change, instead of
    // keeping a fixed width.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel *labelFor(QWidget *parent, const QString &name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // With a buddy, pressing the caption's access key moves focus to the box it names.
    label->setBuddy(buddy);
    return label;
}

QPixmap swatch(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The outline is drawn at size - 1 so it fits inside the pixmap: a 16-pixel swatch gets a
    // rectangle from 0 to 15 on each side.
    painter.drawRect(0, 0, size - 1, size - 1);
    return pixmap;
}

} // namespace tintara
