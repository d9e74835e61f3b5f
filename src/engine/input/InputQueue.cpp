/*
 * Collects events in the order they arrive and turns them into one frame's state when `Run` is
 * called. `Run` clears what was true for the last frame only, applies events from the front until
 * one refuses, then updates the pointer and the axes. A refused event stays at the front with
 * everything behind it, so order is kept and a quick tap is spread over frames instead of being
 * lost.
 */
#include "engine/input/InputQueue.h"

#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// How fast an axis follows its keys, in full deflections a second.
constexpr float kAxisSpeed = 3;

// The fingers that stand in for a gesture are below the screen, where they press nothing.
constexpr int kFirstGestureFinger = 1000;
constexpr Vec2 kGestureStart{0.05f * kScreenWidth, -1};
constexpr float kSwipeDistance = 0.9f * kScreenWidth;

}  // namespace

InputQueue& InputQueue::Current() {
    return Engine::Current().Get<InputQueue>();
}

InputQueue::InputQueue() : System(Phase::Platform) {
    Application::OnFocusChanged.Add(this, [this](bool focused) {
        // Queued like any other event, so that it cancels only after the input that came before it
        // has been applied.
        if (!focused) _pending.emplace_back(FocusLoss{});
    });
}

void InputQueue::Run() {
    // Touches that ended were kept for one frame so the release could be seen. They must go before
    // new events are applied, or the same finger could not press again.
    std::erase_if(_touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
    _pressed.clear();
    _released.clear();
    _keystrokes.clear();

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!_pending.empty() && std::visit(apply, _pending.front())) _pending.pop_front();

    if (!_touches.empty()) _pointerPosition = _touches.front().position;
    EaseAxes();
}

bool InputQueue::Apply(const FingerPress& event) {
    // A second press of a finger that is still down is dropped. If its touch ended in this frame,
    // the press waits until the next run has erased that touch.
    if (const Touch* touch = FindTouch(event.finger)) return !touch->IsOver();
    _touches.push_back({event.finger, TouchPhase::Began, event.position, event.position});
    return true;
}

bool InputQueue::Apply(const FingerMotion& event) {
    Touch* touch = FindTouch(event.finger);
    if (!touch || touch->IsOver() || touch->position == event.position) return true;
    // The new touch must be seen as `Began` first. A press, move and lift that arrive together
    // give `Began` in one frame, then `Moved` and at once `Ended` in the next.
    if (touch->phase == TouchPhase::Began) return false;
    touch->position = event.position;
    touch->phase = TouchPhase::Moved;
    return true;
}

bool InputQueue::Apply(const FingerLift& event) {
    Touch* touch = FindTouch(event.finger);
    if (!touch || touch->IsOver()) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = TouchPhase::Ended;
    return true;
}

bool InputQueue::Apply(const KeyPress& event) {
    if (_textFocus) {
        _keystrokes.emplace_back(event.key);
    } else if (Engine::Current().Options().debugKeys && _held.insert(event.key).second) {
        // Reached only when the key was newly inserted, so repeats of a held key neither press
        // again nor start another gesture.
        _pressed.insert(event.key);
        // The gesture joins the back of the queue that `Run` is draining. Growing a deque at its
        // end leaves references to its elements valid, so `event` can still be read afterwards.
        if (event.key == Key::F1) QueueGesture(3, 0);
        if (event.key == Key::F2) QueueGesture(2, kSwipeDistance);
    }
    return true;
}

bool InputQueue::Apply(const KeyLift& event) {
    // Text focus is not checked, so a key held since before a field took the keyboard is still let
    // go. A lift of a key that isn't held reports nothing.
    if (_held.erase(event.key)) _released.insert(event.key);
    return true;
}

bool InputQueue::Apply(const FocusLoss&) {
    if (std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : _touches)
        if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
    // `merge` leaves behind keys that are already in `_released`, as when a key was lifted and
    // pressed again in this frame, so `_held` still has to be cleared.
    _released.merge(_held);
    _held.clear();
    return true;
}

bool InputQueue::Apply(const std::string& text) {
    if (_textFocus) _keystrokes.emplace_back(text);
    return true;
}

Touch* InputQueue::FindTouch(int finger) {
    const auto found = std::ranges::find(_touches, finger, &Touch::finger);
    return found != _touches.end() ? &*found : nullptr;
}

void InputQueue::QueueGesture(int fingers, float distance) {
    for (int i = 0; i < fingers; ++i) FingerDown(kFirstGestureFinger + i, kGestureStart);
    for (int i = 0; i < fingers; ++i) FingerMove(kFirstGestureFinger + i, kGestureStart + Vec2{distance, 0});
    for (int i = 0; i < fingers; ++i) FingerUp(kFirstGestureFinger + i);
}

void InputQueue::EaseAxes() {
    const auto either = [this](Key a, Key b) { return _held.contains(a) || _held.contains(b) ? 1.0f : 0.0f; };
    const Vec2 target{either(Key::Right, Key::D) - either(Key::Left, Key::A),
                      either(Key::Up, Key::W) - either(Key::Down, Key::S)};
    for (int axis = 0; axis < 2; ++axis) {
        // Turning round starts from the centre: at 0.6 with only the left key held, the axis drops
        // to 0 and, in a frame of 1/60 s, reaches -0.05.
        if (_axes[axis] * target[axis] < 0) _axes[axis] = 0;
        _axes[axis] = MoveTowards(_axes[axis], target[axis], kAxisSpeed * Time::RealDelta());
    }
}

}  // namespace engine
