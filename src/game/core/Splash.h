#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Container.h"

namespace zumlet {

/// A built-in picture in the middle of the screen, shown before any asset has been loaded.
class Splash : public Container {
public:
    explicit Splash(std::string_view fileName, std::optional<Color> background = std::nullopt);
};

}  // namespace zumlet
