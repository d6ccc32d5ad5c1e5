// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "scheme/scheme.h"

#include <QString>
#include <QStringView>

#include <optional>

// The plain texts a scheme or a color travels as on the clipboard and in drags, for programs
// that read text rather than Qt's color type.
namespace tintara::formats {

/** One line per panel, Top first, joined by LF without a last one: `#RRGGBB`, a tab, the
 * panel's name and its note, "#FCFECA\tTop: Main Color" ("#FCFECA\tTop" for a blank note). */
QString schemeText(const Scheme &scheme);

/** The color when the whole text is one hex color, `#RRGGBB`, `RRGGBB` or `#RGB` in either
 * letter case with white space around it; nothing for any other text. */
std::optional<color::Rgb> colorFromText(QStringView text);

} // namespace tintara::formats
