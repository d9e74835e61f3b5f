#pragma once

#include "engine/ui/Slider.h"
#include "race/Prelude.h"

namespace race {

/// A slider that shows how far one car has come: along an open track, or through all the laps of a loop.
class RaceCarRacePositionSliderWidget : public Component {
public:
    /// An index into `RaceController::Cars`.
    int _carId = 0;
    Ref<ui::Slider> _slider;

private:
    void OnAdded() override { _slider = Object().Get<ui::Slider>(); }
    void OnUpdate() override;
};

}  // namespace race
