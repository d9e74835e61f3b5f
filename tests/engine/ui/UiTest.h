#pragma once

#include "engine/input/InputQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine::ui {

/// An empty screen canvas, and fingers that take one frame for each move.
class UiTest : public EngineTest {
protected:
    explicit UiTest(EngineOptions options = {}) : EngineTest(std::move(options)) { screen.Add<Canvas>(); }

    /// A rectangle that catches touches, with its centre `center` away from the parent's bottom left corner.
    static SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 center, Vec2 size = {200, 200},
                               Color color = kWhite) {
        SceneObject& box = AddRect(parent, std::move(name), Placement::At(anchor::BottomLeft, center, size));
        box.Add<Image>(nullptr, color);
        return box;
    }

    void Down(Vec2 point, int finger = 0) {
        InputQueue::Current().FingerDown(finger, point);
        Step();
    }

    void Move(Vec2 point, int finger = 0) {
        InputQueue::Current().FingerMove(finger, point);
        Step();
    }

    void Up(int finger = 0) {
        InputQueue::Current().FingerUp(finger);
        Step();
    }

    void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    SceneObject& screen = SceneObject::Create("Screen");
};

inline void ExpectRect(const SceneObject& object, Vec2 min, Vec2 size) {
    const Rect rect = object.Get<RectTransform>()->WorldRect();
    EXPECT_THAT(Vec3(rect.min, 0), IsNear({min, 0}, 0.01f)) << object.Name();
    EXPECT_THAT(Vec3(rect.size, 0), IsNear({size, 0}, 0.01f)) << object.Name();
}

}  // namespace engine::ui
