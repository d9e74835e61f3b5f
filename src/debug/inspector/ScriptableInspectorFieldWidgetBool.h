/*
 * Mirrors a bool field in a toggle. The toggle is filled without a notification, and from then on
 * each change of it is written straight into the asset through the pointer that Target() gives.
 */
#pragma once

#include "debug/inspector/ScriptableInspectorFieldWidget.h"
#include "engine/ui/Toggle.h"

namespace debug {

/// Edits a bool with a toggle.
class ScriptableInspectorFieldWidgetBool final : public ScriptableInspectorFieldWidget {
public:
    Ref<ui::Toggle> _toggle;

private:
    void OnCreate() override {
        _toggle->onValueChanged.Add(this, &ScriptableInspectorFieldWidgetBool::UpdateAssetValue);
    }
    void InitializeField() override { _toggle->SetOnWithoutNotify(*Target().As<bool>()); }
    void UpdateAssetValue(bool isOn) { *Target().As<bool>() = isOn; }
};

}  // namespace debug
