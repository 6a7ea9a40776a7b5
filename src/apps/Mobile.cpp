/*
 * Runs the MainMobile variant over the whole display.
 */
#include "RunGame.h"
#include "game/variants/MainMobile.h"

int main() {
    return zumlet::runGame<zumlet::MainMobile>(true);
}
