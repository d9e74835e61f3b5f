#pragma once

#include "race/hazards/BoosterConfig.h"
#include "race/hazards/BoosterView.h"

namespace race {

struct BoosterChildData {
    Ref<BoosterView> view;
    std::shared_ptr<BoosterConfig> config;
};

/// A pad that brings others with it. Once placed, they stand by themselves.
class BoosterParentView : public BoosterView {
public:
    std::vector<BoosterChildData> childViews;

private:
    void OnStart() override {
        for (const BoosterChildData& child : childViews) child.view->transformCached->SetParent(nullptr);
    }
};

}  // namespace race
