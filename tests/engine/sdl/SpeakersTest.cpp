#include "engine/sdl/Speakers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zumlet {
namespace {

TEST(Speakers, OpenWithoutPrintingAnythingButTheirOwnLine) {
    // As a player starts the game, with no driver chosen.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> driver = chosen ? std::optional<std::string>(chosen) : std::nullopt;
    unsetenv("SDL_AUDIODRIVER");
    testing::internal::CaptureStderr();
    {
        Speakers speakers;
        speakers.open();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const std::string printed = testing::internal::GetCapturedStderr();
    if (driver) setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
    // With a card or a sound server the game plays and says nothing; without, it says that in one line.
    EXPECT_TRUE(printed.empty() ||
                (printed.starts_with("zumlet: Playing without sound: ") && printed.find('\n') == printed.size() - 1))
        << printed;
}

TEST(Speakers, TellASoundCardFromTheKernelsWordForNone) {
    const std::pair<std::string_view, bool> cases[] = {
        {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000\n", true},
        {"29 [ThinkPadEC     ]: ThinkPad EC - ThinkPad Console Audio Control\n", true},
        {"--- no soundcards ---\n", false},
        {"", false},
    };
    for (const auto& [cards, listsOne] : cases) EXPECT_EQ(listsSoundCard(cards), listsOne) << cards;
}

}  // namespace
}  // namespace zumlet
