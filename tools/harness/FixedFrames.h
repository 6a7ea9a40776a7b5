#pragma once

#include "harness/GameHarness.h"

namespace zumlet {

/// A moment of the game that is drawn the same way on every run: the picture tests compare it with a reference, and
/// the benchmarks time its drawing.
struct FixedFrame {
    static constexpr int TITLE = 0;
    static constexpr PixelSize SCREEN{1280, 720};
    static constexpr std::uint64_t SEED = 16;

    const char* name;
    int stage;  ///< Or the title screen.
    int frame;  ///< Counted from the first frame of the stage or the title screen, at 60 frames a second.
    const char* menuPage = nullptr;  ///< Opened then, and shown once it has slid in.
};

/// The title screen, a side stage of each world, a cave, the water, the night, a vertical stage, a boss, the closing
/// fade, which recolours everything drawn, of a stage that one backdrop fills and of the forest, which no one picture
/// fills, the lesson that stands over the start of the first stage that asks for pollen, the mere at nightfall, whose
/// sky fills the screen from a picture stored small, the water at its busiest, with the mist and a tree of moss over
/// the ripples, and two pages of the menu over the title: the main page, whose backdrop lets the title show through,
/// and the world select, whose rows' texts have shadows.
// clang-format off
inline constexpr FixedFrame FIXED_FRAMES[] = {
    {"title",    FixedFrame::TITLE,  150},
    {"prelude",  1,                  700},
    {"fields",   3,                 1300},
    {"cave",     6,                 1700},
    {"forest",   12,                1300},
    {"boss",     14,                4400},
    {"water",    15,                 900},
    {"vertical", 16,                 900},
    {"swamp",    17,                1300},
    {"night",    19,                1300},
    {"darkness", 22,                1300},
    {"fade",     4,                 6600},
    {"leaving",  12,                9440},
    {"lesson",   2,                  300},
    {"mere",     18,                3970},
    {"shallows", 15,                3970},
    {"menu",     FixedFrame::TITLE,  150, "mainMenu"},
    {"worlds",   FixedFrame::TITLE,  150, "levelSelect"},
};
// clang-format on

/// Options for a harness that draws these frames: the screen, the seed and a real GL context.
TestHostOptions fixedFrameHost();

/// Boots the game and plays up to the frame, with an invincible bee that holds still and fires, so that shots, hits
/// and sparks are drawn too. False if the stage could not be entered.
bool playToFixedFrame(GameHarness& harness, const FixedFrame& frame);

}  // namespace zumlet
