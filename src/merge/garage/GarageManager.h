#pragma once

#include "core/base/MonoSingleton.h"
#include "merge/Prelude.h"
#include "merge/garage/Garage.h"

namespace engine {
class ParticleSystem;
}

namespace merge {

class Bin;
class CountryNameComponent;
class GarageButtonComponent;
class LevelCounterComponent;
class MergeGame;
class NewRaceButtonComponent;

/// Drives the garage in round the car, and away again.
class GarageManager : public core::MonoSingleton<GarageManager> {
public:
    static inline StaticEvent<> OnGarageEnter;
    static inline StaticEvent<> OnGarageExit;
    /// The garage has gone and the main screen is back.
    static inline StaticEvent<> OnGarageExitDone;

    /// From the start of opening to the start of closing.
    bool opened = false;
    /// Items obtained during this visit.
    int buyedItemCounter = 0;

    Template<Garage> garageTemplate;
    /// Where the garage comes from, stands and leaves to. The three share a parent, and the garage moves with it.
    Ref<SceneObject> garageTransform;
    Ref<SceneObject> finalGarageTransform;
    Ref<SceneObject> garageExitTransform;
    /// The local z of an open door.
    float kapiAcikDeger = 0.0316f;
    Ref<ParticleSystem> windParicle;

    Ref<GarageButtonComponent> _garageButtonComponent;
    Ref<NewRaceButtonComponent> _raceButtonComponent;
    Ref<LevelCounterComponent> _levelCounterComponent;
    Ref<CountryNameComponent> _countryNameComponent;
    Ref<MergeGame> _mergeGame;
    Ref<Bin> _bin;

    void OpenGarage();
    void CloseGarage();

private:
    void BringOutModel();
    void Arrive();
    void FinishLeaving();
    void RestoreMainScreen();

    Ref<SceneObject> _garage;
    Ref<SceneObject> girisKapi;
    Ref<SceneObject> cikisKapi;
};

}  // namespace merge
