#pragma once

namespace tintara {

class Help;

/** Gives the help window's controls their accessible names. */
void nameForAccessibility(Help &window);

} // namespace tintara
