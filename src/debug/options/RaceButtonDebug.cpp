/*
 * Lets a tester choose a difficulty, a scenery and a race number, and opens that race. Difficulty
 * and number are passed to OpenRaceScene directly, while the scenery travels as a preference under
 * the key that EnvironmentController defines.
 */
#include "debug/options/RaceButtonDebug.h"

#include "engine/platform/Parse.h"
#include "engine/reflect/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/scenery/EnvironmentController.h"
#include "race/scenery/EnvironmentsConfig.h"

namespace debug {
namespace {

constexpr const char* kEnvironmentKey = race::EnvironmentController::kDebugEnvironmentKey;

}  // namespace

void RaceButtonDebug::OnCreate() {
    _buttonCached->onClick.Add(this, &RaceButtonDebug::StartDebugRace);
    _difficultyButton->onClick.Add(this, &RaceButtonDebug::ChangeDifficulty);
    _environmentButton->onClick.Add(this, &RaceButtonDebug::ChangeEnvironment);
    _currentEnvironmentLabel->SetText(Prefs::GetString(kEnvironmentKey));
}

void RaceButtonDebug::ChangeDifficulty() {
    using enum core::ERaceDifficulty;
    const auto harder = static_cast<core::ERaceDifficulty>(static_cast<int>(_currentDifficulty) + 1);
    // Moves on by one number and goes from Impossible back to Easy, not to None. This needs
    // consecutive values from Easy to Impossible.
    _currentDifficulty = _currentDifficulty == Impossible ? Easy : harder;
    _currentDifficultyLabel->SetText(EnumName(_currentDifficulty));
}

void RaceButtonDebug::ChangeEnvironment() {
    const auto& environments = _environmentsConfig->environments;
    // With three environments, clicks give the indices 0, 1 and 2. The next one reaches 3, which
    // puts the index back to -1 and deletes the preference, so no scenery is forced any more.
    if (++_selectedEnvironment < Count(environments)) {
        Prefs::SetString(kEnvironmentKey, At(environments, _selectedEnvironment)->id);
    } else {
        _selectedEnvironment = kOwnEnvironment;
        Prefs::DeleteKey(kEnvironmentKey);
    }
    _currentEnvironmentLabel->SetText(Prefs::GetString(kEnvironmentKey));
}

void RaceButtonDebug::StartDebugRace() {
    const std::optional<int> level = ParseNumber<int>(_inputField->Text());
    // Text that is no whole number, or a number below 0, starts nothing. The scene counts from 0,
    // so race 1 is passed as 0, and an input of 0 as -1.
    if (!level || *level < 0) return;
    race::RaceInitializerNorvale::OpenRaceScene(EnumName(_currentDifficulty), *level - 1);
    OnRaceRequested.Raise();
}

}  // namespace debug
