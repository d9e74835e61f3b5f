#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace core {

/// Makes a label count from one number to another.
class UIUtilities {
public:
    /// In plain digits.
    static tween::Tween ChangeNumber(Ref<ui::Label> label, int startValue, int endValue, float duration);
    /// In the form of `DataTransformer::ToMetric`.
    static tween::Tween ChangeNumber(Ref<ui::Label> label, std::int64_t startValue, std::int64_t endValue,
                                     float duration);
};

}  // namespace core
