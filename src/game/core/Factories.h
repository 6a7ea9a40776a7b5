#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/services/AnalyticsTracker.h"
#include "game/core/GameState.h"

namespace zumlet {

class DisplayStage;

namespace ui {
class Navigator;
class Theme;
}  // namespace ui

/// How the application makes what lives in the layers above it.
struct Factories {
    using StateFactory = std::function<std::unique_ptr<GameState>()>;

    StateFactory welcome;
    std::function<std::unique_ptr<GameState>(int level)> stage;
    StateFactory interlude;
    StateFactory endGame;

    std::function<std::unique_ptr<ui::Theme>(DisplayStage&)> menuTheme;
    std::function<void(ui::Navigator&, const ui::Theme&)> menuScreens;

    /// Left empty where analytics are not supported; gives null for an empty id.
    std::function<std::unique_ptr<AnalyticsTracker>(std::string_view id)> analyticsTracker;
};

}  // namespace zumlet
