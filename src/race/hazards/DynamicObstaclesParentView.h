#pragma once

#include "race/hazards/DynamicObstacleConfig.h"
#include "race/hazards/DynamicObstacleView.h"

namespace race {

struct DynamicObstaclesChildData {
    Ref<DynamicObstacleView> view;
    std::shared_ptr<DynamicObstacleConfig> config;
};

/// An obstacle that brings others with it, such as a stack. Once placed, they stand by themselves.
class DynamicObstaclesParentView : public DynamicObstacleView {
public:
    /// Optional: a decoration that stays behind when this one is hit.
    Ref<SceneObject> visuals;
    std::vector<DynamicObstaclesChildData> childObstacles;
    /// Cleared when the children are knocked loose.
    bool childrenKinematic = false;
    bool selfKinematic = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void CollisionCallback() override;
    void DestroyCallback() override;
};

}  // namespace race
