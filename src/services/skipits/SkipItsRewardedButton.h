#pragma once

#include "engine/ui/Button.h"
#include "services/Prelude.h"

namespace services {

/// Spends a skip-it on one offer, and takes the place of that offer's advert button while one can be spent.
class SkipItsRewardedButton : public Component {
public:
    std::string _rvLocation;
    Ref<ui::Button> _buttonCached;
    Ref<SceneObject> _viewAvailable;
    /// Optional. With one, the button can be tapped even when there is nothing to spend.
    Ref<SceneObject> _viewUnavailable;
    /// Optional.
    Ref<SceneObject> _rewardedVideoButtonToDisable;
    /// The offer handles the click itself.
    bool _customClaimReward = false;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace services
