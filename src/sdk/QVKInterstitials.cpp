/*
 * Shows interstitials through Publisher, dropping the reward flag, which has no use here. An empty
 * `onContinue` is allowed.
 */
#include "sdk/QVKInterstitials.h"

#include "sdk/Publisher.h"

namespace sdk {

bool QVKInterstitials::IsReady() {
    return Publisher::IsAdvertReady(AdvertFormat::Interstitial);
}

bool QVKInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
    return Publisher::ShowAdvert(AdvertFormat::Interstitial, location, [onContinue = std::move(onContinue)](bool) {
        if (onContinue) onContinue();
    });
}

}  // namespace sdk
