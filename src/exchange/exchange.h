// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/paletteimport.h"
#include "formats/palette.h"
#include "formats/scales.h"
#include "scheme/scheme.h"

#include <QString>

#include <array>
#include <optional>

class QMimeData;
class QWidget;

// Schemes out to other programs and colors in from them: the clipboard, palette files written
// and read through the platform's file dialogs. The main window is reached by the caller.
namespace tintara::exchange {

/**
 * What Copy Scheme puts on the clipboard: a line per panel as plain text ("#RRGGBB", a tab, the
 * panel and its note), the Top color as Qt's color type, and the scheme as design tokens.
 */
QMimeData *schemeMimeData(const Scheme &scheme);

/**
 * One color as a copy or a drag gives it to other programs: "#RRGGBB" as plain text, for text
 * fields and style sheets, and Qt's color type, for the color wells of Qt, KDE and GTK programs.
 */
QMimeData *colorMimeData(color::Rgb color);

/**
 * Asks where, with one filter per format, and writes the document in the format of the chosen
 * name's suffix, atomically; a document of one scheme may also be its card, a PNG picture.
 * Given `scales`, the dialog also offers each format that takes them "with color scales": the
 * scheme and its scales in one file (formats::writeWithScales). False after Cancel, or after
 * telling the user why not.
 */
bool exportDocument(const formats::Document &document, const QString &title,
    const std::optional<formats::ScaleDocument> &scales = std::nullopt);

/**
 * Import Colors: asks for a file, reads it, and where it holds more than three colors asks
 * which three. Nothing after Cancel, or after telling the user why the file gave nothing.
 */
std::optional<Incoming> importColors(QWidget *parent);

} // namespace tintara::exchange
