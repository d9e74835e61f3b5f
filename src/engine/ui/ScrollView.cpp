/*
 * Moves the content with one finger, lets it coast after release and pulls it back when it lies
 * past its ends. OnDrag sets the position, OnLateUpdate measures the speed from it while the
 * finger is down, and Coast uses that speed up afterwards. Travel gives the range of anchored
 * positions that these and the normalized position share.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"

namespace engine::ui {
namespace {

/// Past its end the content follows the finger by this share.
constexpr float kStretch = 0.35f;
// Rates, per second of real time: lists scroll while the game is paused.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 15;
/// In pixels a second.
constexpr float kSlowestCoast = 10;

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_finger || !content) return;
    _finger = event.finger;
    _lastPosition = content->AnchoredPosition();
    // Taken from where the finger was before this event, so an OnDrag with the same event moves
    // the content by its delta and not by the whole way since the press.
    _grip = _lastPosition - GetRect().ToLocal(event.position - event.delta);
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const Vec2 wanted = GetRect().ToLocal(event.position) + _grip;
    // Keeps 0.35 of the overshoot: 100 past the end becomes 35.
    const Vec2 stretched = wanted - Overshoot(wanted) * (1 - kStretch);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), stretched, Freedom()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.finger) _finger.reset();
}

void ScrollView::OnDisable() {
    _finger.reset();
    _velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (_finger) {
        // Runs on frames without movement too, so a finger that rests before lifting leaves little
        // speed.
        _velocity =
            Lerp(_velocity, (content->AnchoredPosition() - _lastPosition) / seconds, kVelocitySmoothing * seconds);
        _lastPosition = content->AnchoredPosition();
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot(content->AnchoredPosition()) * Freedom();
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        // Past the end the speed dies at a rate of 28 instead of 2.5; exp gives the same decay at
        // any frame rate.
        _velocity[axis] *= std::exp(-(overshoot[axis] != 0 ? 2 * kSpringBack : kFriction) * seconds);
        if (std::abs(_velocity[axis]) < kSlowestCoast) _velocity[axis] = 0;
        // The last pixel is closed at once, which lets the spring come to rest. Clamping keeps a
        // long frame from pulling beyond the end.
        const float pull = std::abs(overshoot[axis]) < 1 ? 1 : Clamp01(kSpringBack * seconds);
        step[axis] = _velocity[axis] * seconds - overshoot[axis] * pull;
    }
    if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

float ScrollView::NormalizedPosition(int axis) const {
    const Rect travel = Travel();
    // 0 is at the highest position, where the content's left or bottom edge meets the view's, and
    // 1 at the lowest.
    return InverseLerp(travel.Max()[axis], travel.min[axis], content->AnchoredPosition()[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.Max()[axis], travel.min[axis], position);
    content->SetAnchoredPosition(anchored);
    // Otherwise Coast would carry the content away from the place just set.
    _velocity[axis] = 0;
}

Rect ScrollView::Travel() const {
    const Rect view = GetRect().LocalRect();
    const Vec2 anchorPoint = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
    // Content smaller than the view counts as large as the view, which leaves no travel and places
    // it by its pivot. Content 800 high in a view 500 high has 300 to travel.
    const Vec2 extent = glm::max(content->Size(), view.size);
    const Vec2 highest = view.min + extent * content->Pivot() - anchorPoint;
    return {highest - (extent - view.size), extent - view.size};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return position - glm::clamp(position, travel.min, travel.Max());
}

}  // namespace engine::ui
