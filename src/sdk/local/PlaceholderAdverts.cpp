/*
 * Runs one advert card from `Show` to `Deliver`, which is polled to move the bar and to end the
 * card. All times are real time.
 */
#include "sdk/local/PlaceholderAdverts.h"

#include "engine/platform/Journal.h"
#include "engine/scene/Engine.h"
#include "sdk/local/AdvertCard.h"

namespace sdk {

bool PlaceholderAdverts::CanShow(AdvertFormat format) const {
    if (format == AdvertFormat::Rewarded) return !_card || _format == format;
    // Before any card has closed there is no gap to wait for. After a close at 300 seconds, a
    // request at 419 is refused and one at 420 passes.
    return !_card && (!_lastClosedAt || Time::RealNow() - *_lastClosedAt >= kInterstitialGapSeconds);
}

bool PlaceholderAdverts::Show(AdvertFormat format, const std::string& location) {
    if (!CanShow(format)) return false;

    // A second rewarded request takes over the card that is already up.
    if (!_card) {
        _card = AdvertCard::Open(format);
        _format = format;
        _shownAt = Time::RealNow();
        Engine::Current().SetSuspended(true);
    }
    const char* name = format == AdvertFormat::Rewarded ? "rewarded" : "interstitial";
    Journal::Record({"advert", location, "", fmt::format(R"({{"format":"{}"}})", name)});
    return true;
}

void PlaceholderAdverts::SetBannerVisible(bool visible) {
    if (visible && !_banner) _banner = OpenAdvertBanner();
    if (_banner) _banner->SetActive(visible);
}

void PlaceholderAdverts::Deliver(PublisherListener& listener) {
    if (!_card) return;

    // After half a second `watched` is 0.25; at two seconds it reaches 1, and a rewarded card ends
    // without a tap.
    const double watched = (Time::RealNow() - _shownAt) / kRewardSeconds;
    const bool isEarned = _format == AdvertFormat::Rewarded && watched >= 1;
    if (!isEarned && !_card->IsDismissed()) {
        _card->SetProgress(static_cast<float>(watched));
        return;
    }

    // `_card` isn't reset by hand: it turns empty with its object, so the destruction can't be put
    // off. The listener comes last and finds the slot free.
    _card->Object().DestroyImmediately();
    _lastClosedAt = Time::RealNow();
    Engine::Current().SetSuspended(false);
    listener.OnAdvertClosed(_format, isEarned);
}

}  // namespace sdk
