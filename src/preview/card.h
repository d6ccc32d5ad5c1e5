// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

// The scheme card: one picture of a scheme to send a client, drawn without a window.
namespace tintara::preview {

/** The card's size in device-independent pixels; the picture is this times its pixel ratio. */
inline constexpr QSize CardSize {800, 860};
/** The pixel ratio a card is made at: sharp on a high-density screen and in print. */
inline constexpr qreal CardPixelRatio = 2;

/** Where the panel's swatch lies on the card, in device-independent pixels: the whole rectangle
 * is the panel's color and nothing else. */
QRect cardSwatch(Role role);

/**
 * The card of the scheme at the pixel ratio: its title, the room drawing of it, a swatch per
 * panel filled with exactly its color, each with the panel's name, note, hex and estimated LRV,
 * and each pair's contrast and LRV difference in the check's words. Needs a QGuiApplication for
 * its fonts; depends on nothing else, so the same scheme always gives the same pixels.
 */
QImage drawCard(const Scheme &scheme, qreal devicePixelRatio = CardPixelRatio);

/** The card at CardPixelRatio as a PNG file's bytes: what the export dialog and the command line
 * both write. */
QByteArray cardPng(const Scheme &scheme);

} // namespace tintara::preview
