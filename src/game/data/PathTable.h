#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/data/Path.h"

namespace zumlet {

/// Every flight path of the game, by id. Step commands are parsed, and the paths that they name are looked up, when
/// the table is read, so flying a path handles no text. Paths point at one another: the table can be moved but not
/// copied.
class PathTable {
public:
    PathTable() = default;
    /// Reads the content of the paths file, multiplying every position by `scale`. A malformed path or command is
    /// logged and left out.
    PathTable(const nlohmann::json& file, double scale);
    PathTable(PathTable&&) = default;
    PathTable& operator=(PathTable&&) = default;

    /// Null when there is no such path.
    const PathData* find(std::string_view pathID) const;
    std::size_t size() const { return _paths.size(); }

private:
    std::map<std::string, PathData, std::less<>> _paths;
};

}  // namespace zumlet
