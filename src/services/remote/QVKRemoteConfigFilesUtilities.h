#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/Prelude.h"

namespace services {

/// Reads the files that remote configuration delivers. Each feature has a map from file name to local path, under the
/// remote key "fileConfig_" + feature. Nothing is cached.
///
/// What is absent or of the wrong type gives no value and a warning, but a file name that the feature's map lacks and
/// a key that a file lacks throw.
class QVKRemoteConfigFilesUtilities {
public:
    /// Raised on every delivery of the configuration text.
    static inline StaticEvent<> OnRemoteReady;

    static inline ClassWide<std::string> remoteConfigJson;
    static inline ClassWide<bool> isLoaded;

    /// Call it before the publisher layer is set up.
    static void Initialize();

    /// A JSON integer; nothing, with an error logged, for one that a 32-bit integer can't hold.
    static std::optional<int> GetIntValue(const std::string& feature, const std::string& fileName,
                                          const std::string& key);
    static std::optional<std::string> GetStringValue(const std::string& feature, const std::string& fileName,
                                                     const std::string& key);

    static std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& feature,
                                                                  const std::string& fileName);
    /// Throws when the file is missing.
    static std::optional<std::string> ReadFileText(const std::string& feature, const std::string& fileName);

    static std::optional<std::string> GetFilePath(const std::string& feature, const std::string& fileName);
    /// With its dot.
    static std::optional<std::string> GetFileExtension(const std::string& feature, const std::string& fileName);
    static bool IsFileType(const std::string& feature, const std::string& fileName, const std::string& extension);
    /// In bytes; -1 on every failure.
    static std::int64_t GetFileSize(const std::string& feature, const std::string& fileName);
    /// Whether the map has a path for it; the disk is not asked.
    static bool FileExists(const std::string& feature, const std::string& fileName);

    static bool FeatureFileExists(const std::string& feature);
    static std::optional<std::map<std::string, std::string>> GetFeatureFilesWithPaths(const std::string& feature);
    static std::optional<std::vector<std::string>> ListFeaturesFiles();

private:
    static void OnRemoteConfigReadyEvent(const std::string& json);
};

}  // namespace services
