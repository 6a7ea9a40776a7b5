/*
 * Turns the JSON array of a level file into typed records, sorted by kind. readLevelFile makes one
 * pass per kind through forEachItem, which wraps the "prop" object of each matching element in
 * Properties and hands it to a reader. Properties throws BadItem for missing or mistyped values;
 * forEachItem catches it, logs the item and goes on with the next. The references pass must come
 * before the collision pass, because obstacles take their size from the table that it builds.
 */
#include "game/data/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/runtime/Log.h"
#include "game/data/GameVars.h"
#include "game/util/Numbers.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

using nlohmann::json;

/// No position, size, depth or speed of a real stage comes near this.
constexpr double LARGEST_NUMBER = 1e7;

constexpr std::string_view WATER_BLEND_MODE = "WATER";

struct FillCode {
    std::string_view name;
    FillMode mode;
};

constexpr FillCode FILL_CODES[] = {
    {"I", FillMode::MODE_INDIVIDUAL_ITEM},
    {"FH", FillMode::MODE_FILL_HORIZONTAL_SCREEN},
    {"FV", FillMode::MODE_FILL_VERTICAL_SCREEN},
    {"FHA", FillMode::MODE_FILL_HORIZONTAL_AREA},
    {"FVA", FillMode::MODE_FILL_VERTICAL_AREA},
    {"FHGR", FillMode::MODE_FILL_HORIZONTAL_GET_ROWS},
    {"FVGC", FillMode::MODE_FILL_VERTICAL_GET_COLUMNS},
    {"FA", FillMode::MODE_FILL_AREA},
};

// `numbers` is the exact count of numbers that the event's value must hold, parted by `separator`.
// With 0 the value stays plain text and is not checked. The count may not exceed the size of
// StageEvent::numbers, which is 4.
struct EventForm {
    std::string_view name;
    StageEvent::Type type;
    std::size_t numbers = 0;
    std::string_view separator = ",";
};

using enum StageEvent::Type;
constexpr EventForm EVENT_FORMS[] = {
    {"speed", speed, 1},
    {"playSong", playSong},
    {"playSongOnce", playSongOnce},
    {"nextSong", nextSong},
    {"stopSong", stopSong},
    {"playFx", playFx},
    {"endStage", endStage},
    {"gameOver", gameOver},
    {"enableStageCompleteAfterNoEnemiesScreen", enableStageCompleteAfterNoEnemiesScreen},
    {"createMaskCave", createMaskCave},
    {"hideMaskCave", hideMaskCave},
    {"setMaskCaveSize", setMaskCaveSize, 1},
    {"displayExclamationBaloon", displayExclamationBaloon},
    {"displayExclamationBaloonAt", displayExclamationBaloonAt, 2, "x"},
    {"shakeCamera", shakeCamera, 1},
    {"releaseParticle", releaseParticle, 4},
    {"loadAtlas", loadAtlas},
    {"unloadTexture", unloadTexture},
};

// The one exception that forEachItem catches. Anything else that a reader throws leaves
// readLevelFile and ends the reading of the whole file.
struct BadItem : std::runtime_error {
    using runtime_error::runtime_error;
};

// NaN fails as well, since every comparison with it is false. The limit lies far within the range
// of int, which matters for values that are later cut to whole numbers.
bool isSensible(double number) {
    return std::abs(number) <= LARGEST_NUMBER;
}

/// The "prop" object of one item. Asking for what is missing or of the wrong type throws `BadItem`.
class Properties {
public:
    explicit Properties(const json& element) {
        const auto found = element.find("prop");
        if (found == element.end() || !found->is_object()) throw BadItem("no \"prop\" object");
        _object = &*found;
    }

    double number(const char* key) const {
        const json& value = required(key);
        if (!value.is_number() || !isSensible(value.get<double>())) {
            throw BadItem(fmt::format("\"{}\" is not a usable number", key));
        }
        return value.get<double>();
    }

