#pragma once

#include <string>

namespace zumlet {

/// The texts of the roll at the end of the game. Only those addressed to the player are translated.
struct Credits {
    static std::string getCongratulationsText();
    static std::string getCredits();
    static std::string getThanks();
    static std::string getUsedTech();
    static std::string getExtraText();
    static std::string getGoodbyeText();
    static std::string getThanksForPlaying();
};

}  // namespace zumlet
