#include "app/commandline.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    // Decided before any application object exists: an export needs no display.
    if (tintara::isCommandLineUse(argc, argv))
        return tintara::runCommandLine(argc, argv);
    return tintara::runTintara(argc, argv);
}
