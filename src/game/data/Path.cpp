/*
 * Moves a cursor along the steps of a shared path and converts its timing at 60 frames a second
 * into running frames. The length of a segment has to be asked for before nextStep and its
 * movement after it, since getVectorToNextCoords looks back from the cursor.
 */
#include "game/data/Path.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Convert.h"
#include "game/data/GameVars.h"

namespace zumlet {

Path::Path(const PathData* pathData) : _pathData(pathData) {
    if (pathData) type = pathData->type;
}

int Path::getFramesToNextCoords() const {
    if (_currentStep + 1 >= stepCount()) return 0;
    return truncate(_pathData->steps[_currentStep + 1].frm - _pathData->steps[_currentStep].frm);
}

const StepCommands& Path::processExtraStepData() const {
    static const StepCommands none;
    if (_currentStep >= stepCount()) return none;
    const auto& commands = _pathData->steps[_currentStep].commands;
    return commands ? *commands : none;
}

int Path::getRunningFramesToNextCoords() const {
    const int designFrames = getFramesToNextCoords();
    if (designFrames <= 0) return designFrames;
    // If runningFrames(5) is 2.5 and runningFrames(10) is 5, two segments of 5 design frames take
    // 3 and then 5 - 3 = 2 running frames.
    const int due = truncate(std::ceil(GameVars::runningFrames(_designFramesFlown + designFrames)));
    return std::max(1, due - _runningFramesFlown);
}

double Path::designFramesAhead() const {
    return std::max(0.0, _runningFramesFlown * GameVars::SPEED_RATIO - _designFramesFlown);
}

void Path::nextStep() {
    if (const int designFrames = getFramesToNextCoords(); designFrames > 0) {
        // Must come before _designFramesFlown grows and the cursor moves, because the call adds
        // this segment to the old total itself.
        _runningFramesFlown += getRunningFramesToNextCoords();
        _designFramesFlown += designFrames;
    }
    ++_currentStep;
    _isLastStep = _currentStep + 1 == stepCount();
}

Path::Segment Path::getVectorToNextCoords() const {
    if (_currentStep == 0 || _currentStep >= stepCount()) return {};
    const PathStep& from = _pathData->steps[_currentStep - 1];
    const PathStep& to = _pathData->steps[_currentStep];
    // The ends are cut to whole pixels, not their distance: or a boss's loops would drift off a small screen.
    return {truncate(std::trunc(to.x) - std::trunc(from.x)), truncate(std::trunc(to.y) - std::trunc(from.y))};
}

}  // namespace zumlet
