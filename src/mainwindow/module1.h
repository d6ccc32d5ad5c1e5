// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

#include <array>

// Program-wide state of the main window's panels; lives until exit and is never saved.
namespace tintara::Module1 {

/**
 * The two hex digits last taken from each value field: Hex[0..2] are Red1, Green1, Blue1 (Top),
 * Hex[3..5] Red2, Green2, Blue2 (Left), Hex[6..8] Red3, Green3, Blue3 (Right). Written only by
 * the value fields' text-change handler, read only by UpdateHexFields.
 */
inline std::array<QString, 9> Hex;

/** The color chooser's working color. */
inline QColor C;

} // namespace tintara::Module1
