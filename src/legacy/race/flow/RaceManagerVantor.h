#pragma once

#include <vector>

#include "legacy/Prelude.h"
#include "legacy/race/RaceDificulties.h"

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

namespace race {
class PlayerHolder;
class RaceWinCanvas;
}  // namespace race

namespace legacy {

class CarBase;
class EnemyBuilder;
class NOSPanel;
class RaceFinish;

/// Runs one race on its map: the grid, the intro, the start, the placements and the result.
class RaceManagerVantor : public Component {
public:
    static constexpr float kIntroSeconds = 6;
    static constexpr float kCountdownSeconds = 2.4f;

    bool raceStarted = false;
    /// Cleared when the player finishes, which freezes the places.
    bool placementUpdate = false;
    /// In order of place.
    std::vector<Ref<CarBase>> allCars;
    /// A slot for each car, pole position first.
    std::vector<Ref<SceneObject>> carStartPositions;
    Ref<RaceFinish> raceFinish;
    Ref<VirtualCamera> playerCam;
    /// Each has a state for the trigger "Start".
    Ref<Animator> startAnim;
    Ref<Animator> holdToRaceAnim;
    Ref<race::PlayerHolder> playerHolder;
    Ref<NOSPanel> nosPanel;
    Ref<race::RaceWinCanvas> _raceWinCanvas;

    /// Shuffles the grid and opens the offer of NOS.
    void InitRace(RaceDificulties dificulty, int raceIndex);
    /// Runs the intro and the countdown, and then lets the cars go.
    void StartRace();
    /// Opens the result panel after a pause.
    Routine PlayerFinishRace(int playerRacePlacement);
    void ResetCameras();

    /// The car one place ahead; empty for the leader.
    Ref<CarBase> GetCarFrontPlacement(int playerPosition) const;
    void LookCarPlacements();
    void InitializeAllCars();
    void StartRaceAllCars();
    void SetEnemyStates();
    /// The builders of the computer cars among `ranks`, in order.
    static std::vector<Ref<EnemyBuilder>> AllCarsToEnemyBuilderList(const std::vector<Ref<CarBase>>& ranks);

private:
    void OnUpdate() override;
    Routine OpenCarsOneByOne();
    void StartCountdown();
    void LetCarsGo();
    void ShowStartAnimations(bool shown);
    void ShowRanking(int playerRacePlacement);

    int _raceIndex = 0;
    RaceDificulties _dificulty = RaceDificulties::Easy;
};

}  // namespace legacy
