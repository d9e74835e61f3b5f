/*
 * Joins the local parts behind the publisher interface: the remote folder, the analytics file and
 * the placeholder adverts. `Setup` only marks a fetch as due; the work and the listener calls
 * happen in `Deliver`, which has to be called repeatedly for adverts to finish.
 */
#include "sdk/local/LocalService.h"

#include <utility>

#include "engine/platform/Paths.h"
#include "engine/storage/DataFolder.h"
#include "sdk/Publisher.h"

namespace sdk {
namespace {

constexpr std::int64_t kAttributionChannel = 2;

}  // namespace

void InstallLocalService(const LocalServiceOptions& options) {
    Publisher::Install(std::make_unique<LocalService>(options, engine::DataFolder::Claim()));
}

LocalService::LocalService(const LocalServiceOptions& options, std::shared_ptr<engine::FolderClaim> dataFolder)
    : _adsMode(options.ads),
      _remote(options.remoteDir.empty() ? engine::Paths::Assets() / "remote" : options.remoteDir),
      _analytics(std::move(dataFolder)) {}

void LocalService::Deliver(PublisherListener& listener) {
    // The flag is cleared before the listener is called, so a `Setup` made from inside a callback
    // leads to another fetch. The text goes out before the outcome, and is "{}" after a failed
    // fetch.
    if (std::exchange(_isFetchDue, false)) {
        const bool succeeded = _remote.Fetch();
        listener.OnRemoteConfigReady(_remote.Text());
        listener.OnRemoteFetchCompleted(succeeded);
    }
    _adverts.Deliver(listener);
}

void LocalService::ReportAttribution(const std::string& name) {
    AnalyticsEvent event;
    event.name = name;
    event.channel = kAttributionChannel;
    _analytics.Append(event);
}

bool LocalService::IsAdvertReady(AdvertFormat format, const std::string&) const {
    return _adsMode == AdsMode::Placeholder ? _adverts.CanShow(format) : _adsMode == AdsMode::Refuse;
}

bool LocalService::ShowAdvert(AdvertFormat format, const std::string& location) {
    // Outside `Placeholder` mode the check stops here, so no card opens.
    return _adsMode == AdsMode::Placeholder && _adverts.Show(format, location);
}

void LocalService::SetBannerVisible(bool visible) {
    if (_adsMode == AdsMode::Placeholder) _adverts.SetBannerVisible(visible);
}

}  // namespace sdk
