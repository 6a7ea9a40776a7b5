/*
 * Finds the blend mode for a name by comparing it, case included, with a small fixed table.
 */
#include "engine/gfx/BlendMode.h"

#include <utility>

namespace zumlet {

std::optional<BlendMode> blendModeNamed(std::string_view name) {
    constexpr std::pair<std::string_view, BlendMode> MODES[] = {
        {"normal", BlendMode::Normal}, {"add", BlendMode::Add},     {"multiply", BlendMode::Multiply},
        {"screen", BlendMode::Screen}, {"erase", BlendMode::Erase},
    };
    for (const auto& [modeName, mode] : MODES) {
        if (modeName == name) return mode;
    }
    // `Inherit` has no entry, so "inherit" ends here too.
    return std::nullopt;
}

}  // namespace zumlet
