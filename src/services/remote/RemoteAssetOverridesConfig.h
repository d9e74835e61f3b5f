#pragma once

#include "engine/config/ConfigAsset.h"

namespace engine {
struct Type;
}

namespace services {

/// Which assets remote configuration may override, and which types of field.
struct RemoteAssetOverridesConfig : engine::ConfigAsset {
    std::vector<engine::ConfigAssetPtr> remotelyControlledAssets;
    bool runOnRemoteFetchedEvent = true;
    bool runOnStart = false;
    bool checkBooleans = true;
    bool checkIntegers = true;
    bool checkFloats = true;
    bool checkStrings = true;
    bool checkEnums = true;
    bool checkListsIntegers = true;
    bool checkListsFloats = true;
    bool checkListsStrings = true;
    /// Whether a field's remote key is "Asset_field" or just "field".
    bool useAssetNamePrefix = true;
    /// Remote keys to leave alone.
    std::vector<std::string> excludedParameters;
    bool printDebugs = false;

    bool IsTypeSupported(const engine::Type& type) const;
    bool IsFieldExcluded(const std::string& fieldName) const;
};
BOOST_DESCRIBE_STRUCT(RemoteAssetOverridesConfig, (),
                      (remotelyControlledAssets, runOnRemoteFetchedEvent, runOnStart, checkBooleans, checkIntegers,
                       checkFloats, checkStrings, checkEnums, checkListsIntegers, checkListsFloats, checkListsStrings,
                       useAssetNamePrefix, excludedParameters, printDebugs))

}  // namespace services
