#pragma once

#include <string_view>

#include "engine/display/Container.h"

namespace zumlet {

/// A column of text blocks that starts just below the screen, with a row of ornaments between each two.
class CreditsRoll : public Container {
public:
    CreditsRoll();

    void addBlock(std::string_view text, Color color = 0xFFFFFF);

private:
    void addSeparator();

    double _nextY;
};

}  // namespace zumlet
