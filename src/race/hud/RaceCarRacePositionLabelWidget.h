#pragma once

#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

/// A label that shows one car's running position.
class RaceCarRacePositionLabelWidget : public Component {
public:
    /// An index into `RaceController::Cars`.
    int _carId = 0;
    Ref<ui::Label> _label;

private:
    void OnAdded() override { _label = Object().Get<ui::Label>(); }
    void OnCreate() override;

    void ShowPosition(RaceCarController& car, int position);
};

}  // namespace race
