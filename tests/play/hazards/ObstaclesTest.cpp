/*
 * Drives the player flat out into cones, barrels and crate stacks, and checks the lost speed,
 * where the pieces fly and which of them come loose. Ram sets up the road anew and returns at the
 * first counted hit, so a test can look at the moment of impact and then step on from there.
 */
#include "play/hazards/ProvingGround.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "race/hazards/DynamicObstaclesParentView.h"

using namespace race;

class Obstacles : public ProvingGround {
protected:
    /// Drives flat out at the element, and stops in the frame of the first hit.
    void Ram(const std::string& id, float side = 0) {
        // Ram may run more than once in a test, and a count left over would end its wait at once.
        hits = 0;
        Open({Element(id, side)});
        DynamicObstaclesController::OnCarHit.Add([this](Car&, DynamicObstacleView&) { ++hits; });
        Go();
        Hold();
        FloorIt(Player());
        ASSERT_TRUE(RunUntil([this] { return hits > 0; }, 5));
    }

    int hits = 0;
};

TEST_F(Obstacles, FlyOffAheadAndCostTheCarTheirShareOfItsSpeed) {
    for (const std::string id : {"Cone", "Barrel"}) {
        SCOPED_TRACE(id);
        Ram(id);
        const float share = Configs::Load<DynamicObstacleConfig>(id)->carSlowdownPercent;
        const float topSpeed = Player().CurrentMaxSpeed();
        const SceneObject& obstacle = All<DynamicObstacleView>().at(0)->Object();

        float slowest = Player().Velocity();
        for (int frame = 0; frame < 24; ++frame) {
            Step();
            slowest = std::min(slowest, Player().Velocity());
        }
        // With a top speed of 100 and a share of 0.2, the slowest value must be at most 80 and
        // above 74.
        EXPECT_LE(slowest, topSpeed * (1 - share));
        EXPECT_GT(slowest, topSpeed * (1 - share) - 6);
        // In the car's own space z points ahead and y up, so the obstacle must be in front and off
        // the ground.
        const Vec3 seenFromCar = Player().Object().InverseTransformPoint(obstacle.Position());
        EXPECT_GT(seenFromCar.z, 5);
        EXPECT_GT(seenFromCar.y, 1);

        Wait(3);
        EXPECT_EQ(hits, 1);
        EXPECT_FLOAT_EQ(Player().Velocity(), topSpeed);
        EXPECT_TRUE(All<RaceCrashParticlesView>().empty());
    }
}

TEST_F(Obstacles, ATouchOnOneCrateKnocksTheWholeStackLooseButLeavesItsMat) {
    // Off to the side the car touches a single crate, so one hit has to free the others too.
    Ram("CrateStack", 0.4f);
    const Ref<DynamicObstaclesParentView> stack = All<DynamicObstaclesParentView>().at(0);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(stack->childrenKinematic);
    for (const auto& crate : stack->childObstacles) {
        EXPECT_FALSE(crate.view->rigidbodyCached->isKinematic);
        EXPECT_FALSE(crate.view->colliderCached->isTrigger);
    }

    Ram("CrateStack");
    const Ref<DynamicObstaclesParentView> hitSquarely = All<DynamicObstaclesParentView>().at(0);
    // Kept in its own Ref, because the mat stays behind while the stack moves off, yet has to
    // vanish once the stack is destroyed.
    const Ref<SceneObject> mat = hitSquarely->visuals;
    Wait(0.5);
    EXPECT_GT(glm::distance(hitSquarely->Object().Position(), mat->Position()), 20);
    EXPECT_EQ(hits, 2) << "the group's own crate, and the first of the others";
    for (const auto& crate : hitSquarely->childObstacles)
        EXPECT_GT(Player().Object().InverseTransformPoint(crate.view->Object().Position()).z, 0) << "left behind";
    hitSquarely->Object().Destroy();
    Wait(1);
    EXPECT_FALSE(mat);
}

TEST_F(Obstacles, RestUntilACarTouchesThem) {
    // The stack, the cone and the pad stand close together at 270, and that alone must not set
    // them loose. Go isn't called, so no car is driven at them.
    Open({Element("CrateStack"), Element("Cone", 0.1f), Element("BoosterAccelerate")});
    Wait(1);
    for (const auto& obstacle : All<DynamicObstacleView>()) EXPECT_TRUE(obstacle->rigidbodyCached->isKinematic);
}
