#pragma once

#include <memory>

#include "engine/display/Node.h"

namespace zumlet {

/// The texts that go over the full-screen pictures, in the player's language. Each brings its own entrance.
struct Instructions {
    static std::unique_ptr<Node> createHowToPlayTexts();
    static std::unique_ptr<Node> createHowToCollectPollenTexts();
    static std::unique_ptr<Node> createNewHighScoreTexts();
};

}  // namespace zumlet
