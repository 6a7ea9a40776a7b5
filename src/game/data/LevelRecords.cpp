#include "game/data/LevelRecords.h"

#include "engine/runtime/Log.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

/// An endless fill covers a little more than the screen.
constexpr double SCREEN_OVERFILL = 1.1;

}  // namespace

void ItemOrigin::logSkipped(std::string_view reason) const {
    logError("level{}.json, item {}: {}; skipped", level, index, reason);
}

BackgroundItemData::BackgroundItemData(const StageItemData& item) {
    const int screenWidth = truncate(GameVars::SCREEN_X * SCREEN_OVERFILL);
    const int screenHeight = truncate(GameVars::SCREEN_Y * SCREEN_OVERFILL);
    const auto fill = [this](int width, int height, bool loops) {
        widthToFill = width;
        heightToFill = height;
        constantLoop = loops;
    };
    switch (item.subType) {
        case MODE_NONE:
        case MODE_INDIVIDUAL_ITEM: break;
        case MODE_FILL_HORIZONTAL_SCREEN: fill(screenWidth, 0, true); break;
        case MODE_FILL_VERTICAL_SCREEN: fill(0, screenHeight, true); break;
        case MODE_FILL_HORIZONTAL_AREA: fill(item.w, 0, false); break;
        case MODE_FILL_VERTICAL_AREA: fill(0, item.h, false); break;
        // The item's size is in this screen's pixels already, like every other size of a level file.
        case MODE_FILL_HORIZONTAL_GET_ROWS: fill(screenWidth, item.h, false); break;
        case MODE_FILL_VERTICAL_GET_COLUMNS: fill(screenHeight, item.w, false); break;
        case MODE_FILL_AREA: fill(item.w, item.h, false); break;
    }
}

}  // namespace zumlet
