/*
 * Loads each of the twenty tracks as a scene and examines it by sampling the race spline at even
 * distances. One test checks length, joins, road surface and banking; the other checks that the
 * route keeps clear of itself and of scenery. Both use raycasts against the built scene, so the
 * fixture has to load the track and let it run briefly before a test starts.
 */
#include "content/scenes/race/TrackAndScenery.h"
#include "content/templates/track/TrackResources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/track/TrackController.h"
#include "support/EngineTest.h"

namespace content {
namespace {

using race::TrackController;

constexpr float kRoadHalfWidth = 8.4f;

/// The game's own tracks, by race index.
class ShippedTrack : public EngineTest, public testing::WithParamInterface<int> {
protected:
    ShippedTrack() {
        DefineTrackResources();
        // This is how the test's parameter reaches the game, so it has to be set before the scene
        // loads.
        race::RaceInitializerNorvale::RaceLevel = GetParam();
        Scenes::Define("Track", [this] { _controller = AddTrackAndScenery(); });
        Scenes::Load("Track");
        Wait(0.4);
    }

    race::SpawnedTrack Track() const { return _controller->Track(); }

    /// Of the race spline, `step` apart, with both ends left out.
    std::vector<SplineSample> Samples(float step) const {
        const Spline& spline = *Track().spline;
        std::vector<SplineSample> samples;
        // The half step of margin keeps rounding from letting the end in: a length of 100 with a
        // step of 10 gives 10 to 90, nine samples.
        for (float along = step; along < spline.Length() - step / 2; along += step)
            samples.push_back(spline.Evaluate(spline.Travel(0, along)));
        return samples;
    }

private:
    Ref<TrackController> _controller;
};

TEST_P(ShippedTrack, IsAWholeSmoothRoadOfRaceLength) {
    // For a loop one lap fewer than lapCount is counted: a track length of 1200 with 4 laps gives
    // 3600.
    const race::TrackConfig& config = *Track().config;
    const float driven =
        TrackController::TrackLength * (config.isLoop ? config.lapCount - 1.0f : config.raceNormalizedDistance);
    EXPECT_THAT(driven, testing::AllOf(testing::Gt(2900), testing::Lt(4200)));
    EXPECT_EQ(Track().spline->IsClosed(), config.isLoop);

    const race::TrackSegments& segments = Track().segmentViews;
    // An open track starts at 1, as its first segment has nothing before it. A loop starts at 0,
    // where the modulo picks the last segment, so the closing join is checked too.
    for (int i = config.isLoop ? 0 : 1; i < Count(segments); ++i) {
        const SplineSample end = segments[(i + Count(segments) - 1) % Count(segments)]->spline->Evaluate(1);
        const SplineSample start = segments[i]->spline->Evaluate(0);
        // Comparing both edges and not the centre line also reveals a difference in banking
        // between the two segments.
        for (const float side : {-kRoadHalfWidth, kRoadHalfWidth})
            EXPECT_THAT(start.Offset({side, 0, 0}), IsNear(end.Offset({side, 0, 0}), 0.03f)) << "join " << i;
        EXPECT_LT(Angle(start.forward, end.forward), 0.2) << "join " << i;
    }

    // Wherever a car can be, the road is under its wheels, and a banked curve leans inwards.
    const std::vector<SplineSample> samples = Samples(3.1f);
    for (int i = 1; i < Count(samples); ++i) {
        const SplineSample& sample = samples[i];
        for (const float side : {-7.7f, 0.5f, 7.7f}) {
            // The ray starts 3 above the spline along the sample's own up, so a hit at distance 3
            // means that the road lies on the spline's surface even where it is banked.
            const auto hit = Physics::Raycast(sample.Offset({side, 3, 0}), -sample.up, 6, MaskOf(race::kRoadLayer));
            ASSERT_TRUE(hit) << sample.percent;
            ASSERT_NEAR(hit->distance, 3, 0.12) << sample.percent;
        }
        // Positive when the road bends right. The right side must then not be raised: a turn of
        // 0.03 with right.y at 0.1 fails, while -0.1 passes. Bends up to 0.02 may lean either way.
        const float turn = glm::dot(sample.forward, samples[i - 1].right);
        ASSERT_LT(std::abs(turn), 0.05) << sample.percent;
        ASSERT_FALSE(std::abs(turn) > 0.02f && turn * sample.right.y > 1e-4f) << sample.percent;
    }
}

TEST_P(ShippedTrack, NeverMeetsItselfAndHasNoSceneryOnTheRoad) {
    constexpr float kStep = 10;
    const std::vector<SplineSample> samples = Samples(kStep);
    for (int i = 0; i < Count(samples); ++i) {
        // Samples fewer than ten steps apart are near each other by nature and are skipped. The
        // upper bound does the same across a loop's seam: for i = 3 the last 7 samples are left
        // out.
        for (int k = i + 10; k < Count(samples) - std::max(0, 10 - i); ++k) {
            const Vec3 apart = samples[k].position - samples[i].position;
            ASSERT_TRUE(glm::length(apart) > 40 || std::abs(apart.y) > 15) << i * kStep << " meets " << k * kStep;
        }
    }

    constexpr int kSceneryLayer = 20;
    // Gives the drawn meshes colliders on a layer of their own, so the rays below meet what is
    // visible, whether or not the game made it solid. The loop runs over a copy of the list, so
    // that adding objects can't disturb it.
    for (const Drawable* drawable : std::vector(Drawable::All())) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (!renderer || renderer->Object().Name() == "Ribbon") continue;
        SceneObject& solid = renderer->Object().AddChild("Solid");
        solid.layer = kSceneryLayer;
        solid.Add<MeshCollider>(renderer->GetMesh());
    }
    for (int i = 1; i < Count(samples); ++i) {
        for (const Vec2& offset :
             {Vec2(-kRoadHalfWidth, 1), Vec2(0, 0.5f), Vec2(kRoadHalfWidth, 1), Vec2(-5, 7), Vec2(5, 7)}) {
            // Each ray runs from one sample to the next at the same offset, so together they sweep
            // five lines along the track: both edges, the middle and two high above the road.
            const Vec3 from = samples[i - 1].Offset({offset, 0});
            const Vec3 way = samples[i].Offset({offset, 0}) - from;
            const auto hit = Physics::Raycast(from, way, glm::length(way), MaskOf(kSceneryLayer));
            // The message is evaluated only on failure, when there is a hit to read.
            ASSERT_FALSE(hit) << hit->collider->Path() << " at " << i * kStep;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedTrack, testing::Range(0, 20));

}  // namespace
}  // namespace content
