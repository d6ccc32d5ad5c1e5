// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/hexouttip.h"

#include "color/names.h"

#include <QEvent>
#include <QLineEdit>

namespace tintara {

QString HexOutTip::text(const QString &hex)
{
    const std::optional<color::Rgb> rgb = color::Rgb::fromHex(hex);
    if (!rgb)
        return {};
    return tr("Nearest name: %1").arg(color::colorNameText(color::nearestName(*rgb)));
}

bool HexOutTip::eventFilter(QObject *watched, QEvent *event)
{
    // The field shows the tooltip itself, once it holds the text for its color.
    if (event->type() == QEvent::ToolTip) {
        if (auto *field = qobject_cast<QLineEdit *>(watched))
            field->setToolTip(text(field->text()));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tintara
