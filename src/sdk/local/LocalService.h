#pragma once

#include "sdk/PublisherService.h"
#include "sdk/local/AnalyticsFile.h"
#include "sdk/local/LocalServiceOptions.h"
#include "sdk/local/PlaceholderAdverts.h"
#include "sdk/local/RemoteFolder.h"

namespace sdk {

/// A publisher service with no network: configuration from a folder, analytics to a file and placeholder adverts.
class LocalService final : public PublisherService {
public:
    /// A null `dataFolder` writes no analytics file.
    LocalService(const LocalServiceOptions& options, std::shared_ptr<engine::FolderClaim> dataFolder);

    void Setup() override { _isFetchDue = true; }
    void Deliver(PublisherListener& listener) override;

    bool IsOnline() const override { return false; }
    void LogEvent(const AnalyticsEvent& event) override { _analytics.Append(event); }
    void ReportAttribution(const std::string& name) override;

    std::string RemoteValue(const std::string& key) const override { return _remote.Value(key); }

    bool IsAdvertReady(AdvertFormat format, const std::string& location) const override;
    bool ShowAdvert(AdvertFormat format, const std::string& location) override;
    void SetBannerVisible(bool visible) override;

private:
    AdsMode _adsMode;
    RemoteFolder _remote;
    AnalyticsFile _analytics;
    PlaceholderAdverts _adverts;
    bool _isFetchDue = false;
};

}  // namespace sdk
