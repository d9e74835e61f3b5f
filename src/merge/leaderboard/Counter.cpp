/*
 * Runs the label from its last number to a new one, or sets it at once.
 */
#include "merge/leaderboard/Counter.h"

namespace Velloc::FakeLeaderboard {

void Counter::SetCount(int value) {
    // GetCount gives the target straight away, while `_animatedValue` follows the label, so the
    // next count starts from what is shown.
    _value = value;
    const auto show = [this](float shown) { ShowValue(FloorToInt(shown)); };
    TwAnimation::Value(*this, show, {}, static_cast<float>(_animatedValue), static_cast<float>(value), _duration);
}

void Counter::SetCountQuiet(int value) {
    _value = value;
    ShowValue(value);
}

void Counter::ShowValue(int value) {
    _animatedValue = value;
    label->SetText(fmt::format(fmt::runtime(format), value));
}

}  // namespace Velloc::FakeLeaderboard
