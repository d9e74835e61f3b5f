/*
 * Binds a row to its field. The field and its asset are stored first, because InitializeField, the
 * last step, reads them through Target().
 */
#include "debug/inspector/ScriptableInspectorFieldWidget.h"

namespace debug {

void ScriptableInspectorFieldWidget::SetUp(const Field& field, ConfigAssetPtr asset, std::string typeName,
                                           Color typeColor) {
    _targetField = field.value;
    _targetAsset = std::move(asset);
    _nameLabel->SetText(field.name);
    _typeLabel->SetText(std::move(typeName));
    _typeImage->SetColor(typeColor);
    InitializeField();
}

}  // namespace debug
