#pragma once

#include "debug/inspector/ScriptableInspectorFieldWidget.h"
#include "engine/ui/TextField.h"

namespace debug {

/// Edits a string or a number as one text, at every keystroke.
class ScriptableInspectorFieldWidgetString : public ScriptableInspectorFieldWidget {
public:
    Ref<ui::TextField> _inputField;

private:
    void OnCreate() override {
        _inputField->onValueChanged.Add(this, &ScriptableInspectorFieldWidgetString::UpdateAssetValue);
    }
    void InitializeField() override { _inputField->SetTextWithoutNotify(Target().ToText()); }
    void UpdateAssetValue(const std::string& text) { Target().SetFromText(text); }
};

// A list is one text too: its items joined by ";". It is replaced only when every item parses.
class ScriptableInspectorFieldWidgetListFloat final : public ScriptableInspectorFieldWidgetString {};
class ScriptableInspectorFieldWidgetListInt final : public ScriptableInspectorFieldWidgetString {};

}  // namespace debug