    std::string text(const char* key) const {
        const json& value = required(key);
        if (!value.is_string()) throw BadItem(fmt::format("\"{}\" is not a text", key));
        return value.get<std::string>();
    }

    // Only an absent key gives the default. A key that is there with the wrong type, null
    // included, still throws and costs the item.
    double numberOrZero(const char* key) const { return has(key) ? number(key) : 0; }
    std::string textOrEmpty(const char* key) const { return has(key) ? text(key) : ""; }
    int pixels(const char* key) const { return GameVars::scaledPixels(numberOrZero(key)); }
    // Flags are numbers in the file: 0 or no key is false, any other usable number is true. A JSON
    // `true` is not a number and throws.
    bool flag(const char* key) const { return numberOrZero(key) != 0; }

private:
    bool has(const char* key) const { return _object->contains(key); }

    const json& required(const char* key) const {
        if (!has(key)) throw BadItem(fmt::format("\"{}\" is missing", key));
        return _object->at(key);
    }

    // Points into the parsed file, which must therefore outlive this object.
    const json* _object;
};

using SizeTable = std::map<std::string, PixelSize>;

// Only "d" is required; the other keys may be absent and then become 0, false or empty.
StageItemData readStageItem(const Properties& prop, ItemOrigin origin) {
    StageItemData item{.origin = origin,
                       .depth = prop.number("d"),
                       .x = prop.pixels("x"),
                       .y = prop.pixels("y"),
                       .w = prop.pixels("w"),
                       .h = prop.pixels("h"),
                       .rotation = truncate(prop.numberOrZero("rot")),
                       .scaleX = prop.numberOrZero("sX"),
                       .scaleY = prop.numberOrZero("sY"),
                       .alpha = prop.numberOrZero("a"),
                       .isHD = prop.flag("isHD"),
                       .isLD = prop.flag("isLD"),
                       .isAD = prop.flag("isAD"),
                       .FPS = truncate(prop.numberOrZero("FPS"))};
    item.asset = prop.textOrEmpty("asset");
    // A code that is absent or not in the table leaves subType at MODE_NONE without a complaint,
    // unlike an unknown blend mode, which throws below.
    const auto code = std::ranges::find(FILL_CODES, prop.textOrEmpty("sT"), &FillCode::name);
    if (code != std::end(FILL_CODES)) item.subType = code->mode;

    const std::string blendMode = prop.textOrEmpty("blendMode");
    item.isWater = blendMode == WATER_BLEND_MODE;
    item.blendMode = blendModeNamed(blendMode);
    if (!blendMode.empty() && !item.isWater && !item.blendMode) {
        throw BadItem(fmt::format("unknown blend mode \"{}\"", blendMode));
    }
    return item;
}

// readStageItem runs in full first, so a mistyped "w" or "h" still makes the obstacle bad,
// although both are then replaced by the size of the reference.
CollisionEventData readObstacle(const Properties& prop, ItemOrigin origin, const SizeTable& sizes) {
    CollisionEventData obstacle{readStageItem(prop, origin)};
    const auto size = sizes.find(obstacle.asset);
    if (size == sizes.end()) throw BadItem(fmt::format("no reference for \"{}\"", obstacle.asset));
    obstacle.w = size->second.width;
    obstacle.h = size->second.height;
    return obstacle;
}

EnemyEventData readEnemy(const Properties& prop, ItemOrigin origin) {
    EnemyEventData enemy{.origin = origin,
                         .x = GameVars::scaled(prop.number("x")),
                         .y = GameVars::scaled(prop.number("y")),
                         .depth = prop.number("depth"),
                         .AI_type = truncate(prop.numberOrZero("AIType")),
                         .visual_type = truncate(prop.numberOrZero("visualType")),
                         .isBoss = prop.flag("isBoss")};
    enemy.path_type = prop.text("pathType");
    return enemy;
}

