/*
 * Registers the menu's screens with the navigator, each under a text id with a builder and, where
 * it has any, a table from the events it sends to the ids they lead to. Most roads start at the
 * main screen and come back through one shared entry. Ids and event names are matched as text,
 * capitals included, so "Audio" has to be spelt alike in the main screen's table and in its own
 * registration.
 */
#include "game/menu/MenuScreens.h"

#include "game/core/Menu.h"
#include "game/menu/AudioScreen.h"
#include "game/menu/CheatScreen.h"
#include "game/menu/ControllersScreen.h"
#include "game/menu/ExitScreen.h"
#include "game/menu/GraphicsScreen.h"
#include "game/menu/HelpScreen.h"
#include "game/menu/LevelSelectScreen.h"
#include "game/menu/MainMenuScreen.h"
#include "game/menu/StatsScreen.h"

namespace zumlet {
namespace {

template <typename Kind>
ui::Navigator::Builder builder(const ui::Theme& theme) {
    // The theme is captured by reference, so it must outlive every builder handed out here.
    return [&theme] { return std::make_unique<Kind>(theme); };
}

}  // namespace

void addMenuScreens(ui::Navigator& navigator, const ui::Theme& theme) {
    // The flag is static and outlasts a menu, so a value left from an earlier one is cleared here.
    ExitScreen::needsRestart = false;

    const ui::Navigator::Events::value_type back{MenuScreen::COMPLETE, Menu::MAIN_SCREEN};
    const ui::Navigator::Events::value_type exit{MenuScreen::SHOW_EXIT, "exit"};
    navigator.addScreen(Menu::MAIN_SCREEN, builder<MainMenuScreen>(theme),
                        {{"showControllers", "controllers"},
                         {"showAudio", "Audio"},
                         {"showGraphics", "Graphics"},
                         {"showHelp", "help"},
                         {"showCheats", "cheat"},
                         {"SHOW_STATS", "statsPage"},
                         exit});
    navigator.addScreen("controllers", builder<ControllersScreen>(theme), {back});
    navigator.addScreen("Audio", builder<AudioScreen>(theme), {back});
    // Graphics can also lead to the exit screen, whose own way back goes to the main screen and
    // not to Graphics.
    navigator.addScreen("Graphics", builder<GraphicsScreen>(theme), {back, exit});
    navigator.addScreen("exit", builder<ExitScreen>(theme), {back});
    navigator.addScreen("help", builder<HelpScreen>(theme), {back});
    navigator.addScreen("cheat", builder<CheatScreen>(theme), {back});
    navigator.addScreen("statsPage", builder<StatsScreen>(theme), {back});
    navigator.addScreen(Menu::WORLD_SCREEN, builder<LevelSelectScreen>(theme));
}

}  // namespace zumlet
