#include "bake/stages/Stage.h"

#include <algorithm>

namespace zumlet::bake {

Stage::Stage(int stageNumber, const Source& source, const PictureSizes& sizes)
    : number(stageNumber),
      scroll(Scroll::ofStage(number)),
      odometer(scroll.speed),
      paths(source, fmt::format("{}.", number)) {
    addTimeline(*this, source.timeline);
    addScenery(*this, source, sizes);
    // The level reader walks a file from its end. Only the title screen's is drawn from its start.
    if (number != 0) std::ranges::reverse(items);
}

}  // namespace zumlet::bake
