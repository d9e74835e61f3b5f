#pragma once

#include "engine/reflect/Value.h"
#include "services/Prelude.h"
#include "services/remote/RemoteAssetOverridesConfig.h"

namespace services {

/// Overrides fields of the listed assets, in memory, with the remote values named "Asset_field". A value that doesn't
/// parse, or that the asset's own checks refuse, leaves the field as it was.
class RemoteAssetOverridesController : public Component {
public:
    std::shared_ptr<RemoteAssetOverridesConfig> _config;

    /// Does nothing after a failed fetch.
    void OverrideAssets(bool success);
    void TryOverrideFieldRemotely(ConfigAsset& asset, const Field& field);

    /// The field's remote key.
    std::string GetFieldName(const ConfigAsset& asset, const Field& field) const;
    static std::string GetRemoteValueForField(const std::string& fieldName);

private:
    int ExecutionOrder() const override { return -100; }
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace services
