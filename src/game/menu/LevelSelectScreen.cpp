/*
 * Builds a row for each entry of WORLDS and settles there and then whether it is open. Choosing a
 * row sends its event to triggerEvent(), which logs it and starts a stage if the event names a
 * world. Keys and pads move _selectedWorld in handle(), and a press then runs the same action as a
 * touch.
 */
#include "game/menu/LevelSelectScreen.h"

#include <algorithm>

#include "game/core/Assets.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Menu.h"

namespace zumlet {
namespace {

// The position in WORLDS is also the row's index and the index of the world's name, so the order
// of the entries matters.
struct World {
    std::string_view id;  // Its picture and its event.
    int firstStage;
    // Compared with the highest level reached, and not always equal to firstStage: world_2 begins
    // at stage 10 but opens once 9 has been reached.
    int opensAt;
    bool inEasyGame;
    bool secret;
};

// clang-format off
constexpr World WORLDS[] = {
    //          first opens easy   secret
    {"world_0", 1,    0,    true,  false},
    {"world_1", 3,    3,    true,  false},
    {"world_2", 10,   9,    false, false},
    {"world_3", 15,   14,   false, true},
    {"world_4", 19,   19,   false, false},
};
// clang-format on

constexpr std::string_view CLOSED = "world_no";
// Differs from CLOSED only as an event; a closed row shows the CLOSED picture either way.
constexpr std::string_view UNDISCOVERED = "world_no_discovered";

constexpr double FONT_SIZE = 90;
constexpr double PICTURE_LEFT = 30;
constexpr double TEXT_GAP = 90;
constexpr double ROW_HEIGHT_IN_PICTURES = 1.2;
constexpr double CLOSED_TEXT_ALPHA = 0.55;
constexpr double SCROLL_SECONDS = 1;

}  // namespace

LevelSelectScreen::LevelSelectScreen(const ui::Theme& theme)
    : MenuScreen(theme, texts().SELECT_WORLD, texts().MAIN_MENU) {
    setBackdropAlpha(1);
    repeatsHeldDirections = false;  // Each press moves the pointer once.
    const Texture picture = game().assets->getTexture("world_1");
    ui::RowStyle& style = list.style;
    style.skin = "row_dark";
    style.height = picture.height() * ROW_HEIGHT_IN_PICTURES;
    // Before scaling, a picture 100 wide spans 30 to 130, so its centre is at 80 and the text
    // starts at 220, which is 90 beyond its edge.
    style.iconCentre = GameVars::scaled(PICTURE_LEFT) + picture.width() / 2;
    style.textLeft = GameVars::scaled(PICTURE_LEFT + TEXT_GAP) + picture.width();
    style.text.size = GameVars::scaled(FONT_SIZE);
    style.text.color = 0xFFFFFF;
    style.textShadow = true;
    for (int index = 0; index < std::ssize(WORLDS); ++index) addWorld(index);

    if (GameVars::isOUYA) {
        list.showScrollBarAlways();
        focusRow(0);
    }
}

void LevelSelectScreen::addWorld(int index) {
    const World& world = WORLDS[index];
    const GameStatsData& stats = game().gameVars.gameStats;
    const bool tooHard = !world.inEasyGame && GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_EASY;
    const bool open = !tooHard && stats.maxLevelReached >= world.opensAt && (!world.secret || stats.secretLevelEnabled);

    const std::string text = open ? texts().worldName(index) : tooHard ? texts().WORLD_NOT_EASY : texts().UNKNOWN_WORLD;
    // Closed rows send an event too, but it matches no world, so it is logged and starts nothing.
    // With level 5 reached, world_2 sends UNDISCOVERED in a normal game and CLOSED in an easy one.
    const std::string_view event = open ? world.id : tooHard || world.inEasyGame ? CLOSED : UNDISCOVERED;
    // The event is a view of a constant in this file, so the action may keep it after this method
    // returns.
    ui::ListRow& row = addAction(text, [this, index, event] {
        _selectedWorld = index;
        focusRow(index, SCROLL_SECONDS);
        triggerEvent(event);
    });
    row.setIcon(game().assets->getTexture(open ? world.id : CLOSED));
    if (!open) row.label.alpha = CLOSED_TEXT_ALPHA;
}

void LevelSelectScreen::triggerEvent(std::string_view eventType) {
    game().analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "stage-select", eventType);
    const auto world = std::ranges::find(WORLDS, eventType, &World::id);
    if (world != std::end(WORLDS)) game().jumptoLevel(world->firstStage);
}

void LevelSelectScreen::handle(ui::Command command) {
    if (const int step = ui::downwards(command); step != 0) {
        // The pointer stops at the ends and does not wrap: with five rows, a step down from 4
        // stays at 4.
        _selectedWorld = std::clamp(_selectedWorld + step, 0, list.rowCount() - 1);
        focusRow(_selectedWorld, SCROLL_SECONDS);
    } else if (command == ui::Command::Press) {
        list.row(_selectedWorld).onChoose();
    } else if (command == ui::Command::Back) {
        onBackButton();
    }
}

void LevelSelectScreen::onBackButton() {
    game().menu->revealMenu(false);
    game().GUI->show(false);
}

}  // namespace zumlet
