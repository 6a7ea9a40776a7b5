/*
 * Supplies the texts that the end of the game scrolls past, one block to a function. Line breaks
 * inside them are the layout: they part headings from names and put space around a message. Texts
 * addressed to the player come from the loaded language, while the credits proper are fixed here
 * in English.
 */
#include "game/screens/Credits.h"

#include "game/core/Main.h"
#include "game/data/BuildSettings.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

// Looked up at each call, so the language has to be loaded before a translated text is asked for.
const Language& texts() {
    return *Main::instance()._languageTexts;
}

}  // namespace

std::string Credits::getCongratulationsText() {
    std::string text = "\n\n" + texts().CONGRATULATIONS_END_GAME + "\n\n";
    // The hardest level adds a second message to the common one and does not replace it.
    if (GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_RIDICULOUS) {
        text += "\n\n\n" + texts().CONGRATULATIONS_END_GAME_MADNESS + "\n\n";
    }
    return text;
}

std::string Credits::getCredits() {
    // In a raw string each line break and blank line is kept as typed, and any indentation would
    // show on the screen.
    return R"(ZUMLET

A game made in the meadow by
Zumlet the Bee
The Workers of the Home Hive


DIRECTION

Leading the swarm...
Zumlet the Bee

Giving orders from afar...
The Four Queens


CODE

Threads and the web...
The Spider

Keeping the bugs in line...
The Three Hornet Captains


GRAPHICS

Colours and wings...
The Great Butterfly

Night lighting...
The Firefly


AUDIO

Strings and percussion...
The Grasshopper

The high notes...
The Mosquito


DESIGN

Hives and galleries...
The Paper Wasps

Pacing...
The Snail


GAMEPLAY

Ambushes...
The Mantis

Heavy lifting...
The Stag Beetle)";
}

std::string Credits::getThanks() {
    return R"(TESTED IN THE AIR BY
The Gnat
The Midge
The Damselfly


TESTED ON FOOT BY
The Weevil
The Grub
The Centipede, a hundred times


SPECIAL THANKS
The Ladybird, for the luck
The Moth, for working nights
The Frog, for not eating the crew


To the winners of PIXELFIESTA:
the sweetest comb is yours.

To all who beat MADNESS:
the wasps still talk about you.)";
}

std::string Credits::getUsedTech() {
    return R"(EVERY BUILD RUNS ON
SDL2 and SDL2_image
OpenGL ES
libmpg123 and zlib
nlohmann/json, pugixml and fmt


THE STORE BUILD ADDS
libcurl and libsodium


THE CONTENT WAS BAKED WITH
librsvg, cairo and stb
libpng and libjpeg-turbo
pngquant and astcenc
abcMIDI, FluidSynth and LAME
yaml-cpp

The instruments...
MuseScore General

The fonts...
Leckerli One and Comic Neue


Thanks to all who make them,
and give them away.)";
}

std::string Credits::getExtraText() {
    return "\n\n\n" + texts().NEW_DIFFICULTY_ADDED;
}

std::string Credits::getGoodbyeText() {
    // One side of each + has to be a std::string, hence the conversion of the address.
    return "A game by\nMorvane Games, 2026\n" + std::string(BuildSettings::STUDIO_URL);
}

std::string Credits::getThanksForPlaying() {
    return "\n\n" + texts().THANKS_FOR_PLAYING + "\n\n";
}

}  // namespace zumlet
