/*
 * Builds the table of flight paths from JSON in two stages: wellFormedPaths sorts out the paths in
 * which faultOf finds a fault, then readPath turns the rest into PathData and parses the command
 * texts of their steps. The first stage is what lets readPath use the required members without
 * checking them. Commands may point to other paths, so the constructor creates all entries before
 * it fills any, and relies on std::map never moving its nodes.
 */
#include "game/data/PathTable.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/runtime/Convert.h"
#include "engine/runtime/Log.h"
#include "game/util/Numbers.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, EnemyAnimation>, 6> ANIMATION_NAMES{{
    {"standby", EnemyAnimation::standby},
    {"move", EnemyAnimation::move},
    {"die", EnemyAnimation::die},
    {"attack", EnemyAnimation::attack},
    {"fly", EnemyAnimation::fly},
    {"moveBack", EnemyAnimation::moveBack},
}};

std::optional<int> parseWhole(std::string_view text) {
    const auto number = Numbers::parse(text);
    return number ? std::optional(truncate(*number)) : std::nullopt;
}

std::optional<EnemyAnimation> parseAnimation(std::string_view text) {
    for (const auto& [name, animation] : ANIMATION_NAMES)
        if (name == text) return animation;
    return std::nullopt;
}

// Both ends are checked before the cast, so only a number from 0 to lookHorizontal becomes a
// RotationMode.
std::optional<RotationMode> parseRotationMode(std::string_view text) {
    const auto mode = parseWhole(text);
    if (!mode || *mode < 0 || *mode > static_cast<int>(RotationMode::lookHorizontal)) return std::nullopt;
    return static_cast<RotationMode>(*mode);
}

// "3,1.5" gives id 3 and 1.5 seconds. Parts after the second are ignored.
std::optional<ParticleRelease> parseParticleRelease(std::string_view text) {
    const auto parts = Strings::split(text, ",");
    if (parts.size() < 2) return std::nullopt;
    const auto id = parseWhole(parts[0]);
    const auto seconds = Numbers::parse(parts[1]);
    if (!id || !seconds) return std::nullopt;
    return ParticleRelease{*id, *seconds};
}

/// Keeps the paths that exist; false when one does not.
bool parseNewPaths(std::string_view text, const PathTable& table, std::vector<const PathData*>& paths) {
    const auto ids = Strings::split(text, ",");
    for (std::string_view id : ids)
        if (const PathData* path = table.find(id)) paths.push_back(path);
    // With "a,b,c" and no path b, two of three are found. The false makes the caller log the
    // command, yet a and c stay in the list.
    return paths.size() == ids.size();
}

/// False when the value makes no sense for the command. Unknown commands are no error.
bool parseCommand(std::string_view name, std::string_view value, const PathTable& table, StepCommands& commands) {
    // Each of these lines stores the parsed result and then reports whether there is one, so a bad
    // value leaves the member empty.
    if (name == "animation") return (commands.animation = parseAnimation(value)).has_value();
    if (name == "AI") return (commands.AI = parseWhole(value)).has_value();
    if (name == "rotationMode") return (commands.rotationMode = parseRotationMode(value)).has_value();
    if (name == "rotation") return (commands.rotation = Numbers::parse(value)).has_value();
    if (name == "releaseParticle") return (commands.releaseParticle = parseParticleRelease(value)).has_value();
    if (name == "newPaths") return parseNewPaths(value, table, commands.newPaths);
    // Any value switches this on, since its content is not read. A command without a value does
    // not get here, because parseCommands skips it.
    if (name == "doesLoop") commands.doesLoop = true;
    return true;
}

/// Parses "name:value;name:value". Of two commands with one name the later holds.
StepCommands parseCommands(std::string_view text, const PathTable& table, std::string_view pathID) {
    std::map<std::string_view, std::string_view> values;
    for (std::string_view piece : Strings::split(text, ";")) {
        const auto parts = Strings::split(piece, ":");
        // A piece without ":" gets an empty value and is passed over in silence below. It still
        // replaces an earlier one of the same name: "AI:2;AI" sets no AI.
        values[parts[0]] = parts.size() > 1 ? parts[1] : std::string_view();
    }

    StepCommands commands;
    commands.hasData = true;
    for (const auto& [name, value] : values)
        if (!value.empty() && !parseCommand(name, value, table, commands))
            logError("paths.json: path \"{}\" has a bad command \"{}:{}\"", pathID, name, value);
    return commands;
}

bool hasNumber(const json& object, const char* key) {
    // contains has to come first, because operator[] on a const json has undefined behaviour for a
    // missing key. It is also false for anything but an object, so any element may be passed in.
    return object.contains(key) && object[key].is_number();
}

// The view points into the string held by the JSON and is valid only as long as that is.
std::string_view textAt(const json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_string()) return {};
    return object[key].get_ref<const std::string&>();
}

bool isStep(const json& step) {
    return hasNumber(step, "frm") && hasNumber(step, "x") && hasNumber(step, "y") &&
           (!step.contains("data") || step["data"].is_string());
}

/// Empty for a well-formed path.
std::string_view faultOf(const json& path) {
    if (textAt(path, "pathID").empty()) return "has no id";
    if (textAt(path, "type") != "A" && textAt(path, "type") != "B") return "is not of type A or B";
    if (!path.contains("steps") || !path["steps"].is_array() || path["steps"].empty()) return "has no steps";
    if (!std::all_of(path["steps"].begin(), path["steps"].end(), isStep)) return "has a malformed step";
    return {};
}

// Of two well-formed paths with one id the later holds, without a log entry.
std::map<std::string_view, const json*> wellFormedPaths(const json& file) {
    std::map<std::string_view, const json*> paths;
    for (std::size_t index = 0; index < file.size(); ++index) {
        const json& path = file[index];
        if (const std::string_view fault = faultOf(path); fault.empty())
            paths[textAt(path, "pathID")] = &path;
        else
            logError("paths.json: item {} (\"{}\") {}", index, textAt(path, "pathID"), fault);
    }
    return paths;
}

// The table may be half filled at this point, so commands take only the addresses of its paths,
// not their content. The scale applies to positions and not to time: at 0.5 a step with x 300 at
// frame 30 gets x 150, still at frame 30.
PathData readPath(const json& source, double scale, const PathTable& table) {
    PathData path;
    path.pathID = textAt(source, "pathID");
    path.type = textAt(source, "type") == "B" ? PathType::followScroll : PathType::independent;
    path.steps.reserve(source["steps"].size());
    for (const json& step : source["steps"]) {
        path.steps.push_back({
            step["frm"].get<double>(),
            step["x"].get<double>() * scale,
            step["y"].get<double>() * scale,
            step.contains("data")
                ? std::make_unique<const StepCommands>(parseCommands(textAt(step, "data"), table, path.pathID))
                : nullptr,
        });
    }
    return path;
}

}  // namespace

PathTable::PathTable(const json& file, double scale) {
    if (!file.is_array()) {
        logError("paths.json: not a list of paths");
        return;
    }
    const auto sources = wellFormedPaths(file);
    // Every path gets its place first, because a command may name a path that is read after it.
    for (const auto& source : sources) _paths.try_emplace(std::string(source.first));
    // Assigns into the entry that exists already, so pointers to it that earlier paths have stored
    // stay good.
    for (auto& [id, path] : _paths) path = readPath(*sources.at(id), scale, *this);
}

const PathData* PathTable::find(std::string_view pathID) const {
    const auto found = _paths.find(pathID);
    return found == _paths.end() ? nullptr : &found->second;
}

}  // namespace zumlet
