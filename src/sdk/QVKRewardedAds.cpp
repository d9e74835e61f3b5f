/*
 * Passes rewarded-advert calls on to `Publisher` with the format fixed to `Rewarded`, and keeps no
 * state of its own.
 */
#include "sdk/QVKRewardedAds.h"

#include "sdk/Publisher.h"

namespace sdk {

bool QVKRewardedAds::IsReady() {
    return Publisher::IsAdvertReady(AdvertFormat::Rewarded);
}

bool QVKRewardedAds::Show(const std::string& location, std::function<void(bool)> onResult) {
    return Publisher::ShowAdvert(AdvertFormat::Rewarded, location, std::move(onResult));
}

}  // namespace sdk
