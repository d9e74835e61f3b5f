#pragma once

#include "debug/statistics/StatisticsToolConfig.h"

namespace debug {

/// Shows and hides the statistics overlay at a quick sideways swipe of two fingers.
class StatisticsToolCanvasActivator : public Component {
public:
    std::shared_ptr<StatisticsToolConfig> config;
    Ref<SceneObject> panel;

private:
    void OnStart() override { panel->SetActive(false); }
    void OnUpdate() override;
    bool WasSwipe() const;

    Vec2 _inputStartPosition;
    double _inputStartTime = 0;
};

}  // namespace debug
