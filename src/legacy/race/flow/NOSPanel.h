#pragma once

#include "legacy/Prelude.h"

namespace engine::ui {
class CanvasGroup;
}

namespace legacy {

class PlayerCarVantor;
class RaceManagerVantor;

/// The offer before a race: NOS off the line for an advert. Either answer starts the race.
class NOSPanel : public Component {
public:
    Ref<RaceManagerVantor> raceManager;
    Ref<PlayerCarVantor> player;
    /// False while an advert is pending, and for good once the offer is answered.
    bool isInteractable = true;
    Ref<ui::CanvasGroup> canvasGroup;

    void OpenNOSRV() { Fade(true); }
    void CloseNOSRV() { Fade(false); }
    void NOS_RV_BTN();
    void NoThanks_BTN();
    void OnRewardedAdsResult(bool isSuccess);

private:
    void OnCreate() override;
    void OnStart() override;
    void Fade(bool shown);
    void StartRace();
};

}  // namespace legacy
