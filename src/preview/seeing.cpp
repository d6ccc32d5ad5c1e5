// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/seeing.h"

namespace tintara::preview {

ColorMapping seeing(Vision vision, Light light)
{
    // Built once per choice; a drawing then maps its few colors, never its pixels.
    const color::ColorTransform transform(vision, light);
    if (transform.isIdentity())
        return [](color::Rgb c) { return c; };
    return [transform](color::Rgb c) { return transform.map(c); };
}

} // namespace tintara::preview
