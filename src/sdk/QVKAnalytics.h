#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Event.h"
#include "sdk/EventParams.h"

namespace sdk {

/// Analytics events and remote values.
class QVKAnalytics {
public:
    static constexpr std::int64_t kAdvertChannel = 1;
    static constexpr std::int64_t kGameChannel = 4;

    /// The remote fetch has ended; the argument says whether it succeeded.
    static inline engine::StaticEvent<bool> OnRemoteFetchCompletedEvent;
    /// The whole remote configuration, as the text of one JSON object.
    static inline engine::StaticEvent<const std::string&> OnRemoteConfigReadyEvent;

    /// Sends on the game channel.
    static void LogEvent(const std::string& name, EventParams params, bool timed = false, bool internal = false);
    static void LogEvent(std::int64_t targetMask, const std::string& name, EventParams params, bool timed = false,
                         bool internal = false);

    /// A remote value as text; empty when absent.
    static std::string GetStringValue(const std::string& key);
};

}  // namespace sdk
