#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// A component hears touches by also deriving from the handlers that it needs. A touch starts at the topmost graphic
// that catches hits, and each kind of event climbs from there to the first object with a handler for it.
// Lifting a finger brings up, then a click or a drop, then end-drag, then exit.
namespace engine::ui {

/// One finger, in screen coordinates.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since the last event of this finger.
    Vec2 delta;
    Vec2 pressPosition;
    /// The topmost object under the finger.
    Ref<SceneObject> hit;
    /// The object that the finger is dragging; empty until a drag begins.
    Ref<SceneObject> dragged;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is by then; also when the touch is cancelled or another object starts to be dragged by it.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Down and up on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// These follow the object that was pressed, even once it stops catching hits.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// `event.dragged` was let go over this object.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace engine::ui
