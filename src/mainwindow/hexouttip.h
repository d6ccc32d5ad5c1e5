// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace tintara {

/**
 * The tooltip of the Hex Out fields: the nearest name of the color a field shows, with its list
 * and how far it lies. It is made when the tooltip is asked for, so neither the start nor a
 * slider step reads the name lists.
 */
class HexOutTip : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /** "Nearest name: sage green (xkcd), ΔE00 1.8"; empty for a text that is not a color. */
    static QString text(const QString &hex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tintara
