#pragma once

#include <vector>
#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace race {

class RaceCarController;
class RaceCarView;

/// Chooses a car's body, wheels and paint, and lets the body lean, pitch and bounce on its springs.
class RaceCarBodyView : public Component {
public:
    /// By part level.
    std::vector<Ref<MeshRenderer>> _carViews;
    std::vector<Ref<SceneObject>> _wheelLF;
    std::vector<Ref<SceneObject>> _wheelRF;
    std::vector<Ref<SceneObject>> _wheelLB;
    std::vector<Ref<SceneObject>> _wheelRB;
    /// By garage index - 1.
    std::vector<Ref<SceneObject>> _decalsViews;
    std::vector<Ref<SceneObject>> _underLightView;

    /// The sprung body. Its local z points up.
    Ref<SceneObject> _transformCached;
    Ref<RaceCarController> _car;
    Ref<RaceCarView> _carView;
    bool _isPlayer = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    int PickLevel(int playerLevel) const;
    void ShowBody();
    void ShowWheels();
    void Paint();
    void Bounce(float dt);
    void PushDown(float impactPower);

    Ref<MeshRenderer> _activeCarView;
    float _previousVelocity = 0;
    float _previousSpin = 0;
    // Leans of -1..1, which changes of the spin and of the speed kick, and which settle again.
    float _tiltAmountCurrent = 0;
    float _tiltAmountTarget = 0;
    float _pitchAmountCurrent = 0;
    float _pitchAmountTarget = 0;
    float _bodyPushDownTimer = 0;
};

}  // namespace race
