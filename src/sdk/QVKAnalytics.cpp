/*
 * Hands analytics events to the installed service and reads remote values from it. Without a
 * service, events are dropped and values are empty.
 */
#include "sdk/QVKAnalytics.h"

#include "engine/platform/Log.h"
#include "sdk/Publisher.h"
#include "sdk/QVKGameProgression.h"

namespace sdk {

void QVKAnalytics::LogEvent(const std::string& name, EventParams params, bool timed, bool internal) {
    LogEvent(kGameChannel, name, std::move(params), timed, internal);
}

void QVKAnalytics::LogEvent(std::int64_t targetMask, const std::string& name, EventParams params, bool timed,
                            bool internal) {
    if (name == "ad_impression") {
        engine::Log::Warning("QVKAnalytics::LogEvent:: the name \"{}\" is reserved; the event was not sent", name);
        return;
    }
    // The mission is read at the moment of sending, so an event belongs to whichever mission is
    // set then, and to none between missions.
    if (PublisherService* service = Publisher::Service())
        service->LogEvent({name, targetMask, std::move(params), QVKGameProgression::CurrentMission(), timed, internal});
}

std::string QVKAnalytics::GetStringValue(const std::string& key) {
    const PublisherService* service = Publisher::Service();
    return service ? service->RemoteValue(key) : "";
}

}  // namespace sdk
