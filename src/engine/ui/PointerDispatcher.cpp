/*
 * Follows each finger from press to lift and calls the handlers found by climbing from the object
 * under it. Run feeds a touch through Press, Move and Release in that order, all working on the
 * finger's entry in _fingers. The objects to press, click and drag are chosen at the press; the
 * hovered one and the hit are looked up again as the finger moves. BeginDrag takes the click away,
 * so a touch that drags cannot also click.
 */
#include "engine/ui/PointerDispatcher.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Queries.h"

namespace engine::ui {
namespace {

/// The first object from `object` up with a running `Handler`.
template <class Handler>
Ref<SceneObject> Climb(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    return nullptr;
}

/// Reaches an object that was hidden meanwhile too, so that what a press or a drag began is always ended.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsEnabled()) Guarded(component, [&] { (handler->*callback)(event); });
    }
}

}  // namespace

void PointerDispatcher::Run() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Press(_fingers[touch.finger], touch);

        const auto found = _fingers.find(touch.finger);
        // A touch whose start was not seen here has no entry and is left alone.
        if (found == _fingers.end()) continue;
        Finger& finger = found->second;
        if (touch.position != finger.event.position) Move(finger, touch.position);
        if (touch.IsOver()) {
            Release(finger, touch.phase == TouchPhase::Cancelled);
            _fingers.erase(found);
        }
    }
}

void PointerDispatcher::Press(Finger& finger, const Touch& touch) {
    const Ref<SceneObject> hit = HitTest(touch.position);
    finger = {
        .event = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position},
        .pressed = Climb<PressHandler>(hit),
        .clickable = Climb<ClickHandler>(hit),
        .draggable = Climb<DragHandler>(hit),
    };
    Hover(finger, hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void PointerDispatcher::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    event.delta = position - event.position;
    event.position = position;
    // Measured from the press, not from the last event, so slow moves add up: steps of 8 in one
    // direction start the drag at the third, at 24.
    if (finger.draggable && glm::distance(position, event.pressPosition) > kDragThreshold) BeginDrag(finger);
    Hover(finger, HitTest(position));
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::BeginDrag(Finger& finger) {
    // Emptied first, so a touch tries to drag once. If the object is hidden by now the drag is
    // given up, but a click is still possible.
    const Ref<SceneObject> dragged = std::exchange(finger.draggable, nullptr);
    if (!dragged->IsActiveInHierarchy()) return;
    finger.event.dragged = dragged;
    finger.clickable = nullptr;
    // Another object's press ends here, and emptying it keeps Release from sending a second up. If
    // the dragged object is the pressed one, its up comes on release.
    if (finger.pressed != dragged)
        Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event);
    Send(dragged, &DragHandler::OnBeginDrag, finger.event);
}

void PointerDispatcher::Release(Finger& finger, bool isCancelled) {
    PointerEvent& event = finger.event;
    event.delta = {};
    event.hit = isCancelled ? nullptr : HitTest(event.position);
    // Decided before the up is sent, since its handler may change the scene. A cancelled touch has
    // no hit, so it neither clicks nor drops.
    const bool isClick = finger.clickable && Climb<ClickHandler>(event.hit) == finger.clickable;

    Send(finger.pressed, &PressHandler::OnPointerUp, event);
    if (isClick) Send(finger.clickable, &ClickHandler::OnPointerClick, event);
    if (event.dragged) Send(Climb<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
    Hover(finger, nullptr);
}

void PointerDispatcher::Hover(Finger& finger, Ref<SceneObject> hit) {
    finger.event.hit = hit;
    const Ref<SceneObject> hovered = Climb<HoverHandler>(hit);
    // Moving between two children without hover handlers climbs to the same object above them and
    // sends nothing.
    if (hovered == finger.hovered) return;
    Send(std::exchange(finger.hovered, hovered), &HoverHandler::OnPointerExit, finger.event);
    Send(hovered, &HoverHandler::OnPointerEnter, finger.event);
}

}  // namespace engine::ui
