#pragma once

#include <array>

#include "debug/statistics/StatisticsToolDetailedStatsShower.h"

namespace debug {

/// Samples the frame rate on real time, and shows it as four numbers and a graph of the latest samples.
class StatisticsToolFPSCounter : public Component {
public:
    std::shared_ptr<StatisticsToolConfig> _config;
    Ref<StatisticsToolDetailedStatsShower> _detailedStatsShower;

    Ref<StatisticsToolFPSStatsUIView> _averageFPSUiView;
    Ref<StatisticsToolFPSStatsUIView> _minimumFPSUiView;
    Ref<StatisticsToolFPSStatsUIView> _maximumFPSUiView;
    Ref<StatisticsToolFPSStatsUIView> _currentFPSUiView;

    /// The graph's area. Its parent's position is the middle of its top edge.
    Ref<ui::RectTransform> _horizontalElementHolder;
    /// The bars, oldest first: one for each sample kept, with its pivot at the bottom left.
    std::vector<Ref<StatisticsToolFPSGraphUIView>> _graphUIViewsVertical;
    Ref<StatisticsToolFPSGraphUIView> _graphTargetUIView;
    Ref<StatisticsToolFPSGraphUIView> _graphLowUIView;
    Ref<StatisticsToolFPSGraphUIView> _graphCriticalUIView;

    /// Puts the numbers on the clipboard.
    void CopyValues() const;

private:
    static constexpr int kNoMinimum = 999;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ResetMinMax();
    void CalculateFPS();
    void UpdateStats();
    void DrawGraph();
    void StoreSample();
    void HandleVertical(int graphMin, int graphMax);
    void SetColorOfVerticalElements(StatisticsToolFPSGraphUIView& bar, int fps) const;
    void HandleHorizontal(int graphMax);

    int _currentFPS = 0;
    int _minimumFPS = kNoMinimum;
    int _maximumFPS = 0;
    int _averageFPS = 0;
    /// The samples since the overlay was shown, and their sum.
    int _frameCount = 0;
    double _totalFPS = 0;
    std::array<int, StatisticsToolConfig::MaxResolution> _fpsValuesInGraph{};
    double _lastCalculationTime = 0;
    double _lastResetTime = 0;

    Rect _graphArea;
    float _horizontalElementSize = 0;
    /// The graph's bottom right corner on the screen.
    float _graphStartPositionX = 0;
    float _graphStartPositionY = 0;
};

}  // namespace debug
