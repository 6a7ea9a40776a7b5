#pragma once

#include "bake/stages/PathBook.h"
#include "bake/stages/Scroll.h"

namespace zumlet::bake {

/// The shown width and height of every sprite, by name.
using PictureSizes = std::map<std::string, Point>;

/// One stage, compiled: the items of its level file and the paths that they fly.
struct Stage {
    Stage(int stageNumber, const Source& source, const PictureSizes& sizes);

    void warn(const Line& line, const std::string& reason) { warnings.insert(line.where() + ": " + reason); }

    int number;
    const Scroll& scroll;
    Odometer odometer;
    PathBook paths;
    /// The time of the last enemy or event.
    double duration = 0;
    /// In the order of the level file.
    std::vector<nlohmann::json> items;
    std::set<std::string> warnings;
};

/// These add items in the order in which the game should release them.
void addTimeline(Stage& stage, std::vector<Line> lines);
void addScenery(Stage& stage, const Source& source, const PictureSizes& sizes);

}  // namespace zumlet::bake
