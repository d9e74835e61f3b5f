#pragma once

#include <vector>

#include "merge/Prelude.h"
#include "merge/hud/Slide.h"

namespace merge {

/// A tick for each race won in the present city.
class LevelCounterComponent : public Component {
public:
    static constexpr int kRacesPerCity = 4;

    std::vector<Ref<SceneObject>> _raceDoneTicks;

    void CheckRaceDoneTicks();
    void CloseAllDoneTicks();

    /// Slide it off the screen and back.
    void CloseLevelCounter();
    void OpenLevelCounter();

private:
    void OnStart() override { CheckRaceDoneTicks(); }

    Slide _slide;
};

}  // namespace merge
