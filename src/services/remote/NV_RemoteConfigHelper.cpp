/*
 * Connects the analytics SDK's remote fetch to the rest of the game. The end of the fetch is
 * passed on once through OnRemoteReady, and the typed getters can be called without an instance.
 * The number and bool getters share Read, which takes the text, tries a parser and falls back to
 * the caller's default.
 */
#include "services/remote/NV_RemoteConfigHelper.h"

#include <strings.h>

#include <limits>
#include <type_traits>

#include "engine/platform/Parse.h"
#include "sdk/QVKAnalytics.h"

namespace services {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    return ParseNumber<int>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    // Copied into a std::string because strcasecmp needs a terminating null, which a string_view
    // doesn't promise.
    const std::string word(Trim(text));
    if (text == "1" || strcasecmp(word.c_str(), "true") == 0) return true;
    if (text == "0" || strcasecmp(word.c_str(), "false") == 0) return false;
    return std::nullopt;
}

/// Whether `text` is a number, but one that a `T` can't hold.
template <class T>
bool DoesNotFit(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else {
        const std::optional<double> number = ParseNumber<double>(text);
        // Uses lowest() because min() of a floating-point type is its smallest positive value. For
        // an int, "3000000000" parses as a double but exceeds 2147483647, so it doesn't fit.
        return number && (*number < std::numeric_limits<T>::lowest() || *number > std::numeric_limits<T>::max());
    }
}

template <class T>
T Read(const std::string& key, T defaultVal, std::optional<T> (*parse)(std::string_view)) {
    const std::string text = sdk::QVKAnalytics::GetStringValue(key);
    if (text.empty()) return defaultVal;
    if (const std::optional<T> value = parse(text)) return *value;
    // Either way the default is returned; this test just chooses between the out-of-range error
    // and the unreadable warning.
    if (DoesNotFit<T>(text)) {
        Log::Error("Remote value {} keeps its default: {} is out of range", key, Trim(text));
    } else {
        Log::Warning("Remote value {} keeps its default: \"{}\" can't be read", key, text);
    }
    return defaultVal;
}

}  // namespace

void NV_RemoteConfigHelper::OnCreate() {
    if (Instance) {
        // A second helper leaves before it subscribes, so the fetch is handled by the first one
        // alone.
        DestroyComponent();
        return;
    }
    Instance = this;
    Object().KeepAcrossLoads();
    sdk::QVKAnalytics::OnRemoteFetchCompletedEvent.Add(this, &NV_RemoteConfigHelper::OnRemoteFetchCompleted);
}

void NV_RemoteConfigHelper::OnRemoteFetchCompleted(bool) {
    isRemoteReady = true;
    // One listener's error must not keep the boot gate shut.
    if (!std::exchange(isRemoteEventTriggered, true)) OnRemoteReady.Announce();
}

std::string NV_RemoteConfigHelper::GetString(const std::string& key, const std::string& defaultVal) {
    const std::string text = sdk::QVKAnalytics::GetStringValue(key);
    return text.empty() ? defaultVal : text;
}

int NV_RemoteConfigHelper::GetInt(const std::string& key, int defaultVal) {
    return Read(key, defaultVal, ParseInt);
}

float NV_RemoteConfigHelper::GetFloat(const std::string& key, float defaultVal) {
    return Read(key, defaultVal, ParseNumber<float>);
}

bool NV_RemoteConfigHelper::GetBool(const std::string& key, bool defaultVal) {
    return Read(key, defaultVal, ParseBool);
}

}  // namespace services
