#pragma once

#include "engine/scene/SensorObject.h"
#include "game/data/LevelRecords.h"

namespace zumlet {

class InGame;

/// An invisible box inside a solid piece of scenery. It kills the bee and stops every shot; the scenery moves it.
class ObstacleLayer : public SensorObject {
public:
    /// The offset is subtracted from the item's position.
    ObstacleLayer(InGame& stage, const CollisionEventData& item, Point offset = {});

    const double parallaxDepth;

protected:
    void beginContact(SensorObject& other) override;

private:
    InGame& _stage;
};

}  // namespace zumlet
