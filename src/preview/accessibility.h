#pragma once

namespace tintara {

class SchemePreview;

/** Gives the Scheme Preview window's controls their accessible names and descriptions. */
void nameForAccessibility(SchemePreview &window);

} // namespace tintara
