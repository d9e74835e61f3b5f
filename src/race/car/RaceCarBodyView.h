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
    /// A lean of -1..1 that is kicked by changes of something else, and settles again.
    struct Sway {
        /// Returns the lean after a frame in which the cause has become `cause`.
        float Follow(float cause, float gain, float lerpShare, float dampingShare);

        float previousCause = 0;
        float current = 0;
        float target = 0;
    };

    int PickLevel(int playerLevel) const;
    void ShowBody();
    void ShowWheels();
    void Paint();
    void Bounce(float dt);
    void PushDown(float impactPower);

    Ref<MeshRenderer> _activeCarView;
    Sway _tilt;
    Sway _pitch;
    float _bodyPushDownTimer = 0;
};

}  // namespace race
