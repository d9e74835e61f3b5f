#pragma once

#include "core/records/ERaceDifficulty.h"
#include "debug/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace race {
struct EnvironmentsConfig;
}

namespace debug {

/// Starts any race, with a chosen difficulty and scenery.
class RaceButtonDebug : public Component {
public:
    Event<> OnRaceRequested;

    std::shared_ptr<race::EnvironmentsConfig> _environmentsConfig;
    /// The start button.
    Ref<ui::Button> _buttonCached;
    /// The race's number, from 1; 0 is the next race of the progression.
    Ref<ui::TextField> _inputField;
    Ref<ui::Label> _currentDifficultyLabel;
    Ref<ui::Label> _currentEnvironmentLabel;
    Ref<ui::Button> _difficultyButton;
    Ref<ui::Button> _environmentButton;

private:
    static constexpr int kOwnEnvironment = -1;

    void OnCreate() override;
    void ChangeDifficulty();
    /// The choice holds for every later race, also in later runs, until it is cycled past the last one.
    void ChangeEnvironment();
    void StartDebugRace();

    core::ERaceDifficulty _currentDifficulty = core::ERaceDifficulty::None;
    int _selectedEnvironment = kOwnEnvironment;
};

}  // namespace debug
