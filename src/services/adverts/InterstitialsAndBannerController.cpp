/*
 * Keeps one pending location and a set of blocking flags, both class-wide, and tries every frame
 * to show the interstitial. Triggering only records the location, so a request made during a block
 * waits until the flags are gone and the cool-down is over. The callback clears the location and
 * raises the event.
 */
#include "services/adverts/InterstitialsAndBannerController.h"

#include "engine/reflect/EnumNames.h"
#include "sdk/QVKBanners.h"
#include "sdk/QVKInterstitials.h"

namespace services {

using enum EInterstitialLocation;

void InterstitialsAndBannerController::OnCreate() {
    Config = _config;
    Object().KeepAcrossLoads();
    _interstitialShowStatus = EInterstitialShowStatus::InitialBlock;
}

void InterstitialsAndBannerController::OnStart() {
    sdk::QVKBanners::Show();
}

// Flags aren't counted: one added twice is gone after a single removal.
void InterstitialsAndBannerController::AddBlockage(EInterstitialShowStatus flags) {
    _interstitialShowStatus = Blockages() | flags;
}

void InterstitialsAndBannerController::RemoveBlockage(EInterstitialShowStatus flags, EInterstitialLocation location) {
    _interstitialShowStatus = Without(Blockages(), flags);
    _lastBlockageRemoveTime = Time::Now();
    if (location != NoInterstitialCall) TriggerInterstitial(location);
}

bool InterstitialsAndBannerController::IsInterstitialDue() {
    if (PendingLocation() == NoInterstitialCall || Blockages() != EInterstitialShowStatus::CanShow) return false;
    // Not every service stops the game's frames under its advert.
    if (*_interstitialShown) return false;

    // Without a config there is no wait. With 5 seconds and a removal at 100, nothing shows before
    // 105.
    const float coolDown = *Config ? Config->neededTimeAfterBlockageRemoveOnActions : 0;
    return Time::Now() - *_lastBlockageRemoveTime >= coolDown;
}

void InterstitialsAndBannerController::ShowInterstitial() {
    if (!IsInterstitialDue()) return;
    try {
        // The location stays pending until the callback clears it.
        _interstitialShown = sdk::QVKInterstitials::Show(EnumName(PendingLocation()), AfterInterstitialCallback);
    } catch (const std::exception&) {
        Log::Error(
            "Exception: Cought unhandled exception while trying to show an Interstitial! Iterstitial will not be "
            "shown.");
        _interstitialShown = false;
    }
}

void InterstitialsAndBannerController::AfterInterstitialCallback() {
    _needsInterstitialLocation = NoInterstitialCall;
    // Both fields are reset before the event, so a listener can trigger the next location without
    // losing it.
    if (std::exchange(*_interstitialShown, false)) OnInterstitialShown.Raise();
}

}  // namespace services
