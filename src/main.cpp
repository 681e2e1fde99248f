/*
 * Passes the command line to app::runPlayer and exits with its result.
 */
#include "app/PlayerMain.h"

int main(int argc, char **argv)
{
    return app::runPlayer(argc, argv);
}
