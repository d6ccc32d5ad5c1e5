// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

/** Defines MenuBar1 (the application's and the main window's) and MenuBar2 (the help window's). */
void defineMenuBars();

} // namespace tintara
