// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// `tintara --scales`: a scheme's color scales printed or written in a palette format. The
// parser in commandline.cpp finds the scheme and writes the bytes; what they are is decided here.
namespace tintara {

/** What --scales writes, or why it writes nothing. */
struct ScalesOutput
{
    /** 0, 2 for a usage error (`usage` says what) or 3 when a step cannot reach its target. */
    int status = 0;
    QString usage;
    QByteArray bytes;
    /** True for a binary format, which is not written to a terminal. */
    bool binary = false;
    QString formatTitle;
    /** One line each for standard error: the steps the background lets no color reach. */
    QStringList unreached;
};

/**
 * The scales of `scheme` (scheme `number` of the library, 0 for colors given alone) against
 * `background` (a hex color, white when empty) in `format`: "text" or empty for a table of every
 * step's hex, contrast and how it was found, or the command name of a format that takes scales
 * (formats/scales.h).
 */
ScalesOutput scalesOutput(
    const Scheme &scheme, int number, const QString &format, const QString &background);

} // namespace tintara
