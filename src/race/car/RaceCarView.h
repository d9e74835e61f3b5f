#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

/// Swings a car into a drift as it turns, and lifts it by the height of its jump.
class RaceCarView : public Component {
public:
    Ref<RaceCarController> _car;
    /// What is swung and lifted. The car's widgets stand under it.
    Ref<SceneObject> transformCached;

    /// -1..1.
    float CurrentSpin() const { return _currentSpin; }
    /// Swings the car and holds it there for `spinTime` seconds.
    void AddForcedSpin(float spinAmount, float spinTime);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateSpin(float dt);
    void UpdateHeight(float dt);
    void SpinOnLanding(float impactPower);

    float _currentSpin = 0;
    float _targetSpinAmountNormalized = 0;
    float _forcedSpinTimer = 0;
    Vec3 _lastFrameForward;
    float _previousSidePosition = 0;
    float _targetVerticalOffset = 0;
};

}  // namespace race
