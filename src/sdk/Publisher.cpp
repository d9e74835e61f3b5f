/*
 * Passes requests from the facades to the installed service and carries its reports back. Run lets
 * the service deliver what it has, which arrives here as listener calls and goes on as events or
 * advert callbacks.
 */
#include "sdk/Publisher.h"

#include "engine/scene/Engine.h"
#include "sdk/QVKAnalytics.h"

namespace sdk {

Publisher& Publisher::Current() {
    return engine::Engine::Current().Get<Publisher>();
}

void Publisher::Install(std::unique_ptr<PublisherService> service) {
    Current()._service = std::move(service);
}

PublisherService* Publisher::Service() {
    return Current()._service.get();
}

bool Publisher::IsAdvertReady(AdvertFormat format) {
    return Service() && Service()->IsAdvertReady(format, "default");
}

bool Publisher::ShowAdvert(AdvertFormat format, const std::string& location, std::function<void(bool)> onClosed) {
    if (!Service()) return false;

    // Stored before the service is asked, so that a refusal can go through OnAdvertClosed like a
    // normal close.
    Current()._onClosed[format] = std::move(onClosed);
    if (Service()->ShowAdvert(format, location)) return true;

    Current().OnAdvertClosed(format, false);
    return false;
}

void Publisher::Run() {
    if (_service) _service->Deliver(*this);
}

void Publisher::OnRemoteConfigReady(const std::string& json) {
    QVKAnalytics::OnRemoteConfigReadyEvent.Announce(json);
}

void Publisher::OnRemoteFetchCompleted(bool succeeded) {
    QVKAnalytics::OnRemoteFetchCompletedEvent.Announce(succeeded);
}

void Publisher::OnAdvertClosed(AdvertFormat format, bool shouldReward) {
    // The slot is emptied before the callback runs, so a callback that shows another advert of
    // this format keeps its new entry.
    if (const auto onClosed = std::exchange(_onClosed[format], nullptr)) onClosed(shouldReward);
}

}  // namespace sdk
