// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintara {

class SchemePreview;
namespace preview {
class PhotoView;
}

/** Gives the Scheme Preview window's controls their accessible names and descriptions. */
void nameForAccessibility(SchemePreview &window);
/** The same for the preview's Photo view, which is made when it is first chosen. */
void nameForAccessibility(preview::PhotoView &page);

} // namespace tintara
