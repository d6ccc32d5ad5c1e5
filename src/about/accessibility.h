#pragma once

namespace tintara {

class AboutBox;
class Reference;

/** Gives the About box's controls their accessible names and descriptions. */
void nameForAccessibility(AboutBox &window);
/** Gives the Internet References window's controls their accessible names and descriptions. */
void nameForAccessibility(Reference &window);

} // namespace tintara
