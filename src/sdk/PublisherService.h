#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/EventParams.h"

namespace sdk {

enum class AdvertFormat { Interstitial, Rewarded };

struct AnalyticsEvent {
    std::string name;
    std::int64_t channel = 0;  ///< a mask of targets
    EventParams params;
    std::optional<int> mission;  ///< the mission under way, if any
    bool isTimed = false;
    bool isInternal = false;
};

/// What a service reports back to the game.
class PublisherListener {
public:
    /// The whole remote configuration, as the text of one JSON object.
    virtual void OnRemoteConfigReady(const std::string& json) = 0;
    virtual void OnRemoteFetchCompleted(bool succeeded) = 0;
    /// An advert that was accepted has closed.
    virtual void OnAdvertClosed(AdvertFormat format, bool shouldReward) = 0;

protected:
    ~PublisherListener() = default;
};

/// All that the `QVK…` facades need from a provider of analytics, remote configuration and adverts.
class PublisherService {
public:
    virtual ~PublisherService() = default;

    /// Called once. The service must report the end of the remote fetch some time after, or the game never starts.
    virtual void Setup() = 0;
    /// Called at the start of every frame, also while an advert is up: the only place from which to report.
    virtual void Deliver(PublisherListener& listener) = 0;

    virtual bool IsOnline() const = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void ReportAttribution(const std::string& name) = 0;

    /// Empty when there is no such key.
    virtual std::string RemoteValue(const std::string& key) const = 0;

    virtual bool IsAdvertReady(AdvertFormat format, const std::string& location) const = 0;
    /// False when refused. An accepted advert is reported when it closes.
    virtual bool ShowAdvert(AdvertFormat format, const std::string& location) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace sdk
