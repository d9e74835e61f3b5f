/*
 * Runs small state machines in which triggers and flags choose the state and the speed scales its
 * time. A state that ends, or whose flag is cleared, moves on to its next state.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using Animators = EngineTest;

TEST_F(Animators, FollowTriggersFlagsAndSpeed) {
    float height = 0;
    auto animator = SceneObject::Create("car").Add<Animator>();
    animator->AddState({.name = "Drive", .loops = true});
    animator->AddState({.name = "Hop", .pose = [&](float t) { height = t; }, .trigger = "Go", .next = "Drive"});
    animator->AddState({.name = "Parked", .flag = "Stop", .next = "Drive"});

    animator->speed = 2;
    // Trigger and flag are set together, and the trigger wins: Hop runs first.
    animator->SetTrigger("Go");
    animator->SetBool("Stop", true);
    Wait(0.25);
    // A quarter of a second at speed 2 gives a pose time of 0.5.
    EXPECT_NEAR(height, 0.5f, 1e-3);

    Wait(2);
    // Hop finishes on exactly 1 before Drive follows, and the flag, still set, then leads to
    // Parked.
    EXPECT_EQ(height, 1);
    EXPECT_EQ(animator->StateName(), "Parked");

    animator->SetBool("Stop", false);
    Step();
    EXPECT_EQ(animator->StateName(), "Drive");
    EXPECT_THROW(animator->SetTrigger("Fly"), Error);
}

TEST_F(Animators, ATriggerDoesNotLieInWaitWhileHidden) {
    auto animator = SceneObject::Create("ticket").Add<Animator>();
    animator->AddState({.name = "Idle"});
    animator->AddState({.name = "Fly", .trigger = "Spent"});

    // No step runs before the object is hidden, so the trigger is still pending and must be
    // dropped.
    animator->SetTrigger("Spent");
    animator->Object().SetActive(false);
    Step();
    animator->Object().SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
}

}  // namespace
}  // namespace engine
