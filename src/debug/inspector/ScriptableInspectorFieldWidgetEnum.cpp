/*
 * Shows an enumeration field as its current name, with one button for each enumerator. A click
 * raises the text of the button's label, and the row hands that text to SetFromText, so the label
 * has to carry the enumerator's exact name.
 */
#include "debug/inspector/ScriptableInspectorFieldWidgetEnum.h"

#include <algorithm>

namespace debug {

void ScriptableInspectorEnumSelectorButton::OnCreate() {
    _buttonCached->onClick.Add(this, &ScriptableInspectorEnumSelectorButton::DispatchClickedEvent);
}

void ScriptableInspectorFieldWidgetEnum::OnCreate() {
    _selectValueButton->onClick.Add(this, [this] { _scrollListObject->SetActive(!_scrollListObject->IsActiveSelf()); });
}

void ScriptableInspectorFieldWidgetEnum::OnDestroy() {
    for (const auto& button : _spawnedButtons)
        if (button) button->Object().Destroy();
    _spawnedButtons.clear();
}

void ScriptableInspectorFieldWidgetEnum::InitializeField() {
    _currentValueLabel->SetText(Target().ToText());

    std::vector<Enumerator> values = Target().GetType().enumerators;
    // This sorts a copy, so the type's own list keeps its order. The sort is stable: names that
    // share a value stay in the order in which the type lists them.
    std::ranges::stable_sort(values, {}, &Enumerator::value);
    for (const Enumerator& value : values) {
        const auto button = _buttonTemplate.Instantiate(_scrollListRootTransform);
        button->Object().SetName(value.name);
        button->SetUp(value.name);
        button->OnEnumButtonClicked.Add(this, &ScriptableInspectorFieldWidgetEnum::UpdateAssetValue);
        _spawnedButtons.push_back(button);
    }
}

void ScriptableInspectorFieldWidgetEnum::UpdateAssetValue(const std::string& name) {
    _scrollListObject->SetActive(false);
    // The label follows only a name that the field accepted; the list folds in either case.
    if (Target().SetFromText(name)) _currentValueLabel->SetText(name);
}

}  // namespace debug
