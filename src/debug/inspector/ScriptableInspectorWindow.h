#pragma once

#include "debug/inspector/ScriptableInspectorConfig.h"
#include "debug/menu/WindowActivator.h"

namespace debug {

/// The window in which a tester edits configuration assets while the game runs. Nothing of it is saved.
class ScriptableInspectorWindow : public WindowActivator {
public:
    std::shared_ptr<ScriptableInspectorConfig> _config;
    Ref<SceneObject> _scrollViewObject;
    /// Shown instead when there is nothing to inspect.
    Ref<SceneObject> _emptyViewObject;

    void Open() override;
    void Close() override;

private:
    void OnCreate() override { HideViews(); }
    void HideViews();
};

}  // namespace debug
