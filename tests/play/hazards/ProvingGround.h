#pragma once

#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "play/PlayTest.h"
#include "race/car/RaceCarController.h"
#include "race/driving/SteeringController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

/// The real race scene on a short, straight road, whose rivals stand still unless a test moves them.
class ProvingGround : public PlayTest {
protected:
    using Car = race::RaceCarController;
    /// Where an element stands, from the start of the road.
    static constexpr float kElementDistance = 270;

    static race::TrackElementSpawnData Element(std::string id, float side = 0, float further = 0) {
        constexpr float kStraightLength = 180;
        return {std::move(id), 0, 0.5f + further / kStraightLength, side};
    }

    /// Goes as far as the offer of a start boost, with the rivals parked at the start of the road.
    void Open(std::vector<race::TrackElementSpawnData> elements = {}, const SavedGame& saved = {}) {
        Start(saved);
        race::TrackConfig& track = *engine::Configs::Load<race::TracksConfig>("TracksConfig")->tracks.front();
        track.trackSegmentData.assign(5, {"Straight"});
        track.trackSegmentData[1] = {segmentWithElements};
        track.trackSegmentData.push_back({"Finish"});
        track.elementSpawnData = std::move(elements);
        track.raceNormalizedDistance = 0.9f;
        engine::Scenes::Load("RaceScene");
        WaitForScene("RaceScene");
        Wait(0.5);
        for (int i = 1; i <= 5; ++i) Put(CarAt(i), 8.0f * static_cast<float>(i), -1);
        Put(Player(), 100, 0);
    }

    /// Through the line-up and the countdown, with every rival's driver switched off.
    void Go() {
        if (IsVisible("NosPanel")) Tap("NosPanel/NoThanks");
        ASSERT_TRUE(RunUntil([] { return race::RaceController::Instance()->HasStarted(); }, 10));
        for (int i = 1; i <= 5; ++i) Steering().SetSteeringActiveOfCar(CarAt(i), false);
    }

    void Hold() { FingerDown({540, 400}); }
    void RunTo(float distance) {
        ASSERT_TRUE(RunUntil([=] { return DistanceOf(Player()) >= distance; }, 20));
    }

    static Car& CarAt(int index) { return *engine::At(*race::RaceController::Cars, index); }
    static Car& Player() { return CarAt(0); }
    static void Put(Car& car, float distance, float side) { car.PlaceOnSpline(distance, side, false); }
    static void FloorIt(Car& car) { car.Accelerate(1e6f); }
    static float DistanceOf(const Car& car) {
        return static_cast<float>(car.NormalizedSplinePosition()) * race::TrackController::TrackLength;
    }

    template <class T>
    static std::vector<engine::Ref<T>> All() {
        return engine::Scenes::FindAll<T>();
    }
    static race::SteeringController& Steering() { return *All<race::SteeringController>().at(0); }

    /// The kind of road piece that the elements stand on.
    std::string segmentWithElements = "Straight";
};
