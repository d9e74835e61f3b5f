#pragma once

#include "race/flow/RaceCarProfile.h"

namespace engine {
class Animator;
}

namespace race {

class PlayerHolder;

/// What comes before the countdown: the offer of a start boost, then the line-up of the rivals.
class RaceUIView : public Component {
public:
    /// The offer's advert and skip-it location.
    static constexpr const char* kOfferLocation = "RV_Cup";

    /// With whether the boost was earned.
    Event<bool> OnNOSPanelDisabled;
    /// The line-up is over.
    Event<> OnPlayerHolderDisabled;

    Ref<SceneObject> nosPanel;
    /// The hint on how to drive, with the trigger "Start".
    Ref<Animator> tutorial;
    Ref<PlayerHolder> playersHolder;

    void NOS_RV_BTN();
    void NoThanks_BTN();

    /// Starts the line-up, which shows each rival's row and car in turn.
    void ActivatePlayerHolder(const RaceProfiles& profiles);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void GrantReward(const std::string& location);
    void OnRewardedAdsResult(bool success);
    void CloseOffer(bool isBoostEarned);
    void ShowNextRival();
    void EndLineUp();
    Routine ShowHint();

    RaceProfiles _profiles;
    /// Entry 0 is the player's.
    int _currentProfileIndex = 1;
    double _profileStartTime = 0;
    bool _hasProfiles = false;
};

}  // namespace race
