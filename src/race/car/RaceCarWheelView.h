#pragma once

#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;
class RaceCarView;

/// Rolls one wheel, and steers it with the car's drift.
class RaceCarWheelView : public Component {
public:
    /// Its local z points up.
    Ref<SceneObject> _tiltPivot;
    Ref<SceneObject> _spinPivot;
    Ref<RaceCarController> _car;
    Ref<RaceCarView> _carView;
    bool allowSideRotation = false;

protected:
    void OnLateUpdate() override;
};

}  // namespace race
