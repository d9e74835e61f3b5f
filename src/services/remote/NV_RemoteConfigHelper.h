#pragma once

#include <memory>

#include "services/Prelude.h"

namespace services {

struct NV_LocalConfig;

/// Turns the end of the remote fetch into the game's ready signal, and reads typed remote values. The first one
/// created lives for the whole run.
class NV_RemoteConfigHelper : public Component {
public:
    static inline Ref<NV_RemoteConfigHelper> Instance;
    /// Raised once, whether the fetch succeeded or not. A late subscriber is never called.
    static inline StaticEvent<> OnRemoteReady;

    std::shared_ptr<NV_LocalConfig> localConfig;

    bool IsRemoteReady() const { return isRemoteReady; }

    /// Each gives `defaultVal` for an absent or empty value, and, with a warning, for one that doesn't parse.
    static std::string GetString(const std::string& key, const std::string& defaultVal = "");
    /// "true" and "false" count as 1 and 0.
    static int GetInt(const std::string& key, int defaultVal);
    static float GetFloat(const std::string& key, float defaultVal);
    /// "true" and "false" in any case, "1" and "0".
    static bool GetBool(const std::string& key, bool defaultVal);

private:
    void OnCreate() override;
    void OnRemoteFetchCompleted(bool fetchSucceeded);

    bool isRemoteReady = false;
    bool isRemoteEventTriggered = false;
};

}  // namespace services
