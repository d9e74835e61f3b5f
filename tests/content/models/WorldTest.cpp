/*
 * Checks the street scenery against the space that a race needs. Mesh bounds show whether blocks,
 * road tiles and obstacles fit their places, and a corner count shows whether anything reaches
 * over the road. The effect tests run in a live engine and watch how many particles are alight
 * over time.
 */
#include "content/models/kit/Shape.h"
#include "content/models/world/Street.h"
#include "content/models/world/TrackEffects.h"
#include "content/models/world/Weather.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace content {
namespace {

/// Room for the cars, their jumps and the camera.
constexpr float kHeadroom = 7.5f;

/// The corners that reach into the space over the road. Paint on the road doesn't count.
int CornersOverTheRoad(const MeshPtr& mesh) {
    return static_cast<int>(std::ranges::count_if(mesh->vertices, [](const Vertex& corner) {
        const Vec3 p = corner.position;
        // The side limit stops 0.5 short of the road's edge, so scenery may stand right at the
        // edge or lean slightly over it.
        return std::abs(p.x) < kRoadHalfWidth - 0.5f && p.y > 0.2f && p.y < kHeadroom;
    }));
}

class EachCity : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(World, EachCity, testing::Range(0, kCityCount));

TEST_P(EachCity, BlocksKeepToTheirPlotAndTheirBudget) {
    constexpr float kOverhang = 4;
    const CityModels& models = ModelsOfCity(GetParam());
    for (const auto& blocks : {models.rows, models.groves}) {
        // Without this, a city with no blocks would pass the loop unchecked.
        ASSERT_FALSE(blocks.empty());
        for (const MeshPtr& block : blocks) {
            const Shape shape(*block);
            EXPECT_GT(shape.Min().x, -kOverhang);
            EXPECT_LT(shape.Max().x, kBlockDepth + kOverhang);
            // Takes the farther of the two ends, as a block is centred along z: bounds of -12 and
            // 10 give 12. Along x it starts at 0 instead.
            EXPECT_LT(std::max(-shape.Min().z, shape.Max().z), kBlockLength / 2 + kOverhang);
            EXPECT_LE(shape.TriangleCount(), 550);
        }
    }
}

TEST_P(EachCity, StreetJoinsEndToEndAndLeavesTheRoadClear) {
    const Street& street = StreetOfCity(GetParam());
    for (const MeshPtr& tile : {street.road, street.barriers}) {
        // A tile must span exactly one block length around its origin, or copies laid a block
        // length apart would show gaps or overlap.
        EXPECT_NEAR(Shape(*tile).Min().z, -kBlockLength / 2, 1e-3f);
        EXPECT_NEAR(Shape(*tile).Max().z, kBlockLength / 2, 1e-3f);
    }
    ASSERT_EQ(Count(street.scenery), kStreetStretches);
    for (const MeshPtr& stretch : street.scenery) EXPECT_EQ(CornersOverTheRoad(stretch), 0);
}

TEST(Furniture, GantriesLeaveTheRoadClear) {
    EXPECT_EQ(CornersOverTheRoad(furniture::StartGantry()), 0);
    EXPECT_EQ(CornersOverTheRoad(furniture::FinishGantry()), 0);
}

TEST(Furniture, ObstaclesFillTheSizeThatTheirCollidersTake) {
    using namespace furniture;
    const std::pair<MeshPtr, Vec3> cases[] = {
        {TrafficCone(), kConeSize}, {Barrel(), kBarrelSize}, {Crate(), kCrateSize}};
    for (const auto& [mesh, size] : cases) {
        // The size is read as a box centred on x and z that stands on y = 0: a size of {1, 2, 1}
        // runs from {-0.5, 0, -0.5} to {0.5, 2, 0.5}.
        EXPECT_THAT(Shape(*mesh).Min(), IsNear(size * Vec3(-0.5f, 0, -0.5f), 0.1f));
        EXPECT_THAT(Shape(*mesh).Max(), IsNear(size * Vec3(0.5f, 1, 0.5f), 0.1f));
    }
}

using WorldEffects = EngineTest;

TEST_F(WorldEffects, FireworksWaitToBePlayedThenAllFireAndEnd) {
    const Ref<ParticleSystem> show = furniture::AddFireworks(SceneObject::Create("Gantry"));
    const auto partsAlight = [&] {
        return std::ranges::count_if(show->Object().GetAllInChildren<ParticleSystem>(),
                                     [](const auto& part) { return part->ParticleCount() > 0; });
    };
    Wait(1);
    EXPECT_EQ(partsAlight(), 0);
    show->Play();
    Wait(1);
    // The count must match the number of children, so one part that fires late or not at all fails
    // the test.
    EXPECT_EQ(partsAlight(), show->Object().ChildCount());
    Wait(4);
    EXPECT_EQ(partsAlight(), 0);
}

TEST_F(WorldEffects, EveryCityHasItsAirFullFromTheFirstFrame) {
    for (int city = 0; city < kCityCount; ++city) {
        const Ref<ParticleSystem> drift = AddCityDrift(SceneObject::Create("Air"), city, {60, 30, 120});
        // Just one step is run, so an emitter that filled up gradually would still be almost empty
        // here.
        Step();
        EXPECT_GT(drift->ParticleCount(), drift->settings.maxParticles / 2) << CityAt(city).name;
    }
}

}  // namespace
}  // namespace content
