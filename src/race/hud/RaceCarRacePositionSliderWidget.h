#pragma once

#include "engine/ui/Slider.h"
#include "race/Prelude.h"

namespace race {

/// A slider that shows how far along the track one car is.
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
