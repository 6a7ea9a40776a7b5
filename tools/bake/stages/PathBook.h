#pragma once

#include <nlohmann/json.hpp>

#include "bake/stages/FlightPath.h"
#include "bake/stages/Source.h"

namespace zumlet::bake {

/// The game places a new enemy relative to this x on a side stage.
inline constexpr double ENTRY_X = 1292;

/// The paths that one stage can name, and the entries of the paths file that it has asked for. A path that is mirrored,
/// shifted or switched to becomes an entry of its own.
class PathBook {
public:
    /// `prefix` starts the ids, which keeps apart like-named paths of different stages.
    PathBook(const Source& source, std::string prefix) : _source(source), _prefix(std::move(prefix)) {}

    const FlightPath& find(const PathName& name);
    /// The id of the entry that is `name` moved by `shift` and lengthened by `runOn`. Adds it, and every path that it
    /// leads to.
    std::string use(const PathName& name, Point shift = {}, int runOn = 0) {
        return addEntry(name, shift, runOn, false);
    }
    /// `name` and every path that it can lead to.
    std::vector<PathName> reachableFrom(const PathName& name);

    const std::map<std::string, nlohmann::json>& entries() const { return _entries; }

private:
    std::string addEntry(const PathName& name, Point shift, int runOn, bool isSwitchedTo);

    const Source& _source;
    std::string _prefix;
    std::map<std::string, FlightPath> _traced;
    std::map<std::string, nlohmann::json> _entries;
};

}  // namespace zumlet::bake
