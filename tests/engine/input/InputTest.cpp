/*
 * Queues raw finger and key events and checks what Input reports once the engine has stepped.
 * Queued events reach Input in a later frame, so the expectations follow a Step or a Wait.
 */
#include "engine/input/InputQueue.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen) {
    // Both taps are queued before the first frame. Down and up must come out in separate frames:
    // pressed at 100, released, pressed at 200, released.
    for (const float x : {100.0f, 200.0f}) {
        InputQueue::Current().FingerDown(0, {x, 50});
        InputQueue::Current().FingerUp(0);
    }
    for (const float x : {100.0f, 200.0f}) {
        Step();
        EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition().x, x);
        Step();
        EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysNeedTheDebugOptionAndAreLetGoWithTheFocus) {
    InputQueue::Current().KeyDown(Key::Left);
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::Left));

    Restart({.debugKeys = true});
    InputQueue::Current().KeyDown(*KeyNamed("Left"));
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Left));
    InputQueue::Current().KeyDown(Key::Left);
    Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Left)) << "a repeat is not a press";
    Wait(1);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    // No KeyUp is sent, so the axis can return from -1 to 0 only through the lost focus.
    Application::SetFocus(false);
    Wait(1);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, FunctionKeysStandForGestures) {
    Restart({.debugKeys = true});
    InputQueue::Current().KeyDown(Key::F1);
    Step();
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::Touches()[2].phase, TouchPhase::Began);
    Step(2);

    InputQueue::Current().KeyDown(Key::F2);
    Step();
    const float start = Input::PointerPosition().x;
    Step();
    // F2 gives two touches that end on their second frame, a swipe across most of the width.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
    EXPECT_GT(Input::PointerPosition().x - start, 0.8f * kScreenWidth);
}

}  // namespace
}  // namespace engine
