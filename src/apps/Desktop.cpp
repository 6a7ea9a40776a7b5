/*
 * Runs the game's base variant, Main, in an ordinary window.
 */
#include "RunGame.h"

int main() {
    return zumlet::runGame<zumlet::Main>();
}
