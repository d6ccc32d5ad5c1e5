// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QMimeData;

namespace tintara {

/**
 * The picture a drag brings from a file manager: the local file of its first URL when its suffix
 * names a picture format Qt reads; empty for anything else (text, a web address, a palette).
 */
QString droppedPicture(const QMimeData *data);

} // namespace tintara
