#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/scene/System.h"
#include "sdk/PublisherService.h"

namespace sdk {

/// Joins the `QVK…` facades to the installed service, and turns its reports into their events and callbacks.
class Publisher final : public engine::System, PublisherListener {
public:
    Publisher() : System(engine::Phase::Publisher) {}

    /// Puts `service` behind the facades for the rest of the engine's run. Call it before the boot scene loads.
    static void Install(std::unique_ptr<PublisherService> service);
    /// Null when none is installed.
    static PublisherService* Service();

    static bool IsAdvertReady(AdvertFormat format);
    /// True when accepted; `onClosed` then runs when the advert closes, and replaces one that was still waiting.
    /// When refused it runs at once with false. With no service it never runs.
    static bool ShowAdvert(AdvertFormat format, const std::string& location, std::function<void(bool)> onClosed);

    void Run() override;

private:
    static Publisher& Current();

    void OnRemoteConfigReady(const std::string& json) override;
    void OnRemoteFetchCompleted(bool succeeded) override;
    void OnAdvertClosed(AdvertFormat format, bool shouldReward) override;

    std::unique_ptr<PublisherService> _service;
    std::map<AdvertFormat, std::function<void(bool)>> _onClosed;
};

}  // namespace sdk
