#include "game/data/Path.h"

#include "engine/runtime/Convert.h"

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
    return _currentStep < stepCount() ? _pathData->steps[_currentStep].commands : none;
}

void Path::nextStep() {
    ++_currentStep;
    _isLastStep = _currentStep + 1 == stepCount();
}

Path::Segment Path::getVectorToNextCoords() const {
    if (_currentStep == 0 || _currentStep >= stepCount()) return {};
    const PathStep& from = _pathData->steps[_currentStep - 1];
    const PathStep& to = _pathData->steps[_currentStep];
    return {truncate(to.x - from.x), truncate(to.y - from.y)};
}

}  // namespace zumlet
