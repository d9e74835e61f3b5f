/*
 * Feeds finger events and frames to the player's and the computer's steering, and counts what they
 * ask of a car that only takes notes. Run steps the engine before each tick, so a finger event
 * sent between two runs is seen by the next tick. The last test checks the multiplier that a lead
 * or a lag gives an opponent, with no driver involved.
 */
#include "core/assets/AIConfig.h"
#include "engine/input/InputQueue.h"
#include "race/driving/AIBehaviourRubberBanding.h"
#include "race/driving/SteeringConfig.h"
#include "race/driving/SteeringControlNpc.h"
#include "race/driving/SteeringControlPlayer.h"
#include "support/EngineTest.h"

namespace race {
namespace {

/// Notes what its driver does.
struct Pedals final : ISteerable {
    void Accelerate() override { ++framesAccelerating; }
    void Accelerate(float) override {}
    void Break() override { ++framesBraking; }
    void Break(float, bool) override {}
    // Sums sizes without their sign, so that turns to the left and right cannot cancel out and
    // hide a movement.
    float Turn(float amount, bool) override {
        turned += std::abs(amount);
        return amount;
    }

    int framesAccelerating = 0;
    int framesBraking = 0;
    float turned = 0;
};

class Steering : public EngineTest {
protected:
    Steering() {
        player.ApplyConfiguration(std::make_shared<SteeringControlPlayerConfig>());
        player.Enable();
    }

    void Run(SteeringControl& control, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            control.Tick();
        }
    }

    static InputQueue& Screen() { return InputQueue::Current(); }

    // Must stay above the player's control, which takes a reference to it when it is constructed.
    Pedals car;
    SteeringControlPlayer player{car};
};

TEST_F(Steering, HoldingAcceleratesAndLettingGoBrakesAfterAMoment) {
    Screen().FingerDown(0, {500, 500});
    Run(player, 10);
    Screen().FingerUp(0);
    // No frame of the first 14 may brake, and about 5 of the next 6 must. The tolerance leaves
    // room for the exact frame in which the delay runs out.
    Run(player, 14);
    EXPECT_EQ(car.framesAccelerating, 10);
    EXPECT_EQ(car.framesBraking, 0);
    Run(player, 6);
    EXPECT_NEAR(car.framesBraking, 5, 1);
}

TEST_F(Steering, OnlyADragTurns) {
    Screen().FingerDown(0, {100, 500});
    Run(player);
    EXPECT_EQ(car.turned, 0);
    // The finger moves 270 across and 400 up, and only the way across turns the car.
    Screen().FingerMove(0, {370, 900});
    Run(player);
    EXPECT_FLOAT_EQ(car.turned, 0.25f);

    // The second finger is 630 to the right of the first, so taking over the drag when the first
    // one lifts would show up as a large turn.
    Screen().FingerDown(1, {1000, 500});
    Run(player);
    Screen().FingerUp(0);
    Run(player, 3);
    EXPECT_FLOAT_EQ(car.turned, 0.25f) << "a second finger took over";

    player.Disable();
    // This movement of 1000 happens while the control is disabled, and enabling it again must not
    // make up for it.
    Screen().FingerMove(1, {0, 500});
    Run(player);
    player.Enable();
    Run(player);
    EXPECT_FLOAT_EQ(car.turned, 0.25f) << "dragged while out of control";
}

TEST_F(Steering, AComputerDriverStartsCleanlyAndThenSwervesAndBrakes) {
    SteeringControlNpc driver(car);
    driver.ApplyConfiguration(std::make_shared<SteeringControlNpcConfig>());
    Run(driver, 60);
    EXPECT_EQ(car.framesAccelerating, 0);

    driver.Enable();
    // The stages end at frames 419, 779 and 1199 after enabling: first neither turn nor brake,
    // then turns only, then brakes as well. The total of 1199 at the end matches one pedal for
    // each of those frames.
    Run(driver, 7 * 60 - 1);
    EXPECT_EQ(car.turned, 0);
    Run(driver, 6 * 60);
    EXPECT_GT(car.turned, 0);
    EXPECT_EQ(car.framesBraking, 0);
    Run(driver, 7 * 60);
    EXPECT_GT(car.framesBraking, 0);
    EXPECT_EQ(car.framesAccelerating + car.framesBraking, 20 * 60 - 1);
}

TEST(RubberBand, PullsOpponentsTowardsThePlayerFromAfar) {
    const core::AIConfig config;
    EXPECT_FALSE(RubberBandMultiplier(config, 40));
    EXPECT_FALSE(RubberBandMultiplier(config, -40));
    // Within 40 either way there is no multiplier. At 60, halfway from 40 to 80, half of the full
    // 0.3 applies: 1 - 0.15 = 0.85. From 80 on it stays at 0.7, and a lag mirrors this up to 1.3.
    const struct {
        float lead, multiplier;
    } cases[] = {{60, 0.85f}, {80, 0.7f}, {500, 0.7f}, {-60, 1.15f}, {-500, 1.3f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RubberBandMultiplier(config, c.lead).value(), c.multiplier) << c.lead;
}

}  // namespace
}  // namespace race
