/*
 * Runs the rating pop-up: activating it plays the staged opening, then the header pulses in scale
 * until the pop-up closes. Going to the store closes it too, so both ways out log the closing.
 */
#include "merge/popups/RateUsPopUp.h"

#include "engine/platform/Browser.h"
#include "merge/effects/UiSfx.h"
#include "merge/popups/StagedOpening.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

constexpr const char* kOpenId = "OpenRateUsAnimation";
constexpr const char* kIdleId = "IdleRateUsAnimation";

}  // namespace

void RateUsPopUp::OpenUp() {
    Object().SetActive(true);
    services::ZenitManager::Instance().LogRateUsShowed();
}

void RateUsPopUp::OnEnable() {
    UiSfx::PopupAppearSFX();
    headerContainer->SetLocalScale(0);
    PlayStagedOpening(*this, kOpenId, popUpAnimatedTransforms, animatedItemEase).OnComplete([this] { PlayIdle(); });
}

void RateUsPopUp::PlayIdle() {
    tween::Scale(headerContainer, 1.05f, 1.3f).Loops(tween::kForever, tween::Loop::Yoyo).Id(kIdleId);
}

void RateUsPopUp::SelectStarAndOpenIndex(int starIndex) {
    for (int i = 0; i < Count(stars); ++i) {
        SceneObject& filled = stars[i]->Child(0);
        tween::KillOwnedBy(filled);
        filled.SetLocalScale(0);
        // With `starIndex` 3, stars 0 to 2 grow and the rest stay empty; 0 empties all of them.
        if (i < starIndex) tween::Scale(filled, 1, 0.2f).Ease(animatedStarEase);
    }
}

void RateUsPopUp::RateUsOpenBTN_Behaviour() {
    Browser::OpenUrl(storeURL);
    CloseButtonBTN_Behaviour();
}

void RateUsPopUp::CloseButtonBTN_Behaviour() {
    // Stopped by id because this tween is made on the header, not on the pop-up.
    tween::Kill(kIdleId);
    tween::Kill(kOpenId);
    Object().SetActive(false);
    services::ZenitManager::Instance().LogRateUsClosed();
}

}  // namespace merge
