#pragma once

#include <functional>
#include <string>

namespace sdk {

/// Full-screen adverts between the game's screens.
class QVKInterstitials {
public:
    static bool IsReady();
    /// True when accepted, and `onContinue` runs when the advert closes. When refused it runs at once; with no
    /// service, never.
    static bool Show(const std::string& location, std::function<void()> onContinue);
};

}  // namespace sdk
