/*
 * Runs the store's variant in an ordinary window.
 */
#include "RunGame.h"
#include "game/variants/MainGooglePlay.h"

int main() {
    return zumlet::runGame<zumlet::MainGooglePlay>();
}
