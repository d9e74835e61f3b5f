#pragma once

#include "core/assets/RaceListSO.h"
#include "core/base/MonoSingleton.h"
#include "legacy/Prelude.h"
#include "legacy/race/RaceDificulties.h"

namespace core {
class CanvasManager;
}

namespace merge {
class MergeGame;
}

namespace legacy {

/// The way into the older race and out of it: it swaps the merge screen for a race map, within the same scene.
class RaceBuilder : public core::MonoSingleton<RaceBuilder> {
public:
    /// By the number of wins. A short list starts over.
    std::shared_ptr<core::RaceListSO> races;
    MaterialPtr _defaultSkybox;
    Ref<SceneObject> _raceInstantiatePosition;

    /// A map that is there already stays as it is.
    void BuildRace(RaceDificulties raceDifficulty);
    /// Counts a win, and goes back to the board.
    void OnRaceFinished(int placement);

protected:
    void RegisterInstance() override;

private:
    void ApplyWeather() const;
    void ClearWeather() const;
    void CreateMap(int raceIndex);

    core::Race _selectedRace;
    RaceDificulties _raceDifficulty = RaceDificulties::Easy;
    Ref<SceneObject> _createdNewRaceMap;
    Ref<core::CanvasManager> _canvasManager;
    Ref<merge::MergeGame> _mergeGame;
};

}  // namespace legacy
