/*
 * Writes captions, frame rates and counts into the labels of the statistics rows.
 */
#include "debug/statistics/StatisticsToolViews.h"

namespace debug {

void StatisticsToolFPSStatsUIView::Init(StatisticsToolFPSType type) {
    switch (type) {
        case StatisticsToolFPSType::Average: return typeView->SetText("avg");
        case StatisticsToolFPSType::Minimum: return typeView->SetText("min");
        case StatisticsToolFPSType::Maximum: return typeView->SetText("max");
        case StatisticsToolFPSType::Current: return typeView->SetText("curr");
    }
    // Reached only by a value cast from outside the enum, since each named case returns.
    throw Error("type is out of range: {}", static_cast<int>(type));
}

void StatisticsToolFPSStatsUIView::SetValue(Color color, std::string text) {
    fpsValueView->SetColor(color);
    fpsValueView->SetText(std::move(text));
}

void StatisticsToolDetailedStatsUIView::SetText(std::string title, int amount, bool cumulative) {
    // On a row at 5, a cumulative 3 gives 8; otherwise the 3 replaces the 5 and is the base for
    // the next cumulative call.
    _amount = cumulative ? _amount + amount : amount;
    _title->SetText(std::move(title));
    _value->SetText(std::to_string(_amount));
}

void StatisticsToolDetailedStatsUIView::Reset() {
    _amount = 0;
    Object().SetActive(false);
}

}  // namespace debug
