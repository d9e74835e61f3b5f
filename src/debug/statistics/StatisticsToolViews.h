#pragma once

#include "debug/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace debug {

enum class StatisticsToolFPSType { Average, Minimum, Maximum, Current };

/// One of the four frame rates.
class StatisticsToolFPSStatsUIView : public Component {
public:
    Ref<ui::Label> typeView;
    Ref<ui::Label> fpsValueView;

    void Init(StatisticsToolFPSType type);
    void SetValue(Color color, std::string text);
};

/// A bar or a threshold line of the graph.
class StatisticsToolFPSGraphUIView : public Component {
public:
    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Image> image;
    /// A bar has none.
    Ref<ui::Label> fpsText;
};

/// One row of the count column.
class StatisticsToolDetailedStatsUIView : public Component {
public:
    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Label> _title;
    Ref<ui::Label> _value;

    /// A cumulative amount is added to the one shown.
    void SetText(std::string title, int amount, bool cumulative);
    std::string GetText() const { return _title->Text() + _value->Text(); }
    /// Hides the row and starts its count again.
    void Reset();

private:
    int _amount = 0;
};

}  // namespace debug
