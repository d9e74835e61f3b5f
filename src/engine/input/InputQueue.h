#pragma once

#include <deque>
#include <set>

#include "engine/input/Input.h"
#include "engine/scene/System.h"

namespace engine {

/// Takes events from a window or a test, in screen coordinates, and makes them the `Input` of the next frame.
class InputQueue final : public System {
public:
    static InputQueue& Current();
    InputQueue();

    void FingerDown(int finger, Vec2 position) { _pending.emplace_back(FingerPress{finger, position}); }
    /// Ignored for a finger that is not down.
    void FingerMove(int finger, Vec2 position) { _pending.emplace_back(FingerMotion{finger, position}); }
    void FingerUp(int finger) { _pending.emplace_back(FingerLift{finger}); }
    /// Also for each repeat of a held key. F1 stands for a three-finger tap and F2 for a two-finger swipe.
    void KeyDown(Key key) { _pending.emplace_back(KeyPress{key}); }
    void KeyUp(Key key) { _pending.emplace_back(KeyLift{key}); }
    void Type(std::string utf8) { _pending.emplace_back(std::move(utf8)); }

    /// The text field that has the keyboard; empty gives it back to the game.
    void SetTextFocus(Ref<const Tracked> field) { _textFocus = field; }
    Ref<const Tracked> TextFocus() const { return _textFocus; }
    /// What was typed into that field in this frame.
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    void Run() override;

private:
    friend class Input;

    struct FingerPress {
        int finger;
        Vec2 position;
    };
    struct FingerMotion {
        int finger;
        Vec2 position;
    };
    struct FingerLift {
        int finger;
    };
    struct KeyPress {
        Key key;
    };
    struct KeyLift {
        Key key;
    };
    struct FocusLoss {};
    using Pending = std::variant<FingerPress, FingerMotion, FingerLift, KeyPress, KeyLift, FocusLoss, std::string>;

    // Each returns false when the event must wait for the next frame, lest it hide one of this frame.
    bool Apply(const FingerPress& event);
    bool Apply(const FingerMotion& event);
    bool Apply(const FingerLift& event);
    bool Apply(const KeyPress& event);
    bool Apply(const KeyLift& event);
    bool Apply(const FocusLoss& event);
    bool Apply(const std::string& text);

    Touch* FindTouch(int finger);
    void QueueGesture(int fingers, float distance);
    void EaseAxes();

    std::deque<Pending> _pending;
    std::vector<Touch> _touches;
    Vec2 _pointerPosition;
    std::set<Key> _held;
    std::set<Key> _pressed;
    std::set<Key> _released;
    Vec2 _axes;
    Ref<const Tracked> _textFocus;
    std::vector<Keystroke> _keystrokes;
};

}  // namespace engine
