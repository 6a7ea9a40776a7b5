/*
 * Turns named paths into entries for the paths file. Each mirrored form is traced on first use and
 * kept for later lookups. Adding an entry takes a copy of the traced path, lengthens or delays
 * that copy, and adds the paths it leads to before its own steps are written out. The walk over
 * reachable paths shares the lookups but adds no entries.
 */
#include "bake/stages/PathBook.h"

#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

nlohmann::json entryOf(const std::string& id, const FlightPath& path, Point shift) {
    auto steps = nlohmann::json::array();
    for (const auto& step : path.steps) {
        // ENTRY_X is a real number, so it comes off x alone: without a shift, 640,360 is written
        // as -652,360.
        const Point place = step.place + shift - ENTRY_X;
        steps.push_back({{"frm", step.frame}, {"x", rounded(place.real())}, {"y", rounded(place.imag())}});
        std::vector<std::string> commands;
        for (const auto& [name, value] : step.commands) commands.push_back(fmt::format("{}:{}", name, value));
        if (!commands.empty()) steps.back()["data"] = fmt::to_string(fmt::join(commands, ";"));
    }
    return {
        {"pathID", id}, {"frames", path.steps.back().frame}, {"type", path.ridesScroll ? "B" : "A"}, {"steps", steps}};
}

}  // namespace

// References into a std::map outlast later insertions, so a caller may hold one path while it
// looks up others.
const FlightPath& PathBook::find(const PathName& name) {
    if (const auto known = _traced.find(name.text()); known != _traced.end()) return known->second;
    const auto lines = _source.paths.find(name.name);
    if (lines == _source.paths.end()) fail("there is no path \"{}\"", name.name);
    FlightPath path = FlightPath::trace(lines->second);
    path.mirror(name.flipsX, name.flipsY);
    return _traced[name.text()] = std::move(path);
}

std::vector<PathName> PathBook::reachableFrom(const PathName& name) {
    std::vector<PathName> names{name};
    std::set<std::string> seen{name.text()};
    // Goes by index because the list grows during the walk, which could invalidate iterators.
    // `seen` ends the walk where paths form a loop.
    for (std::size_t index = 0; index < names.size(); ++index) {
        for (const auto& next : find(names[index]).next) {
            if (seen.insert(next.text()).second) names.push_back(next);
        }
    }
    return names;
}

// With an empty prefix, a "swoop" that leads to itself gives two entries, "swoop" and
// "swoop@next", and the second names itself as its successor.
std::string PathBook::addEntry(const PathName& name, Point shift, int runOn, bool isSwitchedTo) {
    std::string id = _prefix + name.text();
    if (shift != Point()) id += fmt::format("@{}x{}", rounded(shift.real()), rounded(shift.imag()));
    if (runOn > 0) id += fmt::format("@+{}", runOn);
    if (isSwitchedTo) id += "@next";
    // The id is taken before the entry is made, because a path may lead back to itself.
    if (!_entries.try_emplace(id).second) return id;

    // A copy, so that the changes below do not reach the traced path that other entries start
    // from.
    FlightPath path = find(name);
    path.runOn(runOn);
    if (isSwitchedTo) path.delayFirstCommands();
    std::vector<std::string> nextIds;
    for (const auto& next : path.next) {
        // The game moves an enemy by differences, so paths that did not join would let it drift off the screen.
        const Point end = path.steps.back().place;
        const Point start = find(next).steps.front().place;
        if (end != start) {
            fail("{} ends at {},{} but {} starts at {},{}", name.text(), end.real(), end.imag(), next.text(),
                 start.real(), start.imag());
        }
        nextIds.push_back(addEntry(next, {}, 0, true));
    }
    if (!nextIds.empty()) path.steps.back().commands["newPaths"] = fmt::to_string(fmt::join(nextIds, ","));
    _entries[id] = entryOf(id, path, shift);
    return id;
}

}  // namespace zumlet::bake
