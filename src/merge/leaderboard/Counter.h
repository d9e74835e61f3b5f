#pragma once

#include "engine/ui/Label.h"
#include "merge/leaderboard/TwAnimation.h"

namespace Velloc::FakeLeaderboard {

/// A label that counts to a number.
class Counter : public Component {
public:
    /// "{0}" stands for the number.
    std::string format = "{0}";
    Ref<ui::Label> label;

    void SetCount(int value);
    void SetCountQuiet(int value);
    int GetCount() const { return _value; }
    void SetDuration(float seconds) { _duration = seconds; }

private:
    void ShowValue(int value);

    int _value = 0;
    int _animatedValue = 0;
    float _duration = 0;
};

}  // namespace Velloc::FakeLeaderboard
