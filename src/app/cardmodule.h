// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The scheme card for the command line. Drawing it writes text, and text needs Qt's GUI
// application; so the card module, tintara_card, loaded only for a card, makes that application
// and draws the card, and the rest of the command line stays on QtCore.
namespace tintara {

/** True when the arguments ask for a card: `--export card` or `--export=card`, in any case. */
bool asksForCard(int argc, char **argv);

/**
 * Makes the GUI application in the card module and runs `command` on it, before any other
 * application object exists; the command's status, or nothing when the module could not be
 * loaded (drawCardPng() then says why).
 */
std::optional<int> runOnGuiApplication(int &argc, char **argv, int (*command)());

/** The scheme's card as a PNG file's bytes, drawn by the card module (preview/card.h); the reason
 * it could not be drawn, or nothing. */
std::optional<QString> drawCardPng(const Scheme &scheme, QByteArray &bytes);

} // namespace tintara
