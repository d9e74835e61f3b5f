#pragma once

#include <functional>

#include "services/Prelude.h"

namespace services {

/// The one way to a rewarded advert. It pauses the game while the advert plays, and says so when none is ready.
class AdsManager : public Component {
public:
    /// Told whether to grant the reward.
    using ResultAction = std::function<void(bool)>;

    /// The switch of all advert calls, and those of the two formats.
    bool isActive = true;
    bool isInterstitialActive = true;
    bool isRVActive = true;

    /// The first one in the scene; empty when there is none.
    static Ref<AdsManager> Ins();

    /// Calls back once when the advert closes, or at once with false when it is refused. When none is ready it only
    /// shows a toast. `rvName` is the offer's location, such as "RV_Bin". Returns false when no callback will come.
    bool TryShowRV(const std::string& rvName, ResultAction onResultAction);

    /// The same for a member function, which is not called if its object is gone by then.
    template <class Offer>
    bool TryShowRV(const std::string& rvName, Offer* offer, void (std::type_identity_t<Offer>::*onResult)(bool)) {
        return TryShowRV(rvName, [offer = Ref(offer), onResult](bool result) {
            if (offer) (*offer.*onResult)(result);
        });
    }

    /// Shows the not-ready toast, unless that was done less than `duration` seconds ago.
    static void AdNotAvailable(float duration);
    /// Resumes the game and its sound.
    static void EndResult(bool result);

    /// Analytics events, each named after the location.
    static void rvWatched(const std::string& rvName);
    static void rvImpression(const std::string& rvName);
    static void rvClick(const std::string& rvName);

    /// When true it has also paused the game, for `ShowInterstitial` to follow.
    bool IsInterstitialReady();
    void ShowInterstitial(const std::string& name);
    void ShowBanner();
    void HideBanners();

private:
    void OnCreate() override { Object().KeepAcrossLoads(); }

    static void Pause();
    /// Runs the pending callback, then resumes the game whatever that did.
    static void DeliverResult(bool result);
    static Routine HoldToastBack(float duration);

    static inline Ref<AdsManager> _ins;
    /// Set while the not-ready toast may not be shown again.
    static inline ClassWide<bool> canShow;
    static inline ClassWide<ResultAction> _onResultAction;
};

}  // namespace services
