#include "app/startup.h"

int main(int argc, char **argv)
{
    return tintara::runTintara(argc, argv);
}
