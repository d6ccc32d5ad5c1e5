// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tintara {

/** One size of the window icon: side x side premultiplied ARGB pixels, row by row. */
struct IconPixels
{
    int side;
    const quint32 *argb;
};

/** Every size of the window icon, smallest first; made from the rendered icons when building. */
extern const IconPixels windowIconPixels[];
extern const int windowIconSizes;

} // namespace tintara
