/*
 * Samples the frame rate whenever the configured interval has passed, then refreshes the numbers
 * and the graph. CalculateFPS must run before UpdateStats and DrawGraph, which read the values
 * that it stores. The sample count is shared: it divides the sum for the average, picks the place
 * of a new sample and tells how many bars to show. OnStart measures the area in which the bars and
 * threshold lines are placed.
 */
#include "debug/statistics/StatisticsToolFPSCounter.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"

namespace debug {
namespace {

constexpr float kBarShade = 0.75f;

void MoveAlong(SceneObject& object, int axis, float worldCoordinate) {
    Vec3 position = object.Position();
    position[axis] = worldCoordinate;
    object.SetPosition(position);
}

}  // namespace

void StatisticsToolFPSCounter::OnCreate() {
    _averageFPSUiView->Init(StatisticsToolFPSType::Average);
    _minimumFPSUiView->Init(StatisticsToolFPSType::Minimum);
    _maximumFPSUiView->Init(StatisticsToolFPSType::Maximum);
    _currentFPSUiView->Init(StatisticsToolFPSType::Current);
}

void StatisticsToolFPSCounter::OnEnable() {
    // A sample count of zero also restarts the graph, which fills from its first bar again.
    _frameCount = _currentFPS = _averageFPS = 0;
    _totalFPS = _lastCalculationTime = _lastResetTime = 0;
    ResetMinMax();
}

void StatisticsToolFPSCounter::OnStart() {
    _graphArea = _horizontalElementHolder->LocalRect();
    _horizontalElementSize = At(_graphUIViewsVertical, 0)->rectTransform->Width();
    const Vec3 top = _horizontalElementHolder->Object().Parent()->Position();
    // From the middle of the top edge, half the width leads to the right side and the full height
    // to the bottom: a top at (400, 300) with an area of 200 by 100 gives (500, 200).
    _graphStartPositionX = top.x + _graphArea.size.x / 2;
    _graphStartPositionY = top.y - _graphArea.size.y;
}

void StatisticsToolFPSCounter::OnUpdate() {
    const double now = Time::RealNow();
    if (now - _lastCalculationTime < _config->timeBetweenUpdatesForFPS) return;
    _lastCalculationTime = now;

    CalculateFPS();
    UpdateStats();
    DrawGraph();

    // Tested only after a sample has been shown, so the cleared minimum and maximum stay on screen
    // until the next one.
    if (now - _lastResetTime < _config->timeForResetMinMax) return;
    _lastResetTime = now;
    ResetMinMax();
}

void StatisticsToolFPSCounter::ResetMinMax() {
    // Starting high lets the first sample become the minimum; rates above 999 leave it at 999.
    _minimumFPS = kNoMinimum;
    _maximumFPS = 0;
}

void StatisticsToolFPSCounter::CalculateFPS() {
    ++_frameCount;
    // This is the rate of the latest frame alone, not a mean over the interval: 0.02 seconds give
    // 50.
    _currentFPS = RoundToInt(1 / Time::RealDelta());
    _totalFPS += _currentFPS;
    _minimumFPS = std::min(_minimumFPS, _currentFPS);
    _maximumFPS = std::max(_maximumFPS, _currentFPS);
    // The mean covers the samples since the overlay was enabled and is not affected by
    // ResetMinMax. Samples of 60, 60 and 31 give 151 / 3, rounded to 50.
    _averageFPS = RoundToInt(_totalFPS / _frameCount);
}

void StatisticsToolFPSCounter::UpdateStats() {
    _averageFPSUiView->SetValue(kBlack, std::to_string(_averageFPS));
    _minimumFPSUiView->SetValue(_config->criticalThresholdDataData.color, std::to_string(_minimumFPS));
    _maximumFPSUiView->SetValue(_config->targetThresholdData.color, std::to_string(_maximumFPS));
    _currentFPSUiView->SetValue(kBlack, std::to_string(_currentFPS));
}

void StatisticsToolFPSCounter::DrawGraph() {
    // The newest sample counts in the range, so that its bar can't outgrow the graph.
    StoreSample();
    // The whole array is searched, including places not yet filled, which start at 0 and so hold
    // the lowest value at 0.
    const auto [lowest, highest] = std::ranges::minmax(_fpsValuesInGraph);
    // The top is never below the target while there is a positive sample, so the target line stays
    // inside the graph: with a target of 60, a highest rate of 45 gives 60 and one of 75 gives 75.
    const int graphMax = highest > 0 ? std::max(highest, _config->targetThresholdData.threshold) : 0;
    HandleVertical(std::min(lowest, kNoMinimum), graphMax);
    HandleHorizontal(graphMax);
}

void StatisticsToolFPSCounter::StoreSample() {
    // While bars are free, a sample goes to its own place, the fifth to index 4.
    if (_frameCount <= Count(_graphUIViewsVertical)) {
        At(_fpsValuesInGraph, _frameCount - 1) = _currentFPS;
        return;
    }
    // Once full, the oldest bar is reused for the newest sample. Bars and values must shift
    // together, because HandleVertical pairs them by index; that also takes as many bars as the
    // array has places.
    std::ranges::rotate(_graphUIViewsVertical, _graphUIViewsVertical.begin() + 1);
    _graphUIViewsVertical.back()->Object().SetAsLastSibling();
    std::shift_left(_fpsValuesInGraph.begin(), _fpsValuesInGraph.end(), 1);
    _fpsValuesInGraph.back() = _currentFPS;
}

void StatisticsToolFPSCounter::HandleVertical(int graphMin, int graphMax) {
    const Vec2 scales = _config->minMaxScaleOfGraphFPSElement;
    const int shown = std::min(_frameCount, Count(_graphUIViewsVertical));
    for (int i = 0; i < Count(_graphUIViewsVertical); ++i) {
        StatisticsToolFPSGraphUIView& bar = *At(_graphUIViewsVertical, i);
        bar.Object().SetActive(i < shown);
        if (i >= shown) continue;

        const int fps = At(_fpsValuesInGraph, i);
        // Bars are laid out leftwards from the right edge: three of width 10 start 30, 20 and 10
        // before it, the newest last.
        MoveAlong(bar.Object(), 0, _graphStartPositionX - _horizontalElementSize * static_cast<float>(shown - i));
        // Equal limits would divide by zero, so the bar then keeps its scale. Otherwise 30 in a
        // range of 0 to 60 is a share of 0.5, halfway between the two scales.
        if (graphMax != graphMin) {
            const float share = static_cast<float>(fps - graphMin) / static_cast<float>(graphMax - graphMin);
            bar.Object().SetLocalScale({1, Lerp(scales.x, scales.y, share), 1});
        }
        SetColorOfVerticalElements(bar, fps);
    }
}

void StatisticsToolFPSCounter::SetColorOfVerticalElements(StatisticsToolFPSGraphUIView& bar, int fps) const {
    const StatisticsToolConfig& config = *_config;
    // The first threshold exceeded wins, so they must descend from target to critical. A rate
    // equal to a threshold falls into the band below: with a target of 60, 61 is in the target
    // band and 60 is not.
    const auto& band = fps > config.targetThresholdData.threshold         ? config.targetThresholdData
                       : fps > config.lowThresholdDataData.threshold      ? config.lowThresholdDataData
                       : fps > config.criticalThresholdDataData.threshold ? config.criticalThresholdDataData
                                                                          : config.zeroThresholdDataData;
    bar.image->SetColor(band.color * kBarShade);
}

void StatisticsToolFPSCounter::HandleHorizontal(int graphMax) {
    const auto show = [&](StatisticsToolFPSGraphUIView& line, const StatisticsToolFPSThresholdData& data, float drop) {
        line.image->SetColor(data.color);
        line.fpsText->SetColor(data.color);
        line.fpsText->SetText(std::to_string(data.threshold));
        // There is no scale to place the line on, and the division below would be by zero; the
        // line keeps its position.
        if (graphMax == 0) return;
        // In an area 100 high with a top of 60, a threshold of 30 lies 50 above the bottom. A
        // negative one is held at the bottom.
        const float height = _graphArea.size.y * static_cast<float>(data.threshold) / static_cast<float>(graphMax);
        MoveAlong(line.Object(), 1, _graphStartPositionY + std::max(height, 0.0f) - drop);
    };
    // The target may be the very top, so its line hangs below it.
    show(*_graphTargetUIView, _config->targetThresholdData, _graphTargetUIView->rectTransform->Height());
    show(*_graphLowUIView, _config->lowThresholdDataData, 0);
    show(*_graphCriticalUIView, _config->criticalThresholdDataData, 0);
}

void StatisticsToolFPSCounter::CopyValues() const {
    std::string text = fmt::format("Statistics of: {0}\n\n", Application::kProductName);
    text += fmt::format("Minimum FPS: {0}\n", _minimumFPS);
    text += fmt::format("Maximum FPS: {0}\n", _maximumFPS);
    text += fmt::format("Average FPS: {0}\n", _averageFPS);
    // The scene counts are copied only while their column is running, with a line for each view,
    // including those of inactive rows.
    if (_detailedStatsShower->IsActiveAndEnabled())
        for (const auto& view : _detailedStatsShower->Views()) text += view->GetText() + "\n";
    Clipboard::SetText(text);
}

}  // namespace debug
