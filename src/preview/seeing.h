// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "color/vision.h"

#include <functional>

namespace tintara::preview {

using color::Light;
using color::lightName;
using color::Lights;
using color::Vision;
using color::visionName;
using color::Visions;

/** What a color looks like to the viewer: the one function every painted color goes through. */
using ColorMapping = std::function<color::Rgb(color::Rgb)>;

/** How colors look with this vision under this light. */
ColorMapping seeing(Vision vision, Light light);

} // namespace tintara::preview
