/*
 * Drives a full race on each track and checks that the road carries all six cars from start to
 * finish. The spline is first probed for gaps under the lanes, then a Ride samples every car after
 * the pilot's frames and keeps only the worst values, which are judged once the race has ended and
 * the cars have parked.
 */
#include <set>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/spline/Spline.h"
#include "play/race/RaceTest.h"
#include "race/car/RaceCarView.h"
#include "race/track/TrackController.h"

namespace race {
namespace {

constexpr int kTrackCount = 20;

/// The worst that any car has shown.
struct Ride {
    void Watch(const RaceCarController& car) {
        const SceneObject& body = *car.view->transformCached;
        const Vec3 position = car.transformCached->Position();
        const Vec3 up = car.transformCached->Up();
        // One NaN or infinity in either vector makes the length non-finite, so a single test
        // covers all six components.
        if (!std::isfinite(glm::length(body.Position() + body.Forward()))) ++lostFrames;

        // The ray runs from 3 above the car to 3 below it, so a car exactly on the surface reads a
        // distance of 3, and a reading of 3.1 counts as 0.1 off.
        const auto road = Physics::Raycast(position + up * 3.0f, -up, 6, MaskOf(kRoadLayer));
        if (!road) ++framesOffTheRoad;
        if (road) furthestFromRoad = std::max(furthestFromRoad, std::abs(road->distance - 3));

        const Vec3 forward = car.transformCached->Forward();
        // On a car's first frame this stores the current direction, so the angle starts at 0
        // instead of being taken from an unset vector.
        const auto last = lastForward.try_emplace(&car, forward).first;
        sharpestTurn = std::max(sharpestTurn, Angle(std::exchange(last->second, forward), forward));

        // A body leaves the road a moment before its car counts as airborne, so a rise is judged once it is over.
        float& rise = riseOnTheGround[&car];
        rise = car.IsAirborne() ? 0 : std::max(rise, glm::dot(body.Position() - position, up));
        // The peak counts only when the car is back at height 0. Rises of 0.05 and 0.1 followed by
        // a return give a hop of 0.1, but if the car becomes airborne first, the peak is dropped
        // as part of a real jump.
        if (car.VerticalPosition() == 0) highestHop = std::max(highestHop, std::exchange(rise, 0));
    }

    int lostFrames = 0;
    int framesOffTheRoad = 0;
    float furthestFromRoad = 0;
    /// Degrees in one frame.
    float sharpestTurn = 0;
    /// How far a body has risen with no jump coming of it.
    float highestHop = 0;
    std::map<const RaceCarController*, Vec3> lastForward;
    std::map<const RaceCarController*, float> riseOnTheGround;
};

/// Where along the race spline there is no road under a car's lane, in world units.
std::vector<float> FindGaps() {
    constexpr float kStride = 0.5f;
    const Spline& spline = *RaceController::Spline;
    const TrackConfig& track = **TrackController::CurrentTrackData;
    // A loop is probed for one whole lap, an open track only as far as its race goes.
    const float end = spline.Length() * (track.isLoop ? 1 : track.raceNormalizedDistance);

    std::vector<float> gaps;
    for (float distance = kStride; distance < end; distance += kStride) {
        const SplineSample sample = spline.Evaluate(spline.Travel(0, distance));
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 above = sample.Offset({side * TrackController::TrackRadius, 1, 0});
            if (!Physics::Raycast(above, -sample.up, 2, MaskOf(kRoadLayer))) gaps.push_back(distance);
        }
    }
    return gaps;
}

class EveryTrack : public RaceTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTrack, CarriesSixCarsToTheFinishOnItsSurface) {
    StartRace(ReadyToRace(GetParam()));
    EXPECT_EQ(TrackController::CurrentTrackData->id, GetParam() + 1);
    EXPECT_THAT(FindGaps(), testing::IsEmpty());

    Ride ride;
    pilot.Weave(GetParam());
    // The hook refers to the local ride, so it must not run after this test body has ended.
    pilot.afterFrame = [&] {
        for (const auto& car : Cars()) ride.Watch(*car);
    };
    pilot.DriveToFinish();
    EXPECT_THAT(Time::Now() - RaceController::RaceStartTime, testing::AllOf(testing::Ge(30), testing::Le(50)));
    pilot.DriveUntil([] { return RaceController::Instance()->HasEnded(); });
    Wait(3);
    // Samples the cars once more after the wait, so that their parked poses are judged too.
    pilot.afterFrame();

    EXPECT_EQ(ride.lostFrames, 0);
    EXPECT_EQ(ride.framesOffTheRoad, 0);
    EXPECT_LT(ride.highestHop, 0.15f);
    EXPECT_LT(ride.furthestFromRoad, 0.15f);
    EXPECT_LT(ride.sharpestTurn, 4) << "a kink";

    std::set<int> places;
    for (const auto& car : Cars()) {
        places.insert(RaceController::CarsPodiumPositions().at(car));
        EXPECT_EQ(car->VerticalPosition(), 0) << "parked in the air";
    }
    // The set merges equal places, so two cars sharing one would leave fewer than six entries and
    // fail here.
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

INSTANTIATE_TEST_SUITE_P(Race, EveryTrack, testing::Range(0, kTrackCount));

}  // namespace
}  // namespace race
