#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/System.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// Turns each frame's touches into calls on the handlers of Pointer.h. Any canvas brings it into being.
class PointerDispatcher final : public System {
public:
    /// How far a finger moves before it drags, in pixels.
    static constexpr float kDragThreshold = 20;

    PointerDispatcher() : System(Phase::Pointer) {}

    void Run() override;

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        Ref<SceneObject> hovered;
    };

    static void Press(Finger& finger, const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Release(Finger& finger, bool isCancelled);
    static void Hover(Finger& finger, Ref<SceneObject> hit);

    std::map<int, Finger> _fingers;
};

}  // namespace engine::ui
