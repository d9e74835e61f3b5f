#pragma once

#include "services/adverts/InterstitialsAndBannerController.h"

namespace services {

/// Keeps interstitials away for as long as it is enabled.
class InterstitialOnEnableBlocker : public Component {
public:
    EInterstitialShowStatus blockageType = EInterstitialShowStatus::CanShow;
    EInterstitialLocation locationOnBlockageRemove = EInterstitialLocation::NoInterstitialCall;

private:
    void OnEnable() override { InterstitialsAndBannerController::AddBlockage(blockageType); }
    void OnDisable() override {
        InterstitialsAndBannerController::RemoveBlockage(blockageType, locationOnBlockageRemove);
    }
};

}  // namespace services
