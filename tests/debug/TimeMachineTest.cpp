/*
 * Checks how the debug time controls and a pausing window change the global time scale.
 * TimeMachineConfig steps the scale and toggles a pause, while WindowActivator sets it on opening
 * and closing. Both write to the same Time state, so each test first sets the scale it starts
 * from.
 */
#include "debug/menu/WindowActivator.h"
#include "debug/time/TimeMachineConfig.h"
#include "support/EngineTest.h"

using namespace debug;

using TimeMachine = EngineTest;

TEST_F(TimeMachine, StepsStayWithinTheLimitsAndScaleThePhysicsStep) {
    const float fixedStep = Time::FixedStep();
    TimeMachineConfig machine;
    // A small step is 0.25 and a large one is 1, held between 0 and 100: 99.5 + 1 stops at 100,
    // and 0.1 - 1 stops at 0.
    const struct {
        float from;
        bool isSmall, isPositive;
        float to;
    } cases[] = {
        {1, true, true, 1.25f},
        {3, false, false, 2},
        {99.5f, false, true, 100},
        {0.1f, false, false, 0},
    };
    for (const auto& c : cases) {
        machine.SetTimeScale(c.from);
        machine.SetTimeScale(c.isSmall, c.isPositive);
        EXPECT_EQ(Time::Scale(), c.to);
        // A step of 0 keeps the last good one.
        EXPECT_FLOAT_EQ(Time::FixedStep(), fixedStep * (c.to > 0 ? c.to : c.from));
    }
}

TEST_F(TimeMachine, OnlyAPausingWindowTouchesTheScale) {
    const auto window = SceneObject::CreateInactive("Window").Add<WindowActivator>();
    for (const bool pauses : {false, true}) {
        Time::SetScale(3);
        window->pauseGameOnOpened = pauses;
        window->Open();
        EXPECT_EQ(Time::Scale(), pauses ? 0 : 3);
        window->Close();
        // Closing a pausing window sets 1 and does not bring back the earlier 3.
        EXPECT_EQ(Time::Scale(), pauses ? 1 : 3);
    }
}

TEST_F(TimeMachine, APauseAlwaysComesBackToAMovingGame) {
    TimeMachineConfig machine;
    machine.SetTimeScale(2);
    machine.TogglePause();
    EXPECT_EQ(Time::Scale(), 0);
    machine.TogglePause();
    EXPECT_EQ(Time::Scale(), 2);

    // Stepped down to nothing, and then further, there is no scale of its own to go back to.
    machine.SetTimeScale(0.5f);
    // The first step takes 0.5 to 0 and the second starts from 0, so neither leaves a moving scale
    // to remember.
    for (int i = 0; i < 2; ++i) machine.SetTimeScale(false, false);
    machine.TogglePause();
    EXPECT_EQ(Time::Scale(), 1);
    machine.TogglePause();
    EXPECT_EQ(Time::Scale(), 0);
}
