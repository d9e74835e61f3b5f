#pragma once

#include "debug/statistics/StatisticsToolViews.h"
#include "engine/config/ConfigAsset.h"

namespace debug {

enum class StatisticsToolDetailType {
    FixedFPS,
    VisibleRendererAmount,
    VisibleSkinnedRendererAmount,
    UniqueMaterialAmount,
    RigidbodyAmount,
    AnimatorAmount,
};
BOOST_DESCRIBE_ENUM(StatisticsToolDetailType, FixedFPS, VisibleRendererAmount, VisibleSkinnedRendererAmount,
                    UniqueMaterialAmount, RigidbodyAmount, AnimatorAmount)

/// The colour of the frame rates above a threshold.
struct StatisticsToolFPSThresholdData {
    int threshold = 0;
    Color color;
};
BOOST_DESCRIBE_STRUCT(StatisticsToolFPSThresholdData, (), (threshold, color))

/// A row of the count column.
struct StatisticsToolStatData {
    StatisticsToolDetailType type = StatisticsToolDetailType::FixedFPS;
    std::string humanText;
    bool isActive = true;
};
BOOST_DESCRIBE_STRUCT(StatisticsToolStatData, (), (type, humanText, isActive))

/// The statistics overlay's gesture, graph and counts. Times are in seconds of real time.
struct StatisticsToolConfig : ConfigAsset {
    /// The number of samples that the graph keeps.
    static constexpr int MaxResolution = 60;

    /// What a swipe must reach, in screen widths a second and in screen widths.
    float minSpeedToActivateInScreenSpace = 0;
    float minDistanceToActivateInScreenSpace = 0;
    /// Whether the swipe is recognised.
    bool isActive = true;

    StatisticsToolFPSThresholdData targetThresholdData;
    StatisticsToolFPSThresholdData lowThresholdDataData;
    StatisticsToolFPSThresholdData criticalThresholdDataData;
    StatisticsToolFPSThresholdData zeroThresholdDataData;
    /// A bar's height scale at the graph's lowest and highest value.
    Vec2 minMaxScaleOfGraphFPSElement{0, 1};
    float timeBetweenUpdatesForFPS = 0;
    float timeForResetMinMax = 0;

    Template<StatisticsToolDetailedStatsUIView> detailedUIViewTemplate;
    /// The rows that count components, and the rest below them.
    std::vector<StatisticsToolStatData> detailedComponentStats;
    std::vector<StatisticsToolStatData> detailedNonComponentStats;
    /// Less than 1 counts as 1.
    float timeBetweenUpdatesForStats = 1;
};
BOOST_DESCRIBE_STRUCT(StatisticsToolConfig, (),
                      (minSpeedToActivateInScreenSpace, minDistanceToActivateInScreenSpace, isActive,
                       targetThresholdData, lowThresholdDataData, criticalThresholdDataData, zeroThresholdDataData,
                       minMaxScaleOfGraphFPSElement, timeBetweenUpdatesForFPS, timeForResetMinMax,
                       detailedUIViewTemplate, detailedComponentStats, detailedNonComponentStats,
                       timeBetweenUpdatesForStats))

}  // namespace debug
