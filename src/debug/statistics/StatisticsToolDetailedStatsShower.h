#pragma once

#include "debug/statistics/StatisticsToolConfig.h"

namespace engine {
class Drawable;
}

namespace debug {

/// The overlay's column of scene counts. It looks at one root object a frame and rests for a second or more between
/// passes, so as to cost little in the frames that the overlay measures.
class StatisticsToolDetailedStatsShower : public Component {
public:
    std::shared_ptr<StatisticsToolConfig> config;
    float paddingFromTop = 0;

    /// One for each row, hidden ones too.
    const std::vector<Ref<StatisticsToolDetailedStatsUIView>>& Views() const { return _views; }

private:
    void OnCreate() override;
    void OnEnable() override { _loop = CountForever(); }
    void OnDisable() override { _loop.Stop(); }

    Routine CountForever();
    void AddComponentCounts(const SceneObject& root);
    int CountComponents(const SceneObject& root, StatisticsToolDetailType type);
    void ShowOtherRows();
    int Measure(StatisticsToolDetailType type) const;
    int CountUniqueMaterials() const;
    StatisticsToolDetailedStatsUIView& ActivateViewIfNeeded(int index);

    std::vector<Ref<StatisticsToolDetailedStatsUIView>> _views;
    /// Those found so far in this pass.
    std::vector<Ref<Drawable>> _renderers;
    Routine _loop;
};

}  // namespace debug
