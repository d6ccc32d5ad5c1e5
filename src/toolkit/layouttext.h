// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace tintara {

/**
 * A font of the window layouts. Their sizes were set in points at 72 pixels to the inch, so a
 * size of n points is taken as n pixels whatever the screen's resolution: at 96 dpi a 12 point
 * text would be 16 pixels high and no longer fit the place the layout gives it.
 */
QFont layoutFont(const QString &family, int points, bool bold);

/**
 * Makes DejaVu Sans, at the size the platform gives, the font of every text whose layout names
 * no face of its own (the dialogs' system font, the menus, fields and buttons). The layouts were
 * measured in it; left to the platform, the default is whatever face fontconfig's "sans-serif"
 * finds installed, on a system with only the Liberation fonts even Liberation Mono, and the
 * texts no longer fit their places. The package depends on fonts-dejavu-core; where it is
 * missing, a sans-serif face stands in. macOS and Windows keep their system font, the one face
 * the system itself ships.
 */
void useLayoutSystemFont();

/**
 * Shows the running version in a version label. The label shows the version number alone,
 * which fits its place whatever the build; the processor architecture, whose name can be long
 * ("x86_64", "arm64;x86_64"), is in the tooltip and the accessible description.
 */
void showRunningVersion(QLabel *label);

} // namespace tintara
