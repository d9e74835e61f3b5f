#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace engine {

/// `Cancelled` is the end of a touch that lost focus.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger as of this frame, in screen coordinates. It is seen to begin and to end in different frames.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 startPosition;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What a text field receives: an editing key, or typed UTF-8.
using Keystroke = std::variant<Key, std::string>;

/// The fingers and keys as of this frame, over UI too. `InputQueue` feeds it.
class Input {
public:
    /// Oldest first, including those that end in this frame.
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    // The primary pointer is the oldest touch; the mouse is a finger.

    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// Where it is, or last was.
    static Vec2 PointerPosition();

    // The game sees keys only with `EngineOptions::debugKeys`, and never while a text field has focus.

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// "Horizontal" or "Vertical": the arrows or WASD, eased, in -1..1.
    static float Axis(std::string_view name);

    // "Jump" is the space bar; "Fire1" is the left control key or the primary pointer.

    static bool IsButtonHeld(std::string_view name);
    static bool WasButtonPressed(std::string_view name);
    static bool WasButtonReleased(std::string_view name);
};

}  // namespace engine
