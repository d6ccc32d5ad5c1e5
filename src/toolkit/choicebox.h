// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QColor;
class QComboBox;
class QPixmap;
class QLabel;
class QWidget;

// The choice boxes of the new windows, their captions and color swatches, made alike in every
// window.
namespace tintara {

/** A choice box named `name` offering `items`, as wide as its longest item. */
QComboBox *choice(QWidget *parent, const QString &name, const QStringList &items);

/** The caption of a control, named `name`, whose mnemonic moves to `buddy`. */
QLabel *labelFor(QWidget *parent, const QString &name, const QString &text, QWidget *buddy);

/** A square of a color, size pixels wide, with a gray outline that shows it on any background. */
QPixmap swatch(const QColor &color, int size);

} // namespace tintara