// For displayExclamationBaloonAt the value "120x80" is split at "x" into two pieces, which puts
// 120 into numbers[0] and 80 into numbers[1]. The value "120" gives one piece where two are due,
// so the first round throws.
void readEventNumbers(StageEvent& event, const EventForm& form) {
    const auto pieces = Strings::split(event.value, form.separator);
    for (std::size_t i = 0; i < form.numbers; ++i) {
        const auto number = pieces.size() == form.numbers ? Numbers::parse(pieces[i]) : std::nullopt;
        if (!number || !isSensible(*number))
            throw BadItem(fmt::format("\"{}\" is no value for \"{}\"", event.value, form.name));
        event.numbers.at(i) = *number;
    }
}

StageEvent readEvent(const Properties& prop, ItemOrigin origin) {
    StageEvent event{
        .origin = origin, .x = GameVars::scaled(prop.number("x")), .y = GameVars::scaled(prop.number("y"))};
    event.value = prop.textOrEmpty("value");
    // A type that is not in EVENT_FORMS is no fault: the event keeps Type::none and still goes
    // into the list.
    const auto form = std::ranges::find(EVENT_FORMS, prop.textOrEmpty("type"), &EventForm::name);
    if (form != std::end(EVENT_FORMS)) {
        event.type = form->type;
        readEventNumbers(event, *form);
    }
    return event;
}

/// Calls `read` for each element of one kind, and logs those that it finds bad.
template <typename Reader>
void forEachItem(const json& file, int level, std::string_view kind, Reader read) {
    for (std::size_t index = 0; index < file.size(); ++index) {
        const json& element = file[index];
        const auto name = element.find("item");
        if (name == element.end() || !name->is_string() || name->get_ref<const std::string&>() != kind) continue;
        // The index counts every element of the file, not just those of this kind, so the log
        // names the item's place in the file.
        const ItemOrigin origin{level, index};
        try {
            read(Properties(element), origin);
        } catch (const BadItem& fault) {
            origin.logSkipped(fault.what());
        }
    }
}

// Kept apart from the passes by kind, each of which skips such an element in silence, so that it
// is logged once and not once per pass. A kind that is text but unknown is not reported.
void logItemsWithoutKind(const json& file, int level) {
    for (std::size_t index = 0; index < file.size(); ++index) {
        const auto name = file[index].find("item");
        if (name == file[index].end() || !name->is_string()) ItemOrigin{level, index}.logSkipped("no \"item\" kind");
    }
}

SizeTable setUpCollisionReferences(const json& file, int level) {
    SizeTable sizes;
    forEachItem(file, level, StageItemData::TYPE_REFERENCES, [&sizes](const Properties& prop, ItemOrigin) {
        // The right side is evaluated first, so a bad size throws before the asset gets an entry.
        // Of two references for one asset the later holds.
        sizes[prop.text("asset")] = PixelSize{prop.pixels("w"), prop.pixels("h")};
    });
    return sizes;
}

}  // namespace

LevelItems readLevelFile(const json* file, int level) {
    LevelItems items;
    if (!file) return items;
    if (!file->is_array()) {
        logError("level{}.json is not a list of items; skipped", level);
        return items;
    }
    logItemsWithoutKind(*file, level);
    // Covers the whole file before any obstacle is read, so an obstacle may stand ahead of its
    // reference in the file.
    const SizeTable sizes = setUpCollisionReferences(*file, level);
    forEachItem(*file, level, StageItemData::TYPE_BACKGROUND,
                [&](const Properties& prop, ItemOrigin at) { items.scenery.push_back(readStageItem(prop, at)); });
    forEachItem(*file, level, StageItemData::TYPE_ENEMY,
                [&](const Properties& prop, ItemOrigin at) { items.enemies.push_back(readEnemy(prop, at)); });
    forEachItem(*file, level, StageItemData::TYPE_EVENT,
                [&](const Properties& prop, ItemOrigin at) { items.events.push_back(readEvent(prop, at)); });
    forEachItem(*file, level, StageItemData::TYPE_COLLISION, [&](const Properties& prop, ItemOrigin at) {
        items.obstacles.push_back(readObstacle(prop, at, sizes));
    });
    return items;
}

}  // namespace zumlet
