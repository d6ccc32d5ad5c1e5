#pragma once

namespace tintara {

/** Starts Tintara: the application object, its menus and the main window; then the event loop. */
int runTintara(int argc, char **argv);

} // namespace tintara
