#pragma once

#include "bake/stages/Line.h"

namespace zumlet::bake {

/// A path's name with the way it is mirrored: "swoop", "swoop/y" (top for bottom), "swoop/x" or "swoop/xy".
struct PathName {
    std::string name;
    bool flipsX = false;
    bool flipsY = false;

    static PathName parse(const std::string& text);
    std::string text() const;
};

/// A path as timed way points in whole pixels of the screen.
struct FlightPath {
    struct Step {
        int frame = 0;
        Point place;
        // The game's commands for the stretch that begins here, by name.
        std::map<std::string, std::string> commands;
    };

    std::vector<Step> steps;
    bool ridesScroll = false;
    bool holds = false;
    /// The enemy goes on with one of these. With none, it leaves play.
    std::vector<PathName> next;

    static FlightPath trace(std::vector<Line> lines);

    void mirror(bool flipsX, bool flipsY);
    /// The game skips the first commands of a path that it switches to. This moves them one frame on.
    void delayFirstCommands();
    /// Goes on for `distance` as the last step went.
    void runOn(double distance);
};

}  // namespace zumlet::bake
