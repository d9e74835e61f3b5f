#pragma once

#include "debug/inspector/ScriptableInspectorFieldWidget.h"
#include "engine/ui/Button.h"

namespace debug {

/// One value in an enumeration's list.
class ScriptableInspectorEnumSelectorButton : public Component {
public:
    /// With the value's name.
    Event<const std::string&> OnEnumButtonClicked;

    Ref<ui::Button> _buttonCached;
    Ref<ui::Label> _label;

    void SetUp(std::string text) { _label->SetText(std::move(text)); }

private:
    void OnCreate() override;
    void DispatchClickedEvent() { OnEnumButtonClicked.Raise(_label->Text()); }
};

/// Edits an enumeration with a list of its values that folds out.
class ScriptableInspectorFieldWidgetEnum final : public ScriptableInspectorFieldWidget {
public:
    Ref<ui::Label> _currentValueLabel;
    Ref<ui::Button> _selectValueButton;
    Ref<SceneObject> _scrollListObject;
    Ref<SceneObject> _scrollListRootTransform;
    Template<ScriptableInspectorEnumSelectorButton> _buttonTemplate;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitializeField() override;
    void UpdateAssetValue(const std::string& name);

    std::vector<Ref<ScriptableInspectorEnumSelectorButton>> _spawnedButtons;
};

}  // namespace debug
