/*
 * Builds tweens that rewrite a label's text at each step. The type of the two numbers picks the
 * overload, and with it plain digits or the short form.
 */
#include "core/text/UIUtilities.h"

#include "core/text/DataTransformer.h"

namespace core {

tween::Tween UIUtilities::ChangeNumber(Ref<ui::Label> label, int startValue, int endValue, float duration) {
    return tween::Value(label, startValue, endValue, duration,
                        [label](double value) { label->SetText(std::to_string(RoundToInt(value))); });
}

tween::Tween UIUtilities::ChangeNumber(Ref<ui::Label> label, std::int64_t startValue, std::int64_t endValue,
                                       float duration) {
    const auto show = [label](double value) {
        // The value is a double on the way, so it is rounded to a whole number and clamped: the
        // largest 64-bit integer becomes 2^63 as a double, one too many to convert back.
        label->SetText(DataTransformer::ToMetric(Saturate<std::int64_t>(std::round(value))));
    };
    return tween::Value(label, static_cast<double>(startValue), static_cast<double>(endValue), duration, show);
}

}  // namespace core
