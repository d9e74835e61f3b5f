#pragma once

#include "engine/config/ConfigAsset.h"
#include "services/Prelude.h"
#include "services/adverts/EInterstitialLocation.h"
#include "services/adverts/EInterstitialShowStatus.h"

namespace services {

struct InterstitialsAndBannerConfig : ConfigAsset {
    /// Seconds of game time after a blockage is removed in which no interstitial shows.
    float neededTimeAfterBlockageRemoveOnActions = 0;
};
BOOST_DESCRIBE_STRUCT(InterstitialsAndBannerConfig, (), (neededTimeAfterBlockageRemoveOnActions))

/// Shows the banner, and offers the pending interstitial once nothing blocks it and the cool-down has passed.
/// `InitialBlock` is set when it is created.
class InterstitialsAndBannerController : public Component {
public:
    /// After an accepted interstitial has closed.
    static inline StaticEvent<> OnInterstitialShown;
    static inline ClassWide<std::shared_ptr<InterstitialsAndBannerConfig>> Config;

    std::shared_ptr<InterstitialsAndBannerConfig> _config;

    static void AddBlockage(EInterstitialShowStatus flags);
    /// Restarts the cool-down, and makes `location` pending if one is given.
    static void RemoveBlockage(EInterstitialShowStatus flags,
                               EInterstitialLocation location = EInterstitialLocation::NoInterstitialCall);
    /// Makes `location` pending, in place of any earlier one.
    static void TriggerInterstitial(EInterstitialLocation location) { _needsInterstitialLocation = location; }

    static EInterstitialShowStatus Blockages() { return _interstitialShowStatus; }
    static EInterstitialLocation PendingLocation() { return _needsInterstitialLocation; }

    /// The attempt that is made every frame.
    static void ShowInterstitial();
    static void AfterInterstitialCallback();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { ShowInterstitial(); }

    static bool IsInterstitialDue();

    static inline ClassWide<EInterstitialShowStatus> _interstitialShowStatus;
    static inline ClassWide<double> _lastBlockageRemoveTime;
    /// One was accepted and has not closed yet.
    static inline ClassWide<bool> _interstitialShown;
    static inline ClassWide<EInterstitialLocation> _needsInterstitialLocation;
};

}  // namespace services
