#pragma once

#include "engine/tween/Tween.h"
#include "race/Prelude.h"

namespace race {

/// Spins parts about their own axes for as long as it is enabled.
class rotator : public Component {
public:
    /// Degrees in each loop.
    Vec3 rot{0, 360, 0};
    /// Seconds for a loop.
    float hiz = 1;
    /// The parts.
    std::vector<Ref<SceneObject>> pervaneler;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<tween::Tween> _spins;
};

}  // namespace race
