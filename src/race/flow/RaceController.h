#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "race/flow/RaceCarProfile.h"

namespace core {
struct AIConfig;
}

namespace engine {
class Spline;
}

namespace race {

class AnalyticsService;
class RaceCrownView;
class RaceSpeedWidgetView;
class RaceUIView;
class RaceWinCanvas;
struct RaceConfig;
struct SpawnedTrack;

/// Runs one race: lines the cars up, counts down, drives them, ranks them and opens the result screen. Everything else
/// in the race learns what happens from its events.
class RaceController : public Component {
public:
    /// The cars and their widgets exist, but are not on the grid yet.
    static inline StaticEvent<> OnInitialized;
    /// With the number now shown, down to 0.
    static inline StaticEvent<int> OnCountdown;
    static inline StaticEvent<> OnStarted;
    /// With the car's finishing place, from 1.
    static inline StaticEvent<RaceCarController&, int> OnCarCrossedFinishLine;
    /// The first car has finished.
    static inline StaticEvent<> OnFinished;
    /// The last car has finished.
    static inline StaticEvent<> OnEnded;
    static inline StaticEvent<RaceCarController&> OnLeaderChanged;
    /// With the car's running position, from 1.
    static inline StaticEvent<RaceCarController&, int> OnCarRacePositionChanged;

    // These last until the next race replaces them.

    /// The player's car, then the opponents.
    static inline ClassWide<std::vector<Ref<RaceCarController>>> Cars;
    static inline ClassWide<std::vector<int>> CarsNpcLevels;
    static inline Ref<engine::Spline> Spline;
    static inline Ref<RaceCarController> CarLeader;
    /// In game time.
    static inline ClassWide<double> RaceStartTime;

    /// Empty outside the race scene, where the accessors below throw.
    static Ref<RaceController> Instance() { return _instance; }
    static Ref<RaceCarController> CarPlayer() { return _instance->_carPlayer; }
    static const std::vector<Ref<RaceCarController>>& CarsNpc() { return _instance->_carsNpc; }
    static const race::RaceConfig& RaceConfig() { return *_instance->_config; }
    /// 0 for a car that has not finished.
    static const RacePlaces& CarsPodiumPositions() { return _instance->_carsPodiumPositions; }
    static bool IsCarAtFinishLine(const Ref<RaceCarController>& car);
    static bool IsPlayer(const RaceCarController& car);
    static int GetNpcCarLevel(int index);
    /// -1 for a car that is no opponent.
    static int GetNpcCarLevel(const Ref<RaceCarController>& car);

    std::shared_ptr<race::RaceConfig> _config;
    std::shared_ptr<core::AIConfig> _aiConfig;
    /// What the widgets over the cars face.
    Ref<SceneObject> _cameraTransform;
    Ref<RaceCarController> _carPlayer;
    std::vector<Ref<RaceCarController>> _carsNpc;
    Ref<RaceUIView> _raceUIView;
    Ref<RaceWinCanvas> _raceWinCanvas;

    void Initialize(const SpawnedTrack& track);
    void ActivatePlayerHolder(bool watched);
    /// Does nothing: the start boost is for `BoostersController` to give.
    void AddNosIfRvWatched(bool /*watched*/) {}
    void StartCountdown();

    bool HasStarted() const { return _raceStarted; }
    bool HasEnded() const { return _raceEnded; }
    const RaceProfiles& Profiles() const { return profilesByControllers; }

protected:
    /// Before the cars' views, which follow this frame's movement.
    int ExecutionOrder() const override { return -10; }
    void OnAdded() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitializeCars();
    void AddCar(const Ref<RaceCarController>& car, RaceCarProfile profile);
    void SpawnWidgets();
    Routine LineUp();
    void PlaceCarsOnSpline();
    void CalculateFinalPositions();

    void TickCountdown();
    void MoveCars();
    bool IsPastFinishLine(const RaceCarController& car) const;
    void FinishCar(RaceCarController& car);
    void RankCars();
    Routine ShowResults();

    static inline Ref<RaceController> _instance;

    std::shared_ptr<AnalyticsService> _analyticsService;
    Ref<RaceSpeedWidgetView> _playersSpeedometer;
    Ref<RaceCrownView> _crownView;
    RacePlaces _carsRacePositions;
    RacePlaces _carsPodiumPositions;
    RaceProfiles profilesByControllers;
    std::map<int, Vec3> _racePositionsToWorldPositions;

    bool _countdown = false;
    float _countDownTimer = 0;
    int _countDownAmount = 0;
    int _lapCount = 0;
    int _carsAtFinishLine = 0;
    bool _raceStarted = false;
    bool _raceFinished = false;
    bool _raceEnded = false;
    bool isTrackLoop = false;
};

}  // namespace race
