// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Text that comes from outside (a file, a palette, the clipboard, the keyboard) as a scheme's
// names and notes hold it.
namespace tintara {

/**
 * The text on one line: line ends and the other control characters but the tab become spaces.
 * Whatever reaches a name or a note from outside goes through here.
 */
QString singleLine(QString text);

/** A name or note cut to TextLimit, before a character rather than through one. */
QString limited(QString text);

/**
 * Bytes of a file made anywhere: UTF-8 when they are (a byte order mark at their start is
 * dropped), else Latin-1, so that no byte is lost or replaced.
 */
QString utf8OrLatin1(QByteArrayView bytes);

/** A figure with fixed decimals as the user's locale writes it ("4,50" in German), without
 * group separators. */
QString localNumber(double value, int decimals);

} // namespace tintara
