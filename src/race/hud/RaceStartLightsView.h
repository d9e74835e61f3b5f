#pragma once

#include "race/Prelude.h"

namespace race {

/// The lamps of the start gantry: red, then yellow too, then green alone.
class RaceStartLightsView : public Component {
public:
    using Lights = std::vector<Ref<SceneObject>>;

    Lights redLights;
    Lights yellowLights;
    Lights greenLights;

private:
    void OnCreate() override;

    void ShowCount(int count);
};

}  // namespace race
