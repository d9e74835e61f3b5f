/*
 * Answers what the player is doing in this frame by reading the state that `InputQueue::Run` last
 * built, and changes nothing itself. Because that state moves on only when the queue runs,
 * repeated questions between two runs agree. A button name is first turned into a key, and the
 * fire button then also accepts the oldest touch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputQueue.h"
#include "engine/platform/Error.h"

namespace engine {
namespace {

constexpr std::string_view kFireButton = "Fire1";

Key KeyOfButton(std::string_view name) {
    if (name == kFireButton) return Key::LeftCtrl;
    if (name == "Jump") return Key::Space;
    throw Error("There is no input button named \"{}\"", name);
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return InputQueue::Current()._touches;
}

int Input::TouchCount() {
    return Count(Touches());
}

bool Input::IsPointerHeld() {
    // A touch that ended stays in the list for one frame, so the list alone doesn't tell: held
    // turns false in the same frame in which `WasPointerReleased` turns true.
    return !Touches().empty() && !Touches().front().IsOver();
}

bool Input::WasPointerPressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool Input::WasPointerReleased() {
    return !Touches().empty() && Touches().front().IsOver();
}

Vec2 Input::PointerPosition() {
    return InputQueue::Current()._pointerPosition;
}

bool Input::IsKeyHeld(Key key) {
    return InputQueue::Current()._held.contains(key);
}

bool Input::WasKeyPressed(Key key) {
    return InputQueue::Current()._pressed.contains(key);
}

bool Input::WasKeyReleased(Key key) {
    return InputQueue::Current()._released.contains(key);
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return InputQueue::Current()._axes.x;
    if (name == "Vertical") return InputQueue::Current()._axes.y;
    throw Error("There is no input axis named \"{}\"", name);
}

bool Input::IsButtonHeld(std::string_view name) {
    // The name is looked up first, so an unknown button throws whatever the pointer does.
    return IsKeyHeld(KeyOfButton(name)) || (name == kFireButton && IsPointerHeld());
}

bool Input::WasButtonPressed(std::string_view name) {
    return WasKeyPressed(KeyOfButton(name)) || (name == kFireButton && WasPointerPressed());
}

bool Input::WasButtonReleased(std::string_view name) {
    return WasKeyReleased(KeyOfButton(name)) || (name == kFireButton && WasPointerReleased());
}

}  // namespace engine
