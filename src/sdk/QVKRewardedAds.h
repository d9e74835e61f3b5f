#pragma once

#include <functional>
#include <string>

namespace sdk {

/// Adverts that the player chooses to watch for a reward.
class QVKRewardedAds {
public:
    static bool IsReady();
    /// True when accepted, and `onResult` is told whether to reward when the advert closes. When refused it gets false
    /// at once; with no service it never runs.
    static bool Show(const std::string& location, std::function<void(bool)> onResult);
};

}  // namespace sdk
