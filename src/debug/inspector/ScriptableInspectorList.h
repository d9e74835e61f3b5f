#pragma once

#include "debug/inspector/ScriptableInspectorConfig.h"

namespace debug {

/// Builds the inspector's rows when it is first shown, from the values of that moment.
class ScriptableInspectorList : public Component {
public:
    std::shared_ptr<ScriptableInspectorConfig> _config;
    /// Holds the rows. A field's is named "Asset.field".
    Ref<SceneObject> _transformCached;

private:
    void OnStart() override;
    void DrawFields(const ConfigAssetPtr& asset);
};

}  // namespace debug
